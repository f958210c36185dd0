// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Line pieces and tokens of the settings file, shared by the reader and the writer.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "profile/profile.h"
#include "profile/profile_status.h"

// One piece of a line: at most PROFILE_LINE_MAX bytes, as read from the file. The text stops
// at its first NUL byte, as the game's own reader sees it; start and end are file positions.
struct ProfileLine {
    char text[PROFILE_LINE_MAX + 1];
    long start;
    long end;
};

// Reads a file from its start, one piece after another, in blocks through the file layer.
// Positions are counted rather than asked of the file, which would cost a call per line.
struct ProfileReader {
    explicit ProfileReader(std::FILE *from) : file(from) {}

    std::FILE *file;
    long position = 0;
    // The first failed read; the reading ends there.
    ProfileStatus status;
    std::size_t next = 0;
    std::size_t filled = 0;
    char block[16384];
};

// The length of the piece that starts bytes: up to PROFILE_LINE_MAX bytes, or through a LF.
std::size_t profile_piece_length(std::string_view bytes);

// Reads the next piece; false at the end of the file or at a failed read.
bool profile_next_line(ProfileReader &reader, ProfileLine &line);

// The last byte of the piece, NUL bytes included.
char profile_last_byte(const ProfileLine &line);

// Whether the piece finishes its line; otherwise the next piece continues it.
bool profile_ends_line(const ProfileLine &line);

bool profile_is_header(const ProfileLine &line, std::string_view section);

// The text of a piece's bytes: up to the first NUL byte, as the game's own reader sees it.
std::string_view profile_text(std::string_view bytes);

// Tokens of a piece's text are separated by "=", CR and LF. The first token is the key; from
// its end, the next token is the value as the writer compares it, and profile_rest_value is the
// value as the reader returns it. Empty views mean that there is no such token. Every view lies
// within text.
std::string_view profile_first_token(std::string_view text);
std::string_view profile_next_token(std::string_view text, std::string_view previous);
std::string_view profile_rest_value(std::string_view text, std::string_view key);

// Reads pieces up to and including the first header of section; false when there is none.
bool profile_find_section(ProfileReader &reader, std::string_view section, ProfileLine &line);

// Names and values that the reader could not find back, or that would split a line.
bool profile_usable(std::string_view section, std::string_view key, std::string_view value);

// The line that the writer gives a key: key "=" value CR LF.
std::string profile_key_line(std::string_view key, std::string_view value);

// The text that replaces the stretch in front of a found key line, or that goes in at the end
// of its section: its key line, or nothing for the empty value or a key line without a value.
// A line without a line end in front (the byte before, `before`) must not be joined to what
// follows, so then a line end comes first; a CR alone ends no line for the reader. False when
// the line would not fit.
bool profile_new_text(std::string_view key, std::string_view value, bool valueless,
                      bool replaces_bytes, char before, std::string &text);
