// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>

#include "app/config.h"
#include "app/config_keys.h"
#include "profile/profile.h"

SetupConfig setup_config;

namespace {

// A decimal number as far as its digits go: leading white space, an optional sign, then
// digits; no digits give 0, and a number beyond the range of int gives its nearest end.
int parse_int(const char *text) {
    while (std::isspace(static_cast<unsigned char>(*text)))
        ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    return value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// The default's digits as "%d" gives them; formatting them costs more than reading the key.
int read_int(const char *section, const char *key, int fallback) {
    char fallback_text[16];
    *std::to_chars(fallback_text, fallback_text + sizeof fallback_text - 1, fallback).ptr = '\0';
    char value[20];
    profile_read_value(section, key, fallback_text, value, sizeof value);
    return parse_int(value);
}

// Every key from the file, or with its default without asking the file.
void read_keys(SetupConfig &c, bool from_file) {
    for (const SetupKey &key : setup_keys()) {
        if (key.home)
            *key.home(c) = from_file ? read_int(key.section, key.name, key.fallback) : key.fallback;
        if (key.text_fallback) {
            if (from_file)
                profile_read_value(key.section, key.name, key.text_fallback, c.soundfont_buffer,
                                   SETUP_SOUNDFONT_SIZE - 1);
            else
                std::snprintf(c.soundfont_buffer, SETUP_SOUNDFONT_SIZE - 1, "%s",
                              key.text_fallback);
            c.soundfont = c.soundfont_buffer;
        }
    }
}

} // namespace

// The file is read once, and every key is answered from what was read.
void setup_load_config() {
    profile_load_begin();
    SetupConfig &c = setup_config;
    read_keys(c, true);
    const ProfileStatus read = profile_load_status();
    c.load_failure = setup_file_is_missing(read) ? ProfileStatus{} : read;
    // A load that lost its image part way (memory) gives every default, not a mix.
    if (!c.load_failure.ok()) read_keys(c, false);
    profile_load_end();
}

void setup_load_defaults() {
    read_keys(setup_config, false);
}

bool setup_file_is_missing(const ProfileStatus &status) {
    return status.step == ProfileStep::open && status.error == ENOENT;
}
