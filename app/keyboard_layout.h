// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The keyboard layout window, which binds keys to the ship's controls.
#pragma once

#include "screen/types.h"

struct Widget;

// Ignores both arguments.
void setup_keyboard_layout_menu(Widget *widget, void *user_data);

// The window's keys come from the stored scan codes at its first opening; this makes them
// ready without it.
void setup_load_key_codes();

// F10 of the window, once it has closed: the keys become the scan codes that the save writes.
void setup_keyboard_accept(Widget *widget, void *user_data);

// The key that a stored scan code gives; none for a code beyond the table.
KeyCode setup_key_for_scan_code(int scan_code);
