// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "profile/profile_lines.h"

#include <cstring>

#include "profile/profile_file.h"

namespace {

bool is_separator(char c) {
    return c == '=' || c == '\r' || c == '\n';
}

// Skips a whole run of separators first, so "==a" gives "a". With nothing left the view is empty
// but still points into text, at its end.
std::string_view token_at(std::string_view text, std::size_t from) {
    while (from < text.size() && is_separator(text[from]))
        ++from;
    std::size_t end = from;
    while (end < text.size() && !is_separator(text[end]))
        ++end;
    return text.substr(from, end - from);
}

// Where view ends within text.
std::size_t end_in(std::string_view text, std::string_view view) {
    // Works on addresses, so view must be a part of text itself; an equal string stored elsewhere
    // gives a meaningless offset.
    return static_cast<std::size_t>(view.data() + view.size() - text.data());
}

// The next byte, or -1 at the end of the file or at a failed read.
int next_byte(ProfileReader &reader) {
    if (reader.next == reader.filled) {
        // A failed read stays in status, so later calls stop here without asking the file again.
        if (!reader.status.ok()) return -1;
        const long got = profile_read_some(reader.file, reader.block, sizeof reader.block);
        if (got < 0) reader.status = profile_failure(ProfileStep::read);
        if (got <= 0) return -1;
        reader.next = 0;
        reader.filled = static_cast<std::size_t>(got);
    }
    // The cast keeps a byte of 0xFF at 255, apart from the -1 that means no byte.
    return static_cast<unsigned char>(reader.block[reader.next++]);
}

} // namespace

std::size_t profile_piece_length(std::string_view bytes) {
    // "ab\ncd" gives 3. Empty bytes give 0, so a loop that cuts pieces off must stop on empty text
    // itself.
    const std::size_t most = bytes.size() < PROFILE_LINE_MAX ? bytes.size() : PROFILE_LINE_MAX;
    const void *lf = std::memchr(bytes.data(), '\n', most);
    return lf != nullptr
               ? static_cast<std::size_t>(static_cast<const char *>(lf) - bytes.data()) + 1
               : most;
}

bool profile_next_line(ProfileReader &reader, ProfileLine &line) {
    std::size_t length = 0;
    // The length is tested before the call, since a byte fetched for a full piece would be lost to
    // the next one.
    for (int c; length < PROFILE_LINE_MAX && (c = next_byte(reader)) >= 0;) {
        line.text[length++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    line.text[length] = '\0';
    line.start = reader.position;
    reader.position += static_cast<long>(length);
    line.end = reader.position;
    return length > 0;
}

char profile_last_byte(const ProfileLine &line) {
    const long length = line.end - line.start;
    return length > 0 && length <= static_cast<long>(PROFILE_LINE_MAX) ? line.text[length - 1]
                                                                       : '\0';
}

bool profile_ends_line(const ProfileLine &line) {
    return profile_last_byte(line) == '\n';
}

bool profile_is_header(const ProfileLine &line, std::string_view section) {
    if (line.text[0] != '[') return false;
    // The search ends at the first NUL, and what follows the first "]" is ignored: "[A]x" is a
    // header of A.
    const char *close = std::strchr(line.text, ']');
    return close != nullptr && std::string_view(line.text + 1, close - line.text - 1) == section;
}

std::string_view profile_text(std::string_view bytes) {
    const void *nul = std::memchr(bytes.data(), '\0', bytes.size());
    return nul != nullptr ? bytes.substr(0, static_cast<std::size_t>(
                                                static_cast<const char *>(nul) - bytes.data()))
                          : bytes;
}

std::string_view profile_first_token(std::string_view text) {
    return token_at(text, 0);
}

std::string_view profile_next_token(std::string_view text, std::string_view previous) {
    const std::size_t end = end_in(text, previous);
    if (previous.empty() || end == text.size()) return {};
    // Further separators are skipped as well, so for "a==b" this gives "b" where
    // profile_rest_value gives "=b".
    return token_at(text, end + 1);
}

std::string_view profile_rest_value(std::string_view text, std::string_view key) {
    std::size_t value = end_in(text, key);
    // A LF right behind the key means no value. Only this first "=" separates: "k=a=b" gives
    // "a=b".
    if (value == text.size() || (text[value] != '=' && text[value] != '\r')) return {};
    // A CR ends the key as "=" does, and is never part of a value, so the value starts after
    // the CRs; the writer's second token starts there too.
    ++value;
    while (value < text.size() && text[value] == '\r')
        ++value;
    std::size_t end = value;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n')
        ++end;
    return text.substr(value, end - value);
}

bool profile_find_section(ProfileReader &reader, std::string_view section, ProfileLine &line) {
    // On success the reader stands right behind the header's piece, where find_key goes on
    // reading.
    while (profile_next_line(reader, line)) {
        if (profile_is_header(line, section)) return true;
    }
    return false;
}

bool profile_usable(std::string_view section, std::string_view key, std::string_view value) {
    // The 4 bytes are the brackets, CR and LF of the header's line, which must fit in one piece. A
    // key with "[" in front would read as a header.
    return !section.empty() && section.find_first_of("]\r\n") == section.npos &&
           section.size() + 4 <= PROFILE_LINE_MAX && !key.empty() && key[0] != '[' &&
           key.find_first_of("=\r\n") == key.npos && value.find_first_of("\r\n") == value.npos;
}

std::string profile_key_line(std::string_view key, std::string_view value) {
    std::string line;
    line.append(key).append("=").append(value).append("\r\n");
    return line;
}

bool profile_new_text(std::string_view key, std::string_view value, bool valueless,
                      bool replaces_bytes, char before, std::string &text) {
    text.clear();
    if (!valueless && !value.empty()) text = profile_key_line(key, value);
    // The joined form of a line that would not fit the reader is refused rather than cut.
    if (text.size() > PROFILE_LINE_MAX) return false;
    // The added line end finishes the line in front, so it comes after the length check. After
    // "x", an empty value that replaces bytes gives just CR LF; if it replaces none, the text
    // stays empty and ProfileImage::write changes nothing.
    if ((!text.empty() || replaces_bytes) && before != '\n') text.insert(0, "\r\n");
    return true;
}
