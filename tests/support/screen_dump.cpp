// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "tests/support/screen_dump.h"

#include <cstdio>

#include "screen/render.h"
#include "screen/utf8.h"

namespace {

// Turns rectangles of screen cells into strings that tests compare. Cells are read row by row at
// index y * SCR_COLUMNS + x; x1 and y1 are exclusive, and the caller must keep the rectangle on
// the screen. The full-screen and single-row forms delegate to the rectangle forms.
void append_code_point(std::string &out, int cp) {
    char bytes[4];
    char *end = scr_utf8_encode(bytes, static_cast<unsigned int>(cp));
    // The encoder returns the position after the last byte written, so the array needs no
    // terminator.
    out.append(bytes, end);
}

} // namespace

std::string dump_screen_text(int x0, int y0, int x1, int y1) {
    ScreenBuffer buffer = scr_get_buffer();
    std::string out;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            int glyph = buffer[y * SCR_COLUMNS + x].glyph;
            append_code_point(out, glyph == 0 ? ' ' : scr_cp437_to_unicode(glyph));
        }
        out += '\n';
    }
    return out;
}

std::string dump_screen_text() {
    return dump_screen_text(0, 0, SCR_COLUMNS, SCR_ROWS);
}

std::string dump_screen_row(int y) {
    std::string row = dump_screen_text(0, y, SCR_COLUMNS, y + 1);
    // The one-row dump ends in a line feed, so there is a character to remove.
    row.pop_back();
    return row;
}

std::string dump_screen_attrs(int x0, int y0, int x1, int y1) {
    ScreenBuffer buffer = scr_get_buffer();
    std::string out;
    // Two hex digits and the terminator.
    char hex[3];
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            std::snprintf(hex, sizeof hex, "%02X", buffer[y * SCR_COLUMNS + x].attribute);
            out += hex;
        }
        out += '\n';
    }
    return out;
}

std::string dump_screen_attrs() {
    return dump_screen_attrs(0, 0, SCR_COLUMNS, SCR_ROWS);
}

std::string screen_lines(const std::vector<std::string> &lines) {
    std::string out;
    for (const std::string &line : lines)
        out += line + "\n";
    return out;
}
