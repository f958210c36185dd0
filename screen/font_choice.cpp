// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <cstdlib>
#include <cstring>

#include "SDL.h"
#include "screen/fonts/fonts.h"
#include "screen/render.h"

// The first string is the name that scr_find_font compares, and so the value TEXTSCREEN_FONT must
// hold.
const Font scr_font_small = {"small", scr_font_small_glyphs, 4, 8};
const Font scr_font_normal = {"normal", scr_font_normal_glyphs, 8, 16};
const Font scr_font_large = {"large", scr_font_large_glyphs, 16, 32};
const Font scr_font_normal_highdpi = {"normal-highdpi", nullptr, 8, 16};

namespace {

// A font missing from this list cannot be found by name.
const Font *const fonts[] = {&scr_font_small, &scr_font_normal, &scr_font_large,
                             &scr_font_normal_highdpi};

constexpr int small_screen_w = 640;
constexpr int small_screen_h = 480;

} // namespace

// Accepts null because getenv returns it for an unset variable. The match is exact, including
// case.
const Font *scr_find_font(const char *name) {
    if (!name) return nullptr;
    for (const Font *font : fonts)
        if (std::strcmp(font->name, name) == 0) return font;
    return nullptr;
}

// A known font name wins over any measurement; an unknown one is ignored. mode_ok is tested before
// the sizes, since a failed query leaves them at 0, which would pick the small font. A 640 x 480
// screen is not small, 640 x 479 is. high_dpi is called only when the answer still depends on it.
const Font *scr_choose_font_for(const char *env_value, int mode_ok, int mode_w, int mode_h,
                                int (*high_dpi)()) {
    if (const Font *forced = scr_find_font(env_value)) return forced;
    if (!mode_ok) return &scr_font_normal_highdpi;
    if (mode_w < small_screen_w || mode_h < small_screen_h) return &scr_font_small;
    if (high_dpi()) return &scr_font_large;
    return &scr_font_normal_highdpi;
}

const Font *scr_choose_font() {
    SDL_DisplayMode mode{};
    int mode_ok = SDL_GetCurrentDisplayMode(0, &mode) == 0;
    return scr_choose_font_for(std::getenv("TEXTSCREEN_FONT"), mode_ok, mode.w, mode.h,
                               scr_screen_is_high_dpi);
}
