// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <cstring>

#include "app/cli_names.h"

// Supplies the text handling with which settings are matched, listed and reported, keeping no
// state of its own. Both word functions change only ASCII capitals, blanks and hyphens and pass
// other bytes through. A shown word typed back therefore compares equal to its menu text: "Sound
// Blaster" is shown as "sound-blaster", and both reduce to "soundblaster".
std::string setup_word(std::string_view text) {
    std::string word;
    for (const char c : text)
        if (c != ' ' && c != '-')
            word += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return word;
}

std::string setup_shown_word(std::string_view text) {
    std::string word;
    for (const char c : text)
        word += c == ' ' ? '-' : c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return word;
}

std::string setup_word_list(const std::vector<std::string> &words) {
    std::string list;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The last word gets " and " instead of a comma, so two words give "a and b" and one
        // stands alone.
        if (i > 0) list += i + 1 == words.size() ? " and " : ", ";
        list += words[i];
    }
    return list;
}

std::string setup_unknown_value(std::string_view name, std::string_view value,
                                const std::string &allowed) {
    return "Unknown value \"" + std::string(value) + "\" for " + std::string(name) + "; it takes " +
           allowed;
}

const char *setup_given(const SetupAssignments &given, std::string_view name) {
    const auto found = given.find(name);
    // The pointer is into the map's own string, so it is valid only while that entry stays
    // unchanged.
    return found == given.end() ? nullptr : found->second.c_str();
}

bool setup_is_number(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string setup_setting_line(std::string_view name, std::string_view value) {
    return std::string(name) + " = " + std::string(value) + "\n";
}
