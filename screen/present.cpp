// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "screen/present.h"

#include <cstring>

#include "SDL.h"
#include "screen/draw.h"
#include "screen/render.h"
#include "screen/surface.h"

namespace {

constexpr int palette_room = 256;

// What the window shows after an update of the whole screen.
struct Shown {
    bool valid = false;
    ScreenCell cells[SCR_CELLS] = {};
    bool blink_shows_glyph = false;
    int cursor_x = 0, cursor_y = 0;
    int output_w = 0, output_h = 0;
    int palette_size = 0;
    SDL_Color palette[palette_room] = {};
};

struct Presentation {
    // Kept while the surface keeps its size and refilled by every update: a texture made and
    // freed per frame fragments the heap between the small allocations of each pass.
    SDL_Texture *texture = nullptr;
    // A surface over the locked texture's pixels, so the surface converts straight into it.
    SDL_Surface *target = nullptr;
    Uint32 format = 0;
    // The texture holds the whole surface converted with the palette of this version.
    bool filled = false;
    Uint32 palette_version = 0;
    bool repaint = false;
    unsigned long frames = 0;
    Shown shown;
};

Presentation presentation;

// The format SDL gives a texture made from a surface without alpha: the renderer's first plain
// format without alpha, else its first format.
Uint32 texture_format(SDL_Renderer *renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.num_texture_formats == 0)
        return SDL_PIXELFORMAT_RGB888;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        const Uint32 format = info.texture_formats[i];
        if (!SDL_ISPIXELFORMAT_FOURCC(format) && !SDL_ISPIXELFORMAT_ALPHA(format)) return format;
    }
    return info.texture_formats[0];
}

void release_texture() {
    if (presentation.target) SDL_FreeSurface(presentation.target);
    presentation.target = nullptr;
    if (presentation.texture) SDL_DestroyTexture(presentation.texture);
    presentation.texture = nullptr;
    presentation.filled = false;
}

bool texture_fits(const SDL_Surface *surface) {
    int w = 0, h = 0;
    return presentation.texture &&
           SDL_QueryTexture(presentation.texture, nullptr, nullptr, &w, &h) == 0 &&
           w == surface->w && h == surface->h;
}

SDL_Texture *make_texture(SDL_Renderer *renderer, const SDL_Surface *surface) {
    presentation.format = texture_format(renderer);
    presentation.texture = SDL_CreateTexture(renderer, presentation.format,
                                             SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    if (presentation.texture) SDL_SetTextureBlendMode(presentation.texture, SDL_BLENDMODE_NONE);
    return presentation.texture;
}

// Converts rows first <= r < end of the surface into the texture, as SDL converts a surface into
// a new texture; only that band of the texture is locked, so only it is uploaded.
bool fill_rows(SDL_Surface *surface, int first, int end) {
    const int cell_height = surface->h / SCR_ROWS;
    const SDL_Rect band = {0, first * cell_height, surface->w, (end - first) * cell_height};
    void *pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(presentation.texture, &band, &pixels, &pitch) != 0) return false;
    SDL_Surface *&target = presentation.target;
    if (target && target->pitch != pitch) {
        SDL_FreeSurface(target);
        target = nullptr;
    }
    const Uint32 format = presentation.format;
    if (!target)
        target = SDL_CreateRGBSurfaceWithFormatFrom(pixels, surface->w, surface->h,
                                                    SDL_BITSPERPIXEL(format), pitch, format);
    bool filled = false;
    if (target) {
        // Some renderers lock a fresh staging buffer each time. The target starts at the
        // band's first pixel and the blit writes the band's height only.
        target->pixels = pixels;
        SDL_Rect source = band, destination = {0, 0, band.w, band.h};
        filled = SDL_BlitSurface(surface, &source, target, &destination) == 0;
    }
    SDL_UnlockTexture(presentation.texture);
    return filled;
}

Uint32 palette_version(const SDL_Surface *surface) {
    const SDL_Palette *palette = surface->format->palette;
    return palette ? palette->version : 0;
}

// The drawn rows, or all of them where the texture does not hold the rest of the surface.
bool fill_texture(SDL_Surface *surface, ScrRows drawn) {
    const Uint32 version = palette_version(surface);
    if (!presentation.filled || presentation.palette_version != version) drawn = SCR_ALL_ROWS;
    bool filled = true;
    scr_for_each_row_run(drawn, [&](int first, int end) {
        if (filled) filled = fill_rows(surface, first, end);
    });
    presentation.filled = filled;
    presentation.palette_version = version;
    return filled;
}

