// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Frames, boxes and separator rows built from the box-drawing glyphs.
#include "screen/draw.h"
#include "screen/render.h"
#include "screen/utf8.h"

namespace {

// Both enums index box_glyphs, so their order must match its rows and columns.
enum RowKind { top_row, middle_row, separator_row, bottom_row };
enum ColumnKind { left_column, middle_column, junction_column, right_column };

// The 179 and 32 of the middle row are also what scr_draw_hseparator looks for in the buffer
// before it replaces a cell.
constexpr uint8_t box_glyphs[4][4] = {
    {218, 196, 194, 191},
    {179, 32, 179, 179},
    {195, 196, 197, 180},
    {192, 196, 193, 217},
};

constexpr int untitled_frame_color = Color::LightCyan;
constexpr int untitled_title_color = Color::Blue;

// With x = 5 and w = 10, column 5 is the left side and 14 the right. A width of 1 gives the left
// side, which is tested first.
ColumnKind column_kind(int i, int x, int w) {
    if (i == x) return left_column;
    if (i == x + w - 1) return right_column;
    return middle_column;
}

// Only the value 1 selects the caller's colour; any other, not just 0, gives the fixed one.
void use_frame_color(int color, int colored) {
    scr_set_fg(colored == 1 ? color : untitled_frame_color);
}

void put_box_glyph(int i, int j, RowKind row, ColumnKind column) {
    scr_goto(i, j);
    scr_put_char(box_glyphs[row][column]);
}

// Centred on the title bar; a title wider than the frame starts at its left column and is cut
// at its right one, so it never spills past the frame.
void draw_title(const char *title, int x, int y, int w) {
    int n = scr_utf8_length(title);
    if (n <= w) {
        // An odd remainder goes to the right: w = 20 and n = 7 leave 6 columns before the title
        // and 7 after it.
        scr_goto(x + (w - n) / 2, y + 1);
        scr_draw_string(title);
        return;
    }
    scr_push_clip_area(x, x + w, y + 1, y + 2);
    scr_goto(x, y + 1);
    scr_draw_string(title);
    scr_pop_clip_area();
}

} // namespace

// Paints in layers: border and blank interior, then the title bar over row y + 1, then the shadow
// outside the frame. The caller's colours come back at the end, but the cursor does not.
void scr_draw_window_frame(const char *title, int x, int y, int w, int h, int title_color,
                           int frame_color, int colored) {
    SavedColors saved;
    scr_save_colors(&saved);
    use_frame_color(frame_color, colored);
    for (int j = y; j < y + h; ++j) {
        // The first match wins. For a titled frame with y = 4 and h = 10, row 4 is the top, 6 the
        // separator and 13 the bottom.
        RowKind row = j == y                ? top_row
                      : j == y + 2 && title ? separator_row
                      : j == y + h - 1      ? bottom_row
                                            : middle_row;
        for (int i = x; i < x + w; ++i)
            if (scr_clip_contains(i, j)) put_box_glyph(i, j, row, column_kind(i, x, w));
    }
    if (title) {
        scr_goto(x + 1, y + 1);
        scr_set_bg(Color::LightGrey, 0);
        scr_set_fg(colored == 1 ? title_color : untitled_title_color);
        // Blanks the bar between the two sides. It relies on scr_draw_string moving the cursor on
        // even where a cell is clipped.
        for (int i = 0; i < w - 2; ++i)
            scr_draw_string(" ");
        draw_title(title, x, y, w);
    }
    // The shadow lies one row below, shifted right by two, and two columns wide at the right,
    // starting one row down. The strips overlap at the corner, which is harmless as both set the
    // same attribute.
    scr_draw_shadow(x + 2, y + h, w, 1);
    scr_draw_shadow(x + w, y + 1, 2, h);
    scr_restore_colors(&saved);
}

// Works on what is already in the buffer, so the frame must be drawn first: sides 179 become 195
// and 180, blanks 32 become 196.
void scr_draw_hseparator(int x, int y, int w, int color, int colored) {
    SavedColors saved;
    scr_save_colors(&saved);
    use_frame_color(color, colored);
    ScreenBuffer buffer = scr_get_buffer();
    if (buffer && scr_clip_has_row(y)) {
        for (int i = x; i < x + w; ++i) {
            if (!scr_clip_has_column(i)) continue;
            ColumnKind column = column_kind(i, x, w);
            // Only plain sides and blanks become the separator; text and corners stay.
            if (buffer[y * SCR_COLUMNS + i].glyph == box_glyphs[middle_row][column])
                put_box_glyph(i, y, separator_row, column);
        }
    }
    scr_restore_colors(&saved);
}

void scr_draw_box(int x, int y, int w, int h, int color, int colored) {
    SavedColors saved;
    scr_save_colors(&saved);
    use_frame_color(color, colored);
    if (scr_clip_has_row(y)) {
        for (int j = y; j < y + h; ++j) {
            // The top is tested first, so a box of height 1 is drawn as a top row alone.
            RowKind row = j == y ? top_row : j == y + h - 1 ? bottom_row : middle_row;
            for (int i = x; i < x + w; ++i)
                if (scr_clip_contains(i, j)) put_box_glyph(i, j, row, column_kind(i, x, w));
        }
    }
    scr_restore_colors(&saved);
}
