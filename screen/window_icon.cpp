// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "SDL.h"
#include "screen/icon.h"

#ifdef _WIN32
#include "SDL_syswm.h"

#include <windows.h>

namespace {

// The .exe's own icon (resource 1) at the sizes Windows asks for: the title bar and the
// taskbar list then show the 16-pixel drawing, not a picture scaled down by Windows. False
// where the program has no such resource (the test programs) or the window is no Win32 one.
bool set_resource_icons(SDL_Window *window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS) return false;
    HINSTANCE program = GetModuleHandleW(nullptr);
    auto load = [&](int width, int height) {
        return static_cast<HICON>(LoadImageW(program, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                             GetSystemMetrics(width), GetSystemMetrics(height),
                                             LR_SHARED));
    };
    HICON small = load(SM_CXSMICON, SM_CYSMICON), big = load(SM_CXICON, SM_CYICON);
    if (!small || !big) return false;
    SendMessageW(info.info.win.window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    SendMessageW(info.info.win.window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    return true;
}

} // namespace
#endif

void scr_set_window_icon(SDL_Window *window) {
#ifdef _WIN32
    if (set_resource_icons(window)) return;
#endif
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
