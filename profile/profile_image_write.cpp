// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The writer on the image: the same stretch and the same new text as the writer on the file,
// found through the index instead of a pass over the file.
#include <cerrno>
#include <string>

#include "profile/profile_image.h"
#include "profile/profile_lines.h"

namespace {

constexpr ProfileStatus refused = {ProfileStep::refused, EINVAL};

} // namespace

// p of the writer for a stretch that ends in front of `before` (-1: at the end of the body):
// the last piece before it that has a token or continues a long line; -1 for the header.
int ProfileImage::p_piece(const Region &region, int before) const {
    int piece = before >= 0 ? pieces_[static_cast<std::size_t>(before)].prev : region.last;
    while (piece >= 0) {
        const Piece &p = pieces_[static_cast<std::size_t>(piece)];
        if (p.token_size > 0 || !ends_line(p.prev >= 0 ? p.prev : region.header)) return piece;
        piece = p.prev;
    }
    return -1;
}

// Bytes written after the file's last piece join it where it has no line end; the rest of text
// goes into pieces of its own.
void ProfileImage::extend_open(int piece, std::string_view &text) {
    if (piece < 0 || !open_at_end(piece) || text.empty()) return;
    Piece &p = pieces_[static_cast<std::size_t>(piece)];
    std::string joined(p.bytes, p.size);
    joined.append(text);
    const std::size_t length = profile_piece_length(joined);
    text.remove_prefix(length - p.size);
    joined.resize(length);
    added_.push_back(std::move(joined));
    p.bytes = added_.back().data();
    p.size = static_cast<unsigned char>(length);
    take_token(p);
}

int ProfileImage::add_to_end(Region &region, std::string_view bytes) {
    added_.emplace_back(bytes);
    const int piece = add_piece(added_.back());
    link_after(region, region.last, piece);
    if (region.indexed) add_key(region, piece);
    return piece;
}

void ProfileImage::insert_after(Region &region, int after, std::string_view text) {
    extend_open(after >= 0 ? after : region.header, text);
    while (!text.empty()) {
        const std::size_t length = profile_piece_length(text);
        added_.emplace_back(text.substr(0, length));
        const int piece = add_piece(added_.back());
        link_after(region, after, piece);
        // The new key line takes the place of the first one of its key, or is the only one.
        if (keyed(piece)) {
            ProfileKeyLines &keys = region.keys.at(token_of(piece));
            pieces_[static_cast<std::size_t>(piece)].next_same = keys.first;
            keys.first = piece;
            if (keys.last < 0) keys.last = piece;
        }
        after = piece;
        text.remove_prefix(length);
    }
}

// Appends text at the end of the file; a "[" piece in it starts a new section.
void ProfileImage::append(std::string_view text) {
    edited_ = true;
    while (scan_next()) {
    }
    Region *region = &region_of(static_cast<int>(places_.size()) - 1);
    if (region->last < 0 && !region->raw.empty() && region->raw.back() != '\n') index(*region);
    extend_open(region->last >= 0 ? region->last : region->raw.empty() ? region->header : -1, text);
    while (!text.empty()) {
        const std::size_t length = profile_piece_length(text);
        if (text[0] == '[') {
            added_.emplace_back(text.substr(0, length));
            start_region(add_piece(added_.back()));
            region = &regions_.back();
        } else {
            add_to_end(*region, text.substr(0, length));
        }
        text.remove_prefix(length);
    }
}

ProfileStatus ProfileImage::write(std::string_view section, std::string_view key,
                                  std::string_view value, bool &valueless) {
    valueless = false;
    const int place = find_section(section);
    if (place < 0) {
        const std::string line = value.empty() ? std::string() : profile_key_line(key, value);
        if (line.size() > PROFILE_LINE_MAX) return refused;
        append("\r\n[" + std::string(section) + "]\r\n" + line);
        return {};
    }
    Region &region = region_of(place);
    ProfileKeyLines *keys = region.keys.find(key);
    const int found = keys != nullptr ? keys->first : -1;
    if (found >= 0) {
        const std::string_view text = text_of(found);
        const std::string_view token = token_of(found);
        valueless = profile_next_token(text, token).empty();
        if (!valueless && !value.empty() && profile_rest_value(text, token) == value) return {};
    }
    // The stretch runs from p to the key line; without one, to the end of the file in the
    // file's last section, and it is empty in front of a next section.
    const int p = p_piece(region, found);
    const bool last_section = static_cast<std::size_t>(place) + 1 == places_.size();
    const int stretch_end = found >= 0 ? found : last_section ? region.last : -1;
    int stretch = p >= 0 ? pieces_[static_cast<std::size_t>(p)].next : region.first;
    if (stretch_end < 0) stretch = -1;
    const Piece &in_front = pieces_[static_cast<std::size_t>(p >= 0 ? p : region.header)];
    std::string text;
    if (!profile_new_text(key, value, valueless, stretch >= 0, in_front.bytes[in_front.size - 1],
                          text))
        return refused;
    if (stretch < 0 && text.empty()) return {};
    while (stretch >= 0) {
        const int next = pieces_[static_cast<std::size_t>(stretch)].next;
        if (stretch == found) {
            keys->first = pieces_[static_cast<std::size_t>(found)].next_same;
            if (keys->first < 0) keys->last = -1;
        }
        unlink(region, stretch);
        stretch = stretch == stretch_end ? -1 : next;
    }
    insert_after(region, p, text);
    edited_ = true;
    return {};
}