// Nearest-pixel sampling where the copy is 1:1, so the filter costs nothing and changes no
// pixel; linear wherever the renderer could scale the copy.
void choose_scale_mode(SDL_Renderer *renderer) {
    float scale_x = 1.0f, scale_y = 1.0f;
    SDL_RenderGetScale(renderer, &scale_x, &scale_y);
    const SDL_ScaleMode mode =
        scale_x == 1.0f && scale_y == 1.0f ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode current = SDL_ScaleModeLinear;
    if (SDL_GetTextureScaleMode(presentation.texture, &current) != 0 || current != mode)
        SDL_SetTextureScaleMode(presentation.texture, mode);
}

void record_shown(bool blink_shows_glyph, int output_w, int output_h) {
    Shown &shown = presentation.shown;
    const SDL_Palette *palette = scr_get_surface()->format->palette;
    std::memcpy(shown.cells, scr_get_buffer(), sizeof shown.cells);
    shown.blink_shows_glyph = blink_shows_glyph;
    scr_get_cursor(&shown.cursor_x, &shown.cursor_y);
    shown.output_w = output_w;
    shown.output_h = output_h;
    shown.palette_size = palette ? SDL_min(palette->ncolors, palette_room) : 0;
    if (shown.palette_size > 0)
        std::memcpy(shown.palette, palette->colors, sizeof(SDL_Color) * shown.palette_size);
    shown.valid = true;
}

} // namespace

bool scr_blink_shows_glyph_now() {
    return (SDL_GetTicks() / SCR_BLINK_PERIOD_MS) % 2 == 1;
}

ScrRows scr_rows_to_draw(bool blink_shows_glyph) {
    const Shown &shown = presentation.shown;
    const ScreenCell *cells = scr_get_buffer();
    if (!shown.valid || !cells) return SCR_ALL_ROWS;
    const bool phase_changed = blink_shows_glyph != shown.blink_shows_glyph;
    ScrRows rows = 0;
    for (int row = 0; row < SCR_ROWS; ++row) {
        const ScreenCell *now = cells + row * SCR_COLUMNS;
        bool changed = std::memcmp(now, shown.cells + row * SCR_COLUMNS,
                                   sizeof(ScreenCell) * SCR_COLUMNS) != 0;
        for (int column = 0; !changed && phase_changed && column < SCR_COLUMNS; ++column)
            changed = now[column].attribute & 0x80;
        if (changed) rows |= ScrRows{1} << row;
    }
    return rows;
}

void scr_present_surface(ScrRows drawn, bool whole, bool blink_shows_glyph) {
    SDL_Renderer *renderer = scr_get_renderer();
    SDL_Surface *surface = scr_get_surface();
    // A renderer that was reset may have lost its textures: a repaint starts with a new one.
    if (presentation.repaint || !texture_fits(surface)) release_texture();
    if (!presentation.texture) make_texture(renderer, surface);
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer, &out_w, &out_h);
    SDL_RenderClear(renderer);
    const bool shows_surface = presentation.texture && fill_texture(surface, drawn);
    if (shows_surface) {
        choose_scale_mode(renderer);
        SDL_Rect dst = {(out_w - surface->w) / 2, (out_h - surface->h) / 2, surface->w, surface->h};
        SDL_RenderCopy(renderer, presentation.texture, nullptr, &dst);
    }
    SDL_RenderPresent(renderer);
    ++presentation.frames;
    presentation.repaint = false;
    // A picture that did not reach the window is not taken for what it shows.
    if (whole && shows_surface)
        record_shown(blink_shows_glyph, out_w, out_h);
    else
        presentation.shown.valid = false;
}

void scr_release_presentation() {
    release_texture();
    presentation.shown.valid = false;
    presentation.repaint = false;
}

void scr_request_repaint() {
    presentation.repaint = true;
}

int scr_screen_changed() {
    const Shown &shown = presentation.shown;
    SDL_Surface *surface = scr_get_surface();
    ScreenBuffer buffer = scr_get_buffer();
    if (!surface || !buffer) return 0;
    if (presentation.repaint || !shown.valid) return 1;
    if (std::memcmp(shown.cells, buffer, sizeof shown.cells) != 0) return 1;
    if (scr_any_blinking() && scr_blink_shows_glyph_now() != shown.blink_shows_glyph) return 1;
    int cursor_x = 0, cursor_y = 0;
    scr_get_cursor(&cursor_x, &cursor_y);
    if (cursor_x != shown.cursor_x || cursor_y != shown.cursor_y) return 1;
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(scr_get_renderer(), &out_w, &out_h);
    if (out_w != shown.output_w || out_h != shown.output_h) return 1;
    const SDL_Palette *palette = surface->format->palette;
    const int size = palette ? SDL_min(palette->ncolors, palette_room) : 0;
    return size != shown.palette_size ||
           (size > 0 && std::memcmp(shown.palette, palette->colors, sizeof(SDL_Color) * size) != 0);
}

unsigned long scr_presented_frames() {
    return presentation.frames;
}
