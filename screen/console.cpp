// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The text cursor, the current colours and the unclipped console writes.
#include <cstring>

#include "screen/draw.h"
#include "screen/render.h"

namespace {

struct Console {
    int x = 0;
    int y = 0;
    int foreground = Color::LightGrey;
    int background = Color::Black;
};

Console console;

uint8_t current_attribute() {
    return static_cast<uint8_t>(console.background << 4 | console.foreground);
}

bool on_screen(int x, int y) {
    return x >= 0 && x < SCR_COLUMNS && y >= 0 && y < SCR_ROWS;
}

void fill_row(ScreenCell *row, uint8_t glyph) {
    for (int x = 0; x < SCR_COLUMNS; ++x)
        row[x] = {glyph, current_attribute()};
}

} // namespace

void scr_goto(int x, int y) {
    console.x = x;
    console.y = y;
}

void scr_get_cursor(int *x, int *y) {
    *x = console.x;
    *y = console.y;
}

void scr_set_fg(int color) {
    console.foreground = color;
}

void scr_set_bg(int color, int blink) {
    console.background = blink ? color | 8 : color;
}

void scr_save_colors(SavedColors *saved) {
    *saved = {console.background, console.foreground};
}

void scr_restore_colors(const SavedColors *saved) {
    console.background = saved->background;
    console.foreground = saved->foreground;
}

// A cursor off the screen writes no cell and never scrolls: the glyph is dropped and the
// cursor moves on as it would on the screen. Below the last row a new line keeps the row.
void scr_new_line() {
    const bool off_screen = !on_screen(console.x, console.y);
    console.x = 0;
    if (console.y < SCR_ROWS - 1) {
        ++console.y;
        return;
    }
    if (off_screen) return;
    ScreenBuffer buffer = scr_get_buffer();
    if (!buffer) return;
    std::memmove(buffer, buffer + SCR_COLUMNS, sizeof(ScreenCell) * SCR_COLUMNS * (SCR_ROWS - 1));
    fill_row(buffer + SCR_COLUMNS * (SCR_ROWS - 1), ' ');
}

void scr_put_glyph(int glyph) {
    ScreenBuffer buffer = scr_get_buffer();
    if (buffer && on_screen(console.x, console.y))
        buffer[console.y * SCR_COLUMNS + console.x] = {static_cast<uint8_t>(glyph),
                                                       current_attribute()};
    if (console.x >= SCR_COLUMNS - 1)
        scr_new_line();
    else
        ++console.x;
}

void scr_put_char(int ch) {
    if (ch == '\b') {
        if (console.x > 0) --console.x;
    } else if (ch == '\n') {
        scr_new_line();
    } else {
        scr_put_glyph(ch);
    }
}

void scr_put_line(const char *text) {
    for (const char *p = text; *p; ++p)
        scr_put_char(static_cast<unsigned char>(*p));
    scr_put_char('\n');
}

void scr_clear() {
    ScreenBuffer buffer = scr_get_buffer();
    if (buffer)
        for (int y = 0; y < SCR_ROWS; ++y)
            fill_row(buffer + y * SCR_COLUMNS, ' ');
    scr_goto(0, 0);
}
