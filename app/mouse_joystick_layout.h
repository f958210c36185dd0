// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The mouse and joystick layout windows, which bind buttons to the ship's controls.
#pragma once

struct Widget;

// Both ignore their arguments.
void setup_mouse_layout_menu(Widget *widget, void *user_data);
void setup_joystick_layout_menu(Widget *widget, void *user_data);

// What F10 of each window checks: the message of its error box, or none when the bindings pass.
const char *setup_mouse_buttons_fault();
const char *setup_joystick_buttons_fault();

// F10 of each window, once it has closed: the check, and the layout accepted or not.
void setup_mouse_accept(Widget *widget, void *user_data);
void setup_joystick_accept(Widget *widget, void *user_data);

// What the joystick window does as it opens: a control never captured in this run saves the
// button that it shows.
void setup_joystick_fill_in();
