// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Shared types of the text screen: cells, colours and key codes.
#pragma once

#include <cstdint>

struct ScreenCell {
    uint8_t glyph;     // code page 437 index
    uint8_t attribute; // bits 0-3 foreground, 4-6 background, 7 blink
};
static_assert(sizeof(ScreenCell) == 2);

inline constexpr int SCR_COLUMNS = 80;
inline constexpr int SCR_ROWS = 25;
inline constexpr int SCR_CELLS = SCR_COLUMNS * SCR_ROWS;

// The 80 x 25 cells, row-major: cell (x, y) is buffer[y * 80 + x].
using ScreenBuffer = ScreenCell *;

using TextColor = int;
namespace Color {
inline constexpr TextColor Black = 0, Blue = 1, Green = 2, Cyan = 3, Red = 4, Magenta = 5,
                           Brown = 6, LightGrey = 7, DarkGrey = 8, LightBlue = 9, LightGreen = 10,
                           LightCyan = 11, LightRed = 12, LightMagenta = 13, Yellow = 14,
                           White = 15;
}

// All input arrives as one int: ASCII 1..127, special keys 128..255, mouse 256..270,
// typed code points of 128 and above as code point + 384; 0 a pointer move, -1 no event.
using KeyCode = int;
namespace Key {
inline constexpr KeyCode None = -1, PointerMoved = 0;
inline constexpr KeyCode Tab = 9, Enter = 13, Escape = 27, Space = 32, Backspace = 127;
inline constexpr KeyCode Ctrl = 157, Left = 172, Up = 173, Right = 174, Down = 175, Shift = 182,
                         Alt = 184, CapsLock = 186, F1 = 187, F10 = 196, NumLock = 197,
                         ScrollLock = 198, Home = 199, PageUp = 201, Num5 = 204, End = 207,
                         PageDown = 209, Insert = 210, Delete = 211, F11 = 215, F12 = 216,
                         PrintScreen = 217, Pause = 255;
inline constexpr KeyCode MouseLeft = 256, MouseRight = 257, MouseMiddle = 258, WheelUp = 259,
                         WheelDown = 260;
inline constexpr KeyCode FirstMouse = 256, LastMouse = 270;
// Typed characters of code point 128 and above are delivered shifted by this much.
inline constexpr KeyCode UnicodeBase = 384;
} // namespace Key
