// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "profile/profile_image.h"

#include <algorithm>
#include <cstring>

#include "profile/profile_lines.h"

// Only the "[" pieces are found at once: a "[" starts a piece at the start of its line and at
// every PROFILE_LINE_MAX bytes after it.
ProfileImage::ProfileImage(ProfileBytes &&bytes) : original_(std::move(bytes)) {
    const char *data = original_.data.get();
    const std::size_t size = original_.size;
    // Room for the pieces of a usual file at once; a bigger one grows as its sections are cut.
    pieces_.reserve(std::min<std::size_t>(size / 16, 4096) + 16);
    regions_.reserve(16);
    regions_.emplace_back();
    std::size_t body = 0;
    std::size_t line_start = 0;
    std::size_t from = 0;
    while (from < size) {
        const void *hit = std::memchr(data + from, '[', size - from);
        if (hit == nullptr) break;
        const std::size_t at = static_cast<std::size_t>(static_cast<const char *>(hit) - data);
        for (std::size_t i = at; i > from; --i) {
            if (data[i - 1] == '\n') {
                line_start = i;
                break;
            }
        }
        from = at + 1;
        if ((at - line_start) % PROFILE_LINE_MAX != 0) continue;
        regions_.back().raw = std::string_view(data + body, at - body);
        const std::size_t length = profile_piece_length(std::string_view(data + at, size - at));
        start_region(add_piece(std::string_view(data + at, length)), false);
        body = from = at + length;
        if (data[at + length - 1] == '\n') line_start = from;
    }
    regions_.back().raw = std::string_view(data + body, size - body);
}

int ProfileImage::add_piece(std::string_view bytes) {
    Piece piece{bytes.data(), static_cast<unsigned char>(bytes.size()), 0, 0, 0};
    take_token(piece);
    pieces_.push_back(piece);
    return static_cast<int>(pieces_.size()) - 1;
}

void ProfileImage::take_token(Piece &piece) {
    const std::string_view text = profile_text(std::string_view(piece.bytes, piece.size));
    const std::string_view token = profile_first_token(text);
    piece.text_size = static_cast<unsigned char>(text.size());
    piece.token_start = static_cast<unsigned char>(token.data() - piece.bytes);
    piece.token_size = static_cast<unsigned char>(token.size());
}

bool ProfileImage::keyed(int piece) const {
    return pieces_[static_cast<std::size_t>(piece)].token_size > 0;
}

std::string_view ProfileImage::text_of(int piece) const {
    const Piece &p = pieces_[static_cast<std::size_t>(piece)];
    return {p.bytes, p.text_size};
}

// The first token, in the piece's own bytes, which stay in place while the image lives.
std::string_view ProfileImage::token_of(int piece) const {
    const Piece &p = pieces_[static_cast<std::size_t>(piece)];
    return {p.bytes + p.token_start, p.token_size};
}

bool ProfileImage::ends_line(int piece) const {
    const Piece &p = pieces_[static_cast<std::size_t>(piece)];
    return p.bytes[p.size - 1] == '\n';
}

// A piece that ends neither at a LF nor at its full length; only the file's last piece can.
bool ProfileImage::open_at_end(int piece) const {
    return pieces_[static_cast<std::size_t>(piece)].size < PROFILE_LINE_MAX && !ends_line(piece);
}

void ProfileImage::start_region(int header, bool indexed) {
    regions_.emplace_back();
    regions_.back().header = header;
    regions_.back().indexed = indexed;
    const std::string_view text = text_of(header);
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos) return;
    const std::string_view name(pieces_[static_cast<std::size_t>(header)].bytes + 1, close - 1);
    ProfileFirstSection &first = sections_.at(name);
    if (first.region < 0) first.region = static_cast<int>(regions_.size()) - 1;
}

// Cuts the region's raw bytes into pieces and indexes every key line of the region.
void ProfileImage::index(Region &region) {
    int after = -1;
    for (std::string_view raw = region.raw; !raw.empty();) {
        const std::size_t length = profile_piece_length(raw);
        const int piece = add_piece(raw.substr(0, length));
        link_after(region, after, piece);
        after = piece;
        raw.remove_prefix(length);
    }
    region.raw = {};
    region.keys.clear();
    for (int piece = region.first; piece >= 0;
         piece = pieces_[static_cast<std::size_t>(piece)].next)
        add_key(region, piece);
    region.indexed = true;
}

// Links piece into the region's body after `after`, or first when after is -1.
void ProfileImage::link_after(Region &region, int after, int piece) {
    Piece &p = pieces_[static_cast<std::size_t>(piece)];
    p.prev = after;
    p.next = after >= 0 ? pieces_[static_cast<std::size_t>(after)].next : region.first;
    (p.prev >= 0 ? pieces_[static_cast<std::size_t>(p.prev)].next : region.first) = piece;
    (p.next >= 0 ? pieces_[static_cast<std::size_t>(p.next)].prev : region.last) = piece;
}

void ProfileImage::unlink(Region &region, int piece) {
    const Piece &p = pieces_[static_cast<std::size_t>(piece)];
    (p.prev >= 0 ? pieces_[static_cast<std::size_t>(p.prev)].next : region.first) = p.next;
    (p.next >= 0 ? pieces_[static_cast<std::size_t>(p.next)].prev : region.last) = p.prev;
}

// Adds a key line behind the ones of its key already indexed.
void ProfileImage::add_key(Region &region, int piece) {
    Piece &p = pieces_[static_cast<std::size_t>(piece)];
    p.next_same = -1;
    if (p.token_size == 0) return;
    ProfileKeyLines &keys = region.keys.at(token_of(piece));
    if (keys.last >= 0)
        pieces_[static_cast<std::size_t>(keys.last)].next_same = piece;
    else
        keys.first = piece;
    keys.last = piece;
}

int ProfileImage::find_section(std::string_view section) {
    const ProfileFirstSection *found = sections_.find(section);
    if (found == nullptr) return -1;
    Region &region = regions_[static_cast<std::size_t>(found->region)];
    if (!region.indexed) index(region);
    return found->region;
}

bool ProfileImage::read(std::string_view section, std::string_view key, std::string_view &value) {
    const int r = find_section(section);
    if (r < 0) return false;
    Region &region = regions_[static_cast<std::size_t>(r)];
    const ProfileKeyLines *keys = region.keys.find(key);
    if (keys == nullptr || keys->first < 0) return false;
    value = profile_rest_value(text_of(keys->first), token_of(keys->first));
    return true;
}

std::string ProfileImage::bytes() const {
    std::string out;
    out.reserve(original_.size);
    for (const Region &region : regions_) {
        if (region.header >= 0) {
            const Piece &header = pieces_[static_cast<std::size_t>(region.header)];
            out.append(header.bytes, header.size);
        }
        out.append(region.raw);
        for (int piece = region.first; piece >= 0;) {
            const Piece &p = pieces_[static_cast<std::size_t>(piece)];
            out.append(p.bytes, p.size);
            piece = p.next;
        }
    }
    return out;
}
