// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Pushes SDL input events at the screen's window, as a user would produce them.
#pragma once

#include "SDL.h"

namespace events {

// Key down with the scancode and the symbol a US layout gives it; mod as SDL_Keymod.
void key_down(SDL_Scancode scancode, SDL_Keycode symbol, Uint16 mod = KMOD_NONE);
// Key down with the US layout's symbol for the scancode.
void key(SDL_Scancode scancode, Uint16 mod = KMOD_NONE);
void key_up(SDL_Scancode scancode);
void text(const char *utf8);
// Moves the real pointer (so SDL_GetMouseState sees it) and pushes the motion event.
void mouse_move(int x, int y);
// Moves the pointer to the centre of screen cell (column, row) of the nominal picture.
void mouse_move_to_cell(int column, int row);
void mouse_button(Uint8 button, int x, int y);
void mouse_click_cell(int column, int row, Uint8 button = SDL_BUTTON_LEFT);
void wheel(int y);
void quit();
// Drops every pending event.
void flush();

} // namespace events
