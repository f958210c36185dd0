// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The keyboard layout window, which binds keys to the ship's controls.
#pragma once

struct Widget;

// Ignores both arguments.
void setup_keyboard_layout_menu(Widget *widget, void *user_data);
