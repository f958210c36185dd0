// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "profile/profile_image.h"

#include <cstring>

#include "profile/profile_lines.h"

// The sections are found as calls need them, so that a read near the start of a big file costs
// no pass over the rest of it.
ProfileImage::ProfileImage(ProfileBytes &&bytes) : original_(std::move(bytes)) {
    places_.push_back(0);
    size_names(0);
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

// A region for a section that a write adds at the end of the file.
void ProfileImage::start_region(int header) {
    const int place = static_cast<int>(places_.size());
    places_.push_back(original_.size);
    regions_.emplace_back();
    regions_.back().header = header;
    regions_.back().indexed = true;
    cut_[place] = static_cast<int>(regions_.size()) - 1;
    add_name(place);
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
    const int place = find_place(section);
    if (place < 0) return -1;
    Region &region = region_of(place);
    if (!region.indexed) index(region);
    return place;
}

bool ProfileImage::read(std::string_view section, std::string_view key, std::string_view &value) {
    const int place = find_section(section);
    if (place < 0) return false;
    const ProfileKeyLines *keys = region_of(place).keys.find(key);
    if (keys == nullptr || keys->first < 0) return false;
    value = profile_rest_value(text_of(keys->first), token_of(keys->first));
    return true;
}

// Hands take the bytes of the image in order: the original bytes between the regions in one
// run each, and the pieces of the regions.
template <typename Take> void ProfileImage::each_run(Take take) const {
    const char *data = original_.data.get();
    std::size_t run = 0;
    for (const auto &[place, index] : cut_) {
        const std::size_t start = places_[static_cast<std::size_t>(place)];
        take(std::string_view(data + run, start - run));
        const Region &region = regions_[static_cast<std::size_t>(index)];
        if (region.header >= 0) {
            const Piece &header = pieces_[static_cast<std::size_t>(region.header)];
            take(std::string_view(header.bytes, header.size));
        }
        take(region.raw);
        for (int piece = region.first; piece >= 0;) {
            const Piece &p = pieces_[static_cast<std::size_t>(piece)];
            take(std::string_view(p.bytes, p.size));
            piece = p.next;
        }
        run = body_end(place);
    }
    take(std::string_view(data + run, original_.size - run));
}

// Sized first, so that the bytes are copied once into a string that never grows.
std::string ProfileImage::bytes() const {
    std::size_t size = 0;
    each_run([&size](std::string_view run) { size += run.size(); });
    std::string out;
    out.reserve(size);
    each_run([&out](std::string_view run) { out.append(run); });
    return out;
}
