// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The presentation of the surface in the window, for the screen's own update and shutdown.
#pragma once

#include <cstdint>

#include "screen/types.h"

// A set of screen rows, bit r for row r.
using ScrRows = uint32_t;
inline constexpr ScrRows SCR_ALL_ROWS = (ScrRows{1} << SCR_ROWS) - 1;

// The rows y1 <= r < y2.
inline ScrRows scr_rows_between(int y1, int y2) {
    return y1 < y2 ? SCR_ALL_ROWS >> (SCR_ROWS - (y2 - y1)) << y1 : 0;
}

// Calls each(first, end) for every run first <= r < end of consecutive rows in the set.
template <typename Each> void scr_for_each_row_run(ScrRows rows, Each each) {
    for (int row = 0; row < SCR_ROWS;) {
        if (!(rows >> row & 1)) {
            ++row;
            continue;
        }
        const int first = row;
        while (row < SCR_ROWS && (rows >> row & 1))
            ++row;
        each(first, row);
    }
}

// Whether blinking cells show their glyph now: the tick count divided by the blink period is
// odd.
bool scr_blink_shows_glyph_now();
// The rows a whole update must draw in that blink phase: those whose cells, or (where a cell
// blinks) blink phase, differ from what the window shows; every row when that is not known.
ScrRows scr_rows_to_draw(bool blink_shows_glyph);
// Brings the texture up to the surface and presents it: only the rows drawn since the last
// presentation are converted and uploaded, unless the texture must be filled anew (a repaint,
// a new texture, another palette). whole says that the update leaves the surface showing every
// cell of the buffer in the blink phase given, so that the window now shows exactly the buffer.
void scr_present_surface(ScrRows drawn, bool whole, bool blink_shows_glyph);
// Drops the kept texture and what the window was known to show; before the renderer goes.
void scr_release_presentation();
