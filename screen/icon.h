// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The program's picture, drawn from its own fonts: a framed 8 x 4 cell window reading
// "Kyvane Setup" on the navy of its windows. The desktop icons, the Windows icon and the
// window's icon all come from here, so they show the same picture.
#pragma once

#include <cstdint>
#include <vector>

// Cells of the picture, and the pixel sizes at which a font draws it without scaling.
inline constexpr int SCR_ICON_COLUMNS = 8, SCR_ICON_ROWS = 4;

// The picture at size x size pixels, row by row, each pixel 0xAARRGGBB (always opaque). The
// 4 x 8, 8 x 16 and 16 x 32 fonts draw it at 32, 64 and 128 pixels; 256 doubles the 128 one.
// 16 pixels have a drawing of their own (the frame and the initials); every other size is
// averaged down from the next larger drawn size.
std::vector<uint32_t> scr_icon_picture(int size);

// Sets the picture as the icon of the SDL window (opaque type: no SDL header here).
struct SDL_Window;
void scr_set_window_icon(SDL_Window *window);

// The desktop entry's id, which Wayland desktops match to a window's app_id for its icon.
inline constexpr const char *SCR_DESKTOP_ENTRY_ID = "org.kyvane.Setup";
// Sets the Wayland app_id to the desktop entry's id unless the user chose a window class;
// before the video starts. X11's WM_CLASS stays the program file's name.
void scr_set_wayland_app_id();
