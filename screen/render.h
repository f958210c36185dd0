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
// 1 when the screen has 144 or more logical pixels per inch horizontally.
int scr_screen_is_high_dpi();

void scr_set_fullscreen_flag(int on);
int scr_fullscreen_flag();
// 1 when ready, 0 when the video subsystem, window or renderer could not be set up.
int scr_init();
void scr_shutdown();

ScreenBuffer scr_get_buffer();
// The font in use after scr_init (never the "normal-highdpi" marker).
const Font *scr_current_font();
// Window size recorded from the font chosen before any high-DPI move.
void scr_nominal_size(int *w, int *h);

void scr_set_palette_entry(int index, int red, int green, int blue);
void scr_update_rect(int x, int y, int w, int h);
void scr_update_screen();
int scr_any_blinking();
