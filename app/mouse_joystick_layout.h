// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The mouse and joystick layout windows, which bind buttons to the ship's controls.
#pragma once

struct Widget;

// Both ignore their arguments.
void setup_mouse_layout_menu(Widget *widget, void *user_data);
void setup_joystick_layout_menu(Widget *widget, void *user_data);
