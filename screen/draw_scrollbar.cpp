// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Scroll bars: an arrow at each end and a shaded track with a solid thumb.
#include <algorithm>

#include "screen/draw.h"
#include "screen/types.h"

namespace {

constexpr int arrow_left = 27, arrow_right = 26, arrow_up = 24, arrow_down = 25;
constexpr int thumb_glyph = 219, track_glyph = 177;

// Every piece is written at its own cell and only inside the clip area, so a partly hidden
// bar keeps its other cells where they belong.
void put_clipped(int x, int y, int glyph) {
    if (!scr_clip_contains(x, y)) return;
    scr_goto(x, y);
    scr_put_glyph(glyph);
}

long long thumb_offset(int cursor, int length, int range) {
    return range > 0 ? static_cast<long long>(cursor) * length / range : 0;
}

void use_scrollbar_colors(SavedColors *saved) {
    scr_save_colors(saved);
    scr_set_fg(Color::Black);
    scr_set_bg(Color::LightGrey, 0);
}

} // namespace

void scr_draw_hscrollbar(int x, int y, int w, int cursor, int range) {
    if (!scr_clip_has_row(y)) return;
    SavedColors saved;
    use_scrollbar_colors(&saved);
    long long thumb =
        std::min(x + 1 + thumb_offset(cursor, w - 3, range), static_cast<long long>(x) + w - 2);
    put_clipped(x, y, arrow_left);
    for (int i = x + 1; i <= x + w - 2; ++i)
        put_clipped(i, y, i == thumb ? thumb_glyph : track_glyph);
    put_clipped(x + w - 1, y, arrow_right);
    scr_restore_colors(&saved);
}

// Unlike the horizontal bar, the limit applies before the offset is added.
void scr_draw_vscrollbar(int x, int y, int h, int cursor, int range) {
    if (!scr_clip_has_column(x)) return;
    SavedColors saved;
    use_scrollbar_colors(&saved);
    long long thumb = std::min(y + 1, y + h - 2) + thumb_offset(cursor, h - 3, range);
    put_clipped(x, y, arrow_up);
    for (int j = y + 1; j <= y + h - 2; ++j)
        put_clipped(x, j, j == thumb ? thumb_glyph : track_glyph);
    put_clipped(x, y + h - 1, arrow_down);
    scr_restore_colors(&saved);
}
