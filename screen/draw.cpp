// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Clipped text drawers and the shadow.
#include "screen/draw.h"
#include "screen/render.h"
#include "screen/utf8.h"

namespace {

constexpr int unknown_glyph = 168; // inverted question mark
constexpr uint8_t shadow_attribute = 0x08;

} // namespace

// Newline and backspace act on the cursor through scr_put_char. Everything else goes to
// scr_put_glyph, which reads no control codes, so a mapped glyph numbered 8 or 10 would be drawn.
void scr_draw_code_point(int code_point) {
    if (code_point == '\n' || code_point == '\b') {
        scr_put_char(code_point);
        return;
    }
    int glyph = scr_unicode_to_cp437(code_point);
    scr_put_glyph(glyph < 0 ? unknown_glyph : glyph);
}

// Each code point takes one column even when clipped: five of them from column 10 leave the cursor
// at 15, however few were visible. The cursor is set before each write because scr_put_glyph wraps
// after the last column.
void scr_draw_string(const char *utf8) {
    int x0, y0;
    scr_get_cursor(&x0, &y0);
    bool row_visible = scr_clip_has_row(y0);
    int count = 0;
    for (const char *p = utf8; *p; ++count) {
        int code_point = scr_utf8_decode(&p);
        // Leaves before count grows, so a decoded 0 takes no column.
        if (code_point == 0) break;
        if (row_visible && scr_clip_has_column(x0 + count)) {
            scr_goto(x0 + count, y0);
            scr_draw_code_point(code_point);
        }
    }
    scr_goto(x0 + count, y0);
}

void scr_draw_cp_string(const char *cp437) {
    int x0, y0;
    scr_get_cursor(&x0, &y0);
    bool row_visible = scr_clip_has_row(y0);
    int count = 0;
    for (const char *p = cp437; *p; ++p, ++count) {
        if (row_visible && scr_clip_has_column(x0 + count)) {
            scr_goto(x0 + count, y0);
            scr_put_char(static_cast<unsigned char>(*p));
        }
    }
    scr_goto(x0 + count, y0);
}

void scr_draw_shadow(int x, int y, int w, int h) {
    ScreenBuffer buffer = scr_get_buffer();
    if (!buffer) return;
    // Only the attribute changes, so the covered text stays, dark grey on black. The clip test is
    // the sole bounds check on the index.
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (scr_clip_contains(i, j)) buffer[j * SCR_COLUMNS + i].attribute = shadow_attribute;
}
