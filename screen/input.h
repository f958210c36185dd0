// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Translation of the SDL event queue into KeyCodes, key names, the pointer cell and the wait.
#pragma once

#include <cstddef>

#include "screen/types.h"

union SDL_Event;

enum InputMode : int { SCR_INPUT_NORMAL = 0, SCR_INPUT_RAW = 1, SCR_INPUT_TEXT = 2 };
enum KeyModifier : int { SCR_MOD_SHIFT = 0, SCR_MOD_CTRL = 1, SCR_MOD_ALT = 2 };

// Sees every raw event before translation; non-zero consumes it.
using EventHook = int (*)(SDL_Event *event, void *user_data);

KeyCode scr_get_key();
// Back to the start state (normal mode with text input off, no hook, pointer cell 0, 0);
// scr_init calls it once the video subsystem runs.
void scr_reset_input();
void scr_set_event_hook(EventHook hook, void *user_data);
// Offers the event to the installed hook; 1 when the hook consumed it.
int scr_run_event_hook(SDL_Event *event);
void scr_set_input_mode(InputMode mode);
InputMode scr_get_input_mode();
int scr_modifier_held(int which);
void scr_get_mouse_cell(int *x, int *y);
// 1 when the pointer is over another cell than last reported, remembering the new cell.
int scr_mouse_cell_changed();
// Room for any key name the drawers show, terminator included.
inline constexpr size_t SCR_KEY_NAME_SIZE = 10;
void scr_key_name(KeyCode key, char *buffer, size_t size);
// The untranslated name: SDL's for the key's scancode when short and drawable, else the table's.
const char *scr_lookup_key_name(KeyCode key);
// The built-in name of the key, whatever the keyboard layout; none for a key without one.
const char *scr_key_table_name(KeyCode key);
// Whether name, without regard to case, is the built-in name of the key or SDL's name of a
// scancode that gives it (as a window on some layout shows it: "PAGEUP" for PGUP).
bool scr_key_has_name(KeyCode key, const char *name);
// The scancode table covers SDL scancodes 0 .. SCR_SCANCODE_KEYS - 1.
inline constexpr int SCR_SCANCODE_KEYS = 104;
// Scancode table, with the Ctrl, Shift and Alt rule for 224..230; 0 for anything else.
KeyCode scr_scancode_to_key(int scancode);
// Normal-mode translation: layout symbol for printable positions, position otherwise.
KeyCode scr_translate_key(int scancode, int symbol);
void scr_sleep(int milliseconds);
void scr_set_window_title(const char *title);
