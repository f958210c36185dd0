// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Feeds arbitrary bytes to the UTF-8 helpers and the string drawers of a screen started once.
// The first bytes place the cursor, a clip area and a frame; the rest is the text.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "screen/draw.h"
#include "screen/render.h"
#include "screen/utf8.h"

namespace {

constexpr size_t header_bytes = 6;

void require(bool condition) {
    if (!condition) __builtin_trap();
}

// Walks the text with the decoder and checks every code point against the encoder; returns
// the count of code points and sets end to where the walk stopped.
int walk(const char *text, const char **end, bool *all_printable) {
    int count = 0;
    const char *p = text;
    *all_printable = true;
    while (*p) {
        const char *before = p;
        int code_point = scr_utf8_decode(&p);
        if (code_point == 0) {
            require(p == before);
            *all_printable = false;
            break;
        }
        require(p - before >= 1 && p - before <= 4 && code_point <= 0x1FFFFF);
        char encoded[4];
        char *encoded_end = scr_utf8_encode(encoded, static_cast<unsigned int>(code_point));
        require(encoded_end > encoded && encoded_end - encoded <= 4);
        if (scr_unicode_to_cp437(code_point) < 0) *all_printable = false;
        ++count;
    }
    *end = p;
    return count;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (!scr_init()) std::abort();
    scr_init_clip_area();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < header_bytes) return 0;
    // An exact-size copy, so that a read past the terminator is caught.
    std::vector<char> text(data + header_bytes, data + size);
    text.push_back('\0');
    const char *s = text.data();

    const char *end;
    bool all_printable;
    int count = walk(s, &end, &all_printable);
    require(scr_utf8_length(s) == count);
    require(scr_utf8_skip(s, static_cast<unsigned int>(count) + 1) == end);
    require(scr_utf8_printable(s) == (all_printable ? 1 : 0));

    const int x = static_cast<int8_t>(data[0]), y = static_cast<int8_t>(data[1]) / 4;
    const int left = data[2] % 100 - 10, top = data[3] % 35 - 5;
    scr_push_clip_area(left, left + data[4] % 90, top, top + data[5] % 30);
    scr_goto(x, y);
    scr_draw_string(s);
    int cursor_x, cursor_y;
    scr_get_cursor(&cursor_x, &cursor_y);
    require(cursor_x == x + count && cursor_y == y);
    scr_goto(x, y);
    scr_draw_cp_string(s);
    scr_draw_window_frame(s, x, y, data[4] % 90 - 5, data[5] % 30 - 3, data[2] & 15, data[3] & 15,
                          data[0] & 1);
    scr_pop_clip_area();
    return 0;
}
