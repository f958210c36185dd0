// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "SDL.h"
#include "screen/icon.h"

void scr_set_window_icon(SDL_Window *window) {
    // Docks and task switchers scale it down themselves; 128 is the largest drawn size.
    constexpr int size = 128;
    std::vector<uint32_t> pixels = scr_icon_picture(size);
    SDL_Surface *icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size, size, 32, size * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}
