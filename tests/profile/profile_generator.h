// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Random settings files and values for the property tests: lines of every kind the reader must
// take (headers with and without "]", key lines with and without a value, long lines, NUL
// bytes, byte order marks, all three line ends), with section and key names from short lists,
// so that writes meet them often; and files of many sections.
#pragma once

#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "profile/profile.h"

class Generator {
  public:
    explicit Generator(unsigned seed,
                       std::vector<std::string> sections = {"Setup", "Music", "Video", "X y"},
                       std::vector<std::string> keys = {"Detail", "Control", "a", "MoveUp", ";c"})
        : random_(seed), sections_(std::move(sections)), keys_(std::move(keys)) {}

    const std::string &section() { return sections_[below(static_cast<int>(sections_.size()))]; }
    const std::string &key() { return keys_[below(static_cast<int>(keys_.size()))]; }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::string word(int longest, const char *alphabet = "abz019 .=") {
        std::string out;
        const int length = below(longest + 1);
        for (int i = 0; i < length; ++i)
            out += alphabet[below(static_cast<int>(std::strlen(alphabet)))];
        return out;
    }

    std::string line_end() {
        switch (below(6)) {
        case 0:
            return "\n";
        case 1:
            return "\r";
        default:
            return "\r\n";
        }
    }

    std::string line() {
        switch (below(12)) {
        case 0:
            return "";
        case 1:
            return "===";
        case 2:
            return "[" + section() + "]";
        case 3:
            return "[" + section();
        case 4:
            return std::string(120 + below(20), 'L') + word(8);
        case 5:
            return key() + (below(2) ? "=" : "");
        case 6:
            return std::string(1, '\0') + word(4);
        case 7:
            return "\xEF\xBB\xBF" + word(4);
        default:
            return key() + "=" + word(10);
        }
    }

    std::string file() {
        std::string out;
        const int lines = below(30);
        for (int i = 0; i < lines; ++i)
            out += line() + (i + 1 == lines && below(3) == 0 ? "" : line_end());
        return out;
    }

    // Many sections of about keys lines each, their names drawn from the list so that some
    // repeat and some are missing; now and then a header starts where a long line's piece does.
    std::string many_sections_file(int sections, int keys) {
        std::string out = below(2) ? line() + line_end() : "";
        for (int i = 0; i < sections; ++i) {
            if (below(16) == 0) out += std::string(PROFILE_LINE_MAX * (1 + below(2)), 'L');
            out += "[" + section() + "]" + line_end();
            for (int n = below(2 * keys + 1); n > 0; --n)
                out += line() + line_end();
        }
        if (below(3) == 0 && !out.empty()) out.pop_back();
        return out;
    }

    std::string value() {
        if (below(8) == 0) return "";
        // Some values are too long to be written.
        return below(20) == 0 ? std::string(125, 'v') : "v" + word(12);
    }

  private:
    std::mt19937 random_;
    std::vector<std::string> sections_;
    std::vector<std::string> keys_;
};
