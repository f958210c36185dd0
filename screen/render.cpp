// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "screen/render.h"

#include <cstring>
#include <memory>
#include <vector>

#include "SDL.h"
#include "screen/controller.h"
#include "screen/icon.h"
#include "screen/input.h"
#include "screen/present.h"
#include "screen/surface.h"

namespace {

constexpr SDL_Color text_palette[16] = {
    {0, 0, 0, 255},     {0, 0, 168, 255},    {0, 168, 0, 255},    {0, 168, 168, 255},
    {168, 0, 0, 255},   {168, 0, 168, 255},  {168, 84, 0, 255},   {168, 168, 168, 255},
    {84, 84, 84, 255},  {84, 84, 254, 255},  {84, 254, 84, 255},  {84, 254, 254, 255},
    {254, 84, 84, 255}, {254, 84, 254, 255}, {254, 254, 84, 255}, {254, 254, 254, 255},
};

struct Screen {
    const Font *font = nullptr;
    SDL_Window *window = nullptr;
    SDL_Renderer *renderer = nullptr;
    SDL_Surface *surface = nullptr;
    std::unique_ptr<ScreenCell[]> buffer;
    // One byte per glyph pixel, 0xFF where the foreground shows: a cell then paints a row
    // with a few word-wide masks instead of one test per bit.
    std::vector<uint8_t> masks;
    int nominal_w = 0;
    int nominal_h = 0;
    int fullscreen = 0;
};

Screen screen;

void build_masks(const Font *font) {
    int pixels = font->cell_width * font->cell_height;
    screen.masks.assign(static_cast<size_t>(256 * pixels), 0);
    if (!font->glyphs) return;
    int glyph_bytes = pixels / 8;
    for (int g = 0; g < 256; ++g) {
        const uint8_t *bits = font->glyphs + g * glyph_bytes;
        uint8_t *mask = screen.masks.data() + g * pixels;
        for (int n = 0; n < pixels; ++n)
            mask[n] = (bits[n / 8] >> (n % 8)) & 1 ? 0xFF : 0x00;
    }
}

// The palette index in every byte of a word.
template <typename Word> Word splat(uint8_t index) {
    return static_cast<Word>(index * (~Word{0} / 0xFF));
}

// Paints cells x1 <= i < x2 of rows y1 <= j < y2 for a font of Width x Height; Word is as
// wide as a glyph row, or half of it for the 16-pixel font.
template <typename Word, int Width, int Height>
void draw_cells(int x1, int y1, int x2, int y2, bool blink_shows_glyph) {
    constexpr int words = Width / static_cast<int>(sizeof(Word));
    const int pitch = screen.surface->pitch;
    uint8_t *pixels = static_cast<uint8_t *>(screen.surface->pixels);
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            const ScreenCell cell = screen.buffer[y * SCR_COLUMNS + x];
            uint8_t fg = cell.attribute & 15;
            uint8_t bg = cell.attribute >> 4;
            if (bg & 8) {
                bg &= 7;
                if (!blink_shows_glyph) fg = bg;
            }
            const Word fg_word = splat<Word>(fg), bg_word = splat<Word>(bg);
            const uint8_t *mask = screen.masks.data() + cell.glyph * Width * Height;
            uint8_t *dst = pixels + y * Height * pitch + x * Width;
            for (int r = 0; r < Height; ++r, dst += pitch, mask += Width) {
                for (int i = 0; i < words; ++i) {
                    Word m;
                    std::memcpy(&m, mask + i * sizeof(Word), sizeof m);
                    const Word row = (fg_word & m) | (bg_word & ~m);
                    std::memcpy(dst + i * sizeof(Word), &row, sizeof row);
                }
            }
        }
    }
}

void draw_cells(int x1, int y1, int x2, int y2, bool blink_shows_glyph) {
    const Font *font = screen.font;
    if (font->cell_width == 4 && font->cell_height == 8)
        draw_cells<uint32_t, 4, 8>(x1, y1, x2, y2, blink_shows_glyph);
    else if (font->cell_width == 8 && font->cell_height == 16)
        draw_cells<uint64_t, 8, 16>(x1, y1, x2, y2, blink_shows_glyph);
    else if (font->cell_width == 16 && font->cell_height == 32)
        draw_cells<uint64_t, 16, 32>(x1, y1, x2, y2, blink_shows_glyph);
}

// Wide enough that x + w cannot overflow for any int corner and size.
int clamp(long long v, int lo, int hi) {
    return v < lo ? lo : v > hi ? hi : static_cast<int>(v);
}

SDL_Renderer *create_renderer(SDL_Window *window) {
    if (SDL_Renderer *renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC))
        return renderer;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

SDL_Surface *create_surface(const Font *font) {
    SDL_Surface *surface = SDL_CreateRGBSurface(0, font->cell_width * SCR_COLUMNS,
                                                font->cell_height * SCR_ROWS, 8, 0, 0, 0, 0);
    if (!surface) return nullptr;
    SDL_LockSurface(surface);
    SDL_SetPaletteColors(surface->format->palette, text_palette, 0, 16);
    SDL_UnlockSurface(surface);
    return surface;
}

