// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Random files and random writes: whatever the file holds, a write changes its own section only,
// reads back, and is stable when repeated.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/profile/profile_fixture.h"
#include "tests/profile/profile_generator.h"

namespace {

// A line piece as the reader takes it: up to 127 bytes, or up to and including a LF.
struct Piece {
    std::size_t start;
    std::size_t end;
    std::string text; // up to the first NUL byte
};

std::vector<Piece> pieces(const std::string &file) {
    std::vector<Piece> out;
    for (std::size_t start = 0; start < file.size();) {
        std::size_t end = start;
        while (end < file.size() && end - start < PROFILE_LINE_MAX && file[end++] != '\n') {
        }
        const std::string raw = file.substr(start, end - start);
        out.push_back({start, end, raw.substr(0, std::strlen(raw.c_str()))});
        start = end;
    }
    return out;
}

std::string first_token(const std::string &text) {
    const std::size_t begin = text.find_first_not_of("=\r\n");
    if (begin == std::string::npos) return "";
    return text.substr(begin, text.find_first_of("=\r\n", begin) - begin);
}

bool is_header_of(const std::string &text, const std::string &section) {
    const std::size_t close = text.find(']');
    return !text.empty() && text[0] == '[' && close != std::string::npos &&
           text.substr(1, close - 1) == section;
}

// Where the first section of a name lies: the end of its header and the start of whatever
// follows it (the file size when it is the last); npos when there is no such section.
struct SectionPlace {
    std::size_t header_end = std::string::npos;
    std::size_t next = std::string::npos;
    std::vector<std::string> lines; // non-blank lines, line ends dropped
    int key_lines = 0;
};

SectionPlace find_section(const std::string &file, const std::string &section,
                          const std::string &key) {
    SectionPlace place;
    for (const Piece &piece : pieces(file)) {
        if (place.header_end == std::string::npos) {
            if (is_header_of(piece.text, section)) place.header_end = piece.end;
            continue;
        }
        if (!piece.text.empty() && piece.text[0] == '[') {
            place.next = piece.start;
            return place;
        }
        const std::string token = first_token(piece.text);
        if (token == key)
            ++place.key_lines;
        else if (!token.empty())
            place.lines.push_back(piece.text.substr(0, piece.text.find_first_of("\r\n")));
    }
    if (place.header_end != std::string::npos) place.next = file.size();
    return place;
}

class ProfileProperty : public ProfileFile {
  protected:
    void check_write(const std::string &section, const std::string &key, const std::string &value) {
        const std::string old = bytes();
        SCOPED_TRACE("[" + section + "] " + key + "=" + value + " on \"" + escape_bytes(old) +
                     "\"");
        const SectionPlace before = find_section(old, section, key);
        reruns_ = 0;
        const int result = profile_write_value(section.c_str(), key.c_str(), value.c_str());
        const std::string now = bytes();
        SCOPED_TRACE("gives \"" + escape_bytes(now) + "\"");
        if (result == 0) {
            EXPECT_EQ(now, old);
            return;
        }
        if (before.header_end == std::string::npos) {
            const std::string line = value.empty() ? "" : key + "=" + value + "\r\n";
            EXPECT_EQ(now, old + "\r\n[" + section + "]\r\n" + line);
        } else {
            const std::size_t tail = old.size() - before.next;
            ASSERT_GE(now.size(), before.header_end + tail);
            EXPECT_EQ(now.substr(0, before.header_end), old.substr(0, before.header_end));
            EXPECT_EQ(now.substr(now.size() - tail), old.substr(before.next));
            EXPECT_EQ(find_section(now, section, key).lines, before.lines);
        }
        if (reruns_ != 0) return;
        const ReadResult read_back = read(section.c_str(), key.c_str());
        if (!value.empty()) {
            EXPECT_EQ(read_back.found, 1);
            EXPECT_EQ(read_back.value, value);
        } else if (before.key_lines <= 1) {
            EXPECT_EQ(read_back.found, 0);
        } else {
            return; // the next line of that key now counts, and a second removal takes it
        }
        EXPECT_EQ(profile_write_value(section.c_str(), key.c_str(), value.c_str()), 1);
        EXPECT_EQ(bytes(), now);
    }
};

TEST_F(ProfileProperty, WritesChangeOnlyTheirSectionAndReadBack) {
    Generator generate(20240611);
    for (int round = 0; round < 400 && !HasFailure(); ++round) {
        given(generate.file());
        for (int write = 0; write < 8 && !HasFailure(); ++write)
            check_write(generate.section(), generate.key(), generate.value());
    }
}

} // namespace
