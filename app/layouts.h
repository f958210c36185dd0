// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// What the three layout windows share: their rows of a label and a capture input, the clearing
// of duplicate bindings, and their actions.
#pragma once

#include <span>

#include "app/capture_input.h"

struct Window;

// One row of a layout window: its label before padding, and the help text of its input.
struct LayoutRow {
    const char *label;
    const char *help;
};

// Appends the label and the input to the window; the input gets the help text and on_set, if
// any, as its "set" handler with the binding as user data.
void setup_add_capture_row(Window *window, Widget *label, CaptureInput *input, const char *help,
                           SignalHandler on_set);

// Every binding but own that holds value becomes cleared.
void setup_clear_other_bindings(std::span<int> bindings, const int *own, int value, int cleared);

// A layout window's actions: Abort (ESC) left, Select (ENTER) centre, and Accept (F10) right,
// which closes the window and then runs accept.
void setup_set_layout_actions(Window *window, SignalHandler accept);
