// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The sections of the image: their places in the file, the table that finds the first section of
// a name, and the region a section gets when a call first looks into it.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "profile/profile_image.h"
#include "profile/profile_lines.h"

// The length of the "[" piece at a place; the lines in front of the first header have none.
std::size_t ProfileImage::header_length(int place) const {
    if (place == 0) return 0;
    const std::size_t at = places_[static_cast<std::size_t>(place)];
    return profile_piece_length(std::string_view(original_.data.get() + at, original_.size - at));
}

// Where the body of an original section ends: at the next place, or at the end of the bytes.
std::size_t ProfileImage::body_end(int place) const {
    const std::size_t next = static_cast<std::size_t>(place) + 1;
    return next < places_.size() ? places_[next] : original_.size;
}

namespace {

constexpr std::uint32_t hash_start = 2166136261u;

std::uint32_t hash_byte(std::uint32_t hash, char c) {
    return (hash ^ static_cast<unsigned char>(c)) * 16777619u;
}

// Spreads the bits to the top, which choose the slot.
std::uint32_t hash_end(std::uint32_t hash) {
    hash ^= hash >> 16;
    hash *= 0x85ebca6bu;
    hash ^= hash >> 13;
    hash *= 0xc2b2ae35u;
    return hash ^ (hash >> 16);
}

std::uint32_t name_hash(std::string_view name) {
    std::uint32_t hash = hash_start;
    for (const char c : name)
        hash = hash_byte(hash, c);
    return hash_end(hash);
}

// The name in a header's piece, its text after the "[" up to the first "]", and its hash in the
// same pass. False for a header without one, which ends a section but names none.
bool header_name(std::string_view piece, std::string_view &name, std::uint32_t &hash) {
    const std::size_t most = piece.size() < PROFILE_LINE_MAX ? piece.size() : PROFILE_LINE_MAX;
    // Kept out of hash while it runs, which may share its memory with the bytes for all the
    // compiler knows.
    std::uint32_t running = hash_start;
    for (std::size_t i = 1; i < most; ++i) {
        const char c = piece[i];
        if (c == ']') {
            name = piece.substr(1, i - 1);
            hash = hash_end(running);
            return true;
        }
        if (c == '\n' || c == '\0') return false;
        running = hash_byte(running, c);
    }
    return false;
}

// The first slot for a hash, in a table of any size.
std::size_t first_slot(std::uint32_t hash, std::size_t slots) {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * slots) >> 32);
}

} // namespace

bool ProfileImage::name_of(int place, std::string_view &name, std::uint32_t &hash) const {
    if (static_cast<std::size_t>(place) < original_places_) {
        const std::size_t at = places_[static_cast<std::size_t>(place)];
        return header_name(std::string_view(original_.data.get() + at, original_.size - at), name,
                           hash);
    }
    const Piece &p = pieces_[static_cast<std::size_t>(
        regions_[static_cast<std::size_t>(cut_.at(place))].header)];
    return header_name(std::string_view(p.bytes, p.size), name, hash);
}

// A "[" starts a piece at the start of its line and at every PROFILE_LINE_MAX bytes after it.
bool ProfileImage::scan_next() {
    if (original_places_ != unscanned) return false;
    const char *data = original_.data.get();
    const std::size_t size = original_.size;
    while (scan_from_ < size) {
        const void *hit = std::memchr(data + scan_from_, '[', size - scan_from_);
        if (hit == nullptr) break;
        const std::size_t at = static_cast<std::size_t>(static_cast<const char *>(hit) - data);
        for (std::size_t i = at; i > scan_from_; --i) {
            if (data[i - 1] == '\n') {
                line_start_ = i;
                break;
            }
        }
        scan_from_ = at + 1;
        if ((at - line_start_) % PROFILE_LINE_MAX != 0) continue;
        places_.push_back(at);
        add_name(static_cast<int>(places_.size()) - 1);
        return true;
    }
    scan_from_ = size;
    original_places_ = places_.size();
    return false;
}

// The first section of a name, scanning further until it is found or the bytes end. The table is
// asked again only after a batch of headers, which costs less than a look at each one.
int ProfileImage::find_place(std::string_view name) {
    const std::uint32_t hash = name_hash(name);
    int place = names_[slot_of(name, hash)].place;
    for (bool more = true; place < 0 && more; place = names_[slot_of(name, hash)].place)
        for (int batch = 0; batch < 64 && more; ++batch)
            more = scan_next();
    return place;
}

// The slot that holds name, or the free one where it would go.
std::size_t ProfileImage::slot_of(std::string_view name, std::uint32_t hash) const {
    for (std::size_t slot = first_slot(hash, names_.size());; slot = next_slot(slot)) {
        const NameSlot &kept = names_[slot];
        std::string_view kept_name;
        std::uint32_t kept_hash = 0;
        if (kept.place < 0 ||
            (kept.hash == hash && name_of(kept.place, kept_name, kept_hash) && kept_name == name))
            return slot;
    }
}

// Keeps place for its name unless an earlier section has that name: only the first one counts.
void ProfileImage::add_name(int place) {
    std::string_view name;
    std::uint32_t hash = 0;
    if (!name_of(place, name, hash)) return;
    if ((name_count_ + 1) * 4 > names_.size() * 3) size_names(name_count_ * 2 + 1);
    NameSlot &kept = names_[slot_of(name, hash)];
    if (kept.place >= 0) return;
    kept = {place, hash};
    ++name_count_;
}

std::size_t ProfileImage::next_slot(std::size_t slot) const {
    return slot + 1 < names_.size() ? slot + 1 : 0;
}

// Room for count names with a quarter of the slots free; the names kept so far move into it by
// their hashes, without a look at their headers.
void ProfileImage::size_names(std::size_t count) {
    const std::size_t slots = count + count / 3 + 16;
    if (slots <= names_.size()) return;
    std::vector<NameSlot> kept(slots);
    kept.swap(names_);
    for (const NameSlot &name : kept) {
        if (name.place < 0) continue;
        std::size_t slot = first_slot(name.hash, names_.size());
        while (names_[slot].place >= 0)
            slot = next_slot(slot);
        names_[slot] = name;
    }
}

// The region of a section, made with its header's piece and its body's bytes when a call first
// needs it.
ProfileImage::Region &ProfileImage::region_of(int place) {
    const auto found = cut_.find(place);
    if (found != cut_.end()) return regions_[static_cast<std::size_t>(found->second)];
    while (places_.size() <= static_cast<std::size_t>(place) + 1 && scan_next()) {
    }
    const std::size_t at = places_[static_cast<std::size_t>(place)];
    const std::size_t length = header_length(place);
    Region &region = regions_.emplace_back();
    if (place > 0) region.header = add_piece(std::string_view(original_.data.get() + at, length));
    region.raw =
        std::string_view(original_.data.get() + at + length, body_end(place) - at - length);
    cut_[place] = static_cast<int>(regions_.size()) - 1;
    return region;
}