// SDL falls back to a driver without a display when no other starts; the window would then
// be invisible and never closed. Such a driver is used only when SDL_VIDEODRIVER names it.
bool driver_shows_window() {
    const char *named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (named && *named) return true;
    const char *driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// A failed start leaves nothing behind, so that a later scr_init starts clean.
int fail_init() {
    scr_shutdown();
    return 0;
}

} // namespace

const Font *scr_font_after_output(const Font *font, int window_allows_high_dpi, int output_ok,
                                  int output_w, int output_h) {
    const int large_w = scr_font_large.cell_width * SCR_COLUMNS;
    const int large_h = scr_font_large.cell_height * SCR_ROWS;
    if (window_allows_high_dpi && output_ok &&
        static_cast<unsigned>(output_w) >= static_cast<unsigned>(large_w) &&
        static_cast<unsigned>(output_h) >= static_cast<unsigned>(large_h))
        font = &scr_font_large;
    return font == &scr_font_normal_highdpi ? &scr_font_normal : font;
}

void scr_set_fullscreen_flag(int on) {
    screen.fullscreen = on;
}

int scr_init() {
    scr_set_wayland_app_id();
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return 0;
    if (!driver_shows_window()) return fail_init();
    // The video start switches text input on; the input mode owns it from here.
    scr_reset_input();

    const Font *chosen = scr_choose_font();
    screen.nominal_w = chosen->cell_width * SCR_COLUMNS;
    screen.nominal_h = chosen->cell_height * SCR_ROWS;
    Uint32 flags = 0;
    if (chosen == &scr_font_normal_highdpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (screen.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    screen.window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                     screen.nominal_w, screen.nominal_h, flags);
    if (!screen.window) return fail_init();
    scr_set_window_icon(screen.window);
    screen.renderer = create_renderer(screen.window);
    if (!screen.renderer) return fail_init();

    int out_w = 0, out_h = 0;
    int output_ok = SDL_GetRendererOutputSize(screen.renderer, &out_w, &out_h) == 0;
    int allows_high_dpi = (SDL_GetWindowFlags(screen.window) & SDL_WINDOW_ALLOW_HIGHDPI) != 0;
    screen.font = scr_font_after_output(chosen, allows_high_dpi, output_ok, out_w, out_h);

    screen.surface = create_surface(screen.font);
    if (!screen.surface) return fail_init();
    build_masks(screen.font);
    screen.buffer.reset(new (std::nothrow) ScreenCell[SCR_CELLS]());
    if (!screen.buffer) return fail_init();
    return 1;
}

void scr_shutdown() {
    scr_controller_stop();
    scr_release_presentation();
    screen.buffer.reset();
    if (screen.surface) SDL_FreeSurface(screen.surface);
    screen.surface = nullptr;
    screen.masks.clear();
    if (screen.renderer) SDL_DestroyRenderer(screen.renderer);
    screen.renderer = nullptr;
    if (screen.window) SDL_DestroyWindow(screen.window);
    screen.window = nullptr;
    screen.font = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

ScreenBuffer scr_get_buffer() {
    return screen.buffer.get();
}
const Font *scr_current_font() {
    return screen.font;
}

void scr_nominal_size(int *w, int *h) {
    *w = screen.nominal_w;
    *h = screen.nominal_h;
}

SDL_Window *scr_get_window() {
    return screen.window;
}
SDL_Renderer *scr_get_renderer() {
    return screen.renderer;
}
SDL_Surface *scr_get_surface() {
    return screen.surface;
}

void scr_set_palette_entry(int index, int red, int green, int blue) {
    if (!screen.surface) return;
    SDL_Palette *palette = screen.surface->format->palette;
    if (index < 0 || index >= palette->ncolors) return;
    SDL_Color color = {static_cast<Uint8>(red), static_cast<Uint8>(green), static_cast<Uint8>(blue),
                       255};
    SDL_SetPaletteColors(palette, &color, index, 1);
}

void scr_update_rect(int x, int y, int w, int h) {
    if (!screen.surface || !screen.buffer) return;
    const int x1 = clamp(x, 0, SCR_COLUMNS), x2 = clamp(0LL + x + w, 0, SCR_COLUMNS);
    const int y1 = clamp(y, 0, SCR_ROWS), y2 = clamp(0LL + y + h, 0, SCR_ROWS);
    const bool whole = x1 == 0 && y1 == 0 && x2 == SCR_COLUMNS && y2 == SCR_ROWS;
    // One reading of the tick counter per update, so a frame never mixes blink phases.
    const bool blink_shows_glyph = scr_blink_shows_glyph_now();
    // The surface keeps every row the window shows, so a whole update draws the changed ones.
    const ScrRows rows = whole     ? scr_rows_to_draw(blink_shows_glyph)
                         : x1 < x2 ? scr_rows_between(y1, y2)
                                   : 0;
    SDL_LockSurface(screen.surface);
    scr_for_each_row_run(
        rows, [&](int first, int end) { draw_cells(x1, first, x2, end, blink_shows_glyph); });
    SDL_UnlockSurface(screen.surface);
    scr_present_surface(rows, whole, blink_shows_glyph);
}

void scr_update_screen() {
    scr_update_rect(0, 0, SCR_COLUMNS, SCR_ROWS);
}

int scr_any_blinking() {
    if (!screen.buffer) return 0;
    for (int i = 0; i < SCR_CELLS; ++i)
        if (screen.buffer[i].attribute & 0x80) return 1;
    return 0;
}
