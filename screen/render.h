// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The screen buffer, the fonts and the presentation of the buffer in the SDL window.
#pragma once

#include "screen/types.h"

struct Font {
    const char *name;
    const uint8_t *glyphs; // 256 bitmaps in code order, or none for a choice marker
    int cell_width;
    int cell_height;
};

// The four built-in fonts in lookup order: "small", "normal", "large", "normal-highdpi".
extern const Font scr_font_small;
extern const Font scr_font_normal;
extern const Font scr_font_large;
extern const Font scr_font_normal_highdpi;

// The font of that exact (case-sensitive) name, or none.
const Font *scr_find_font(const char *name);
// The font scr_init would start from: TEXTSCREEN_FONT, then the display mode and DPI.
const Font *scr_choose_font();
// The same rule from its inputs: the variable's value (or none), the display-mode query's
// success and size, and the DPI test, asked only when the rule reaches it.
const Font *scr_choose_font_for(const char *env_value, int mode_ok, int mode_w, int mode_h,
                                int (*high_dpi)());
// Logical pixels per inch (horizontal) from which a screen counts as high-DPI: 150 % scaling.
inline constexpr int SCR_HIGH_DPI = 144;
// 1 when the screen has SCR_HIGH_DPI or more logical pixels per inch horizontally.
int scr_screen_is_high_dpi();
// The font in use once the window exists: "large" when the window allows high-DPI output
// and the renderer's output holds 80 x 25 large cells, and never the "normal-highdpi" marker.
const Font *scr_font_after_output(const Font *font, int window_allows_high_dpi, int output_ok,
                                  int output_w, int output_h);

void scr_set_fullscreen_flag(int on);
// 1 when ready, 0 when the video subsystem, window or renderer could not be set up, or when
// SDL chose a driver without a display that SDL_VIDEODRIVER did not name.
int scr_init();
void scr_shutdown();

ScreenBuffer scr_get_buffer();
// The font in use after scr_init (never the "normal-highdpi" marker).
const Font *scr_current_font();
// Window size recorded from the font chosen before any high-DPI move.
void scr_nominal_size(int *w, int *h);

void scr_set_palette_entry(int index, int red, int green, int blue);
// Renders the cells of the rectangle into the surface and always presents the whole surface.
void scr_update_rect(int x, int y, int w, int h);
void scr_update_screen();
// 1 when a whole update would show something else than the window shows: another buffer,
// cursor, palette, output size or, while anything blinks, blink phase; or a repaint was asked.
int scr_screen_changed();
// The window system lost or resized the picture (exposed, restored, moved between displays).
void scr_request_repaint();
// Frames presented since the program started.
unsigned long scr_presented_frames();
// Blinking cells change phase at every multiple of this many milliseconds.
inline constexpr unsigned int SCR_BLINK_PERIOD_MS = 250;
int scr_any_blinking();
