// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// A selectable line of text that emits "pressed".
#pragma once

#include "widgets/widget.h"

struct Button : Widget {
    char *label = nullptr; // own copy
};

extern const WidgetClass ui_button_class;

Button *ui_button_new(const char *label);
Button *ui_button_new_with_handler(const char *label, SignalHandler handler, void *user_data);
void ui_button_set_label(Button *button, const char *label);
