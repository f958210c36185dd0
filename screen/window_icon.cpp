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

void scr_set_wayland_app_id() {
#ifndef _WIN32
    // SDL 2.26 reads these as environment variables, not as hints, and takes the X11 one for
    // Wayland when only that is set: a user's choice of either stands.
    if (SDL_getenv("SDL_VIDEO_WAYLAND_WMCLASS") || SDL_getenv("SDL_VIDEO_X11_WMCLASS")) return;
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", SCR_DESKTOP_ENTRY_ID, 0);
#endif
}
