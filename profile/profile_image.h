// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The settings file held in memory: its bytes cut into the line pieces and the sections that the
// reader and the writer see, with an index of each section's key lines, so that a read or a
// write finds its line without going through the file from its start. Reads and writes give
// exactly what the same calls give on the file. A section costs its place in the file and a slot
// of the name table until a call first looks into it; only then are its pieces cut and its keys
// indexed, so a file of many sections costs little more than one of a single big one.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "profile/profile_file.h"
#include "profile/profile_status.h"

// A map from names to values: a few kept in place, which is the common case and costs no
// allocation, and hashed once there are more.
template <typename Value> class ProfileNameMap {
  public:
    Value *find(std::string_view name) {
        if (!hashed_.empty()) {
            const auto found = hashed_.find(name);
            return found != hashed_.end() ? &found->second : nullptr;
        }
        // The first byte tells most names apart without a call to compare them.
        for (std::size_t i = 0; i < count_; ++i) {
            const std::string_view kept = kept_[i].first;
            if (kept.size() == name.size() && (name.empty() || kept[0] == name[0]) && kept == name)
                return &kept_[i].second;
        }
        return nullptr;
    }
    // The value of name, made when there is none.
    Value &at(std::string_view name) {
        if (Value *value = find(name)) return *value;
        if (hashed_.empty() && count_ < kept_.size()) {
            kept_[count_] = {name, Value{}};
            return kept_[count_++].second;
        }
        if (hashed_.empty()) hashed_.insert(kept_.begin(), kept_.end());
        return hashed_[name];
    }
    void clear() {
        count_ = 0;
        hashed_.clear();
    }

  private:
    std::array<std::pair<std::string_view, Value>, 16> kept_;
    std::size_t count_ = 0;
    std::unordered_map<std::string_view, Value> hashed_;
};

// The first and the last piece of a section whose first token is one key, linked through the
// pieces between.
struct ProfileKeyLines {
    int first = -1;
    int last = -1;
};

class ProfileImage {
  public:
    explicit ProfileImage(ProfileBytes &&bytes);
    ProfileImage(const ProfileImage &) = delete;
    ProfileImage &operator=(const ProfileImage &) = delete;

    // The value of key in section, as profile_read_value gives it; false when there is none.
    bool read(std::string_view section, std::string_view key, std::string_view &value);

    // Writes as profile_write_value does; valueless is set when a key line without a value was
    // removed, after which the save runs again.
    ProfileStatus write(std::string_view section, std::string_view key, std::string_view value,
                        bool &valueless);

    // Whether a write has changed the image; it may have given a line back its old bytes.
    bool edited() const { return edited_; }
    // The bytes now, and the ones the image was made of.
    std::string bytes() const;
    std::string_view original() const { return original_.view(); }

  private:
    struct Piece {
        const char *bytes;
        unsigned char size;
        // The length of its text, and its first token as an offset and a length in the bytes;
        // a piece without one is blank.
        unsigned char text_size;
        unsigned char token_start;
        unsigned char token_size;
        int prev = -1;
        int next = -1;
        // The next piece of the same section whose first token is the same.
        int next_same = -1;
    };
    // A section that a call looked into or that a write added: its "[" piece (-1 for the lines
    // in front of the first header) and its body. Until it is indexed its body is the bytes of
    // raw followed by the pieces from first to last.
    struct Region {
        int header = -1;
        std::string_view raw;
        int first = -1;
        int last = -1;
        bool indexed = false;
        ProfileNameMap<ProfileKeyLines> keys;
    };

    int add_piece(std::string_view bytes);
    void take_token(Piece &piece);
    std::string_view text_of(int piece) const;
    std::string_view token_of(int piece) const;
    bool keyed(int piece) const;
    bool ends_line(int piece) const;
    bool open_at_end(int piece) const;
    std::size_t header_length(int place) const;
    std::size_t body_end(int place) const;
    bool name_of(int place, std::string_view &name, std::uint32_t &hash) const;
    bool scan_next();
    int find_place(std::string_view name);
    std::size_t slot_of(std::string_view name, std::uint32_t hash) const;
    void add_name(int place);
    std::size_t next_slot(std::size_t slot) const;
    void size_names(std::size_t count);
    Region &region_of(int place);
    template <typename Take> void each_run(Take take) const;
    void start_region(int header);
    void index(Region &region);
    void link_after(Region &region, int after, int piece);
    void unlink(Region &region, int piece);
    void add_key(Region &region, int piece);
    int p_piece(const Region &region, int before) const;
    void extend_open(int piece, std::string_view &text);
    int add_to_end(Region &region, std::string_view bytes);
    void insert_after(Region &region, int after, std::string_view text);
    void append(std::string_view text);
    int find_section(std::string_view section);

    // The pieces point into it.
    const ProfileBytes original_;
    // The bytes of the pieces that writes made; a deque keeps them in place as it grows.
    std::deque<std::string> added_;
    std::vector<Piece> pieces_;
    // Where each section's "[" piece starts in the original bytes: first the lines in front of
    // the first header, at 0, and last the sections that writes added, at the end of the bytes.
    // Headers are found from scan_from_ on when a call needs them; until the bytes are scanned to
    // their end, every place is an original one.
    std::vector<std::size_t> places_;
    static constexpr std::size_t unscanned = static_cast<std::size_t>(-1);
    std::size_t original_places_ = unscanned;
    std::size_t scan_from_ = 0;
    std::size_t line_start_ = 0;
    // The regions of the places that calls looked into or added, in the order of the file.
    std::map<int, int> cut_;
    // A deque keeps a region in place while others are added.
    std::deque<Region> regions_;
    // The place of the first section of each name and the name's hash, by open addressing.
    struct NameSlot {
        int place = -1;
        std::uint32_t hash = 0;
    };
    std::vector<NameSlot> names_;
    std::size_t name_count_ = 0;
    bool edited_ = false;
};
