// The settings file held in memory: its bytes cut into the line pieces and the sections that the
// reader and the writer see, with an index of each section's key lines, so that a read or a
// write finds its line without going through the file from its start. Reads and writes give
// exactly what the same calls give on the file; a section's pieces are cut only when a call
// first looks into it.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "profile/profile_status.h"

class ProfileImage {
  public:
    explicit ProfileImage(std::string &&bytes);
    ProfileImage(const ProfileImage &) = delete;
    ProfileImage &operator=(const ProfileImage &) = delete;

    // The value of key in section, as profile_read_value gives it; false when there is none.
    bool read(std::string_view section, std::string_view key, std::string &value);

    // Writes as profile_write_value does; valueless is set when a key line without a value was
    // removed, after which the save runs again.
    ProfileStatus write(std::string_view section, std::string_view key, std::string_view value,
                        bool &valueless);

    // Whether the bytes now differ from the ones the image was made of, and the bytes now.
    bool changed() const;
    std::string bytes() const;

  private:
    struct Piece {
        const char *bytes;
        unsigned char size;
        // Whether the piece has a first token; a piece without one is blank.
        bool keyed;
        int prev = -1;
        int next = -1;
        // The next piece of the same section whose first token is the same.
        int next_same = -1;
    };
    struct Keys {
        int first = -1;
        int last = -1;
    };
    // A "[" piece and the pieces up to the next one. Until it is indexed its body is the bytes
    // of raw followed by the pieces from first to last.
    struct Region {
        int header = -1;
        std::string_view raw;
        int first = -1;
        int last = -1;
        bool indexed = false;
        std::unordered_map<std::string_view, Keys> keys;
    };

    int add_piece(std::string_view bytes);
    // The piece's text as the reader sees it, in a buffer of PROFILE_LINE_MAX + 1 bytes.
    std::string_view text_of(int piece, char *buffer) const;
    std::string_view token_of(int piece) const;
    bool ends_line(int piece) const;
    bool open_at_end(int piece) const;
    void start_region(int header, bool indexed);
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

    // Never moved: the pieces point into it.
    const std::string original_;
    // The bytes of the pieces that writes made; a deque keeps them in place as it grows.
    std::deque<std::string> added_;
    std::vector<Piece> pieces_;
    std::vector<Region> regions_;
    // The first section of each name.
    std::unordered_map<std::string_view, int> sections_;
    bool changed_ = false;
};
