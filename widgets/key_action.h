// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// KEY=Label hints on a window's bottom row, pressed by their key or a click.
#pragma once

#include "widgets/widget.h"

struct Window;

struct KeyAction : Widget {
    char *label = nullptr; // own copy: the word after the equals sign
    KeyCode key = 0;
};

extern const WidgetClass ui_key_action_class;

KeyAction *ui_key_action_new(KeyCode key, const char *label);
KeyAction *ui_window_close_action(Window *window);
KeyAction *ui_window_abort_action(Window *window);
KeyAction *ui_window_select_action(Window *window);
