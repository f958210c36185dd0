// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Toggles a bound int between 0 and 1.
#pragma once

#include "widgets/widget.h"

struct CheckBox : Widget {
    char *label = nullptr;   // own heap copy
    int *variable = nullptr; // 0 is off, anything else on
    int inverted = 0;        // 1: the mark shows while the variable is off
};

extern const WidgetClass ui_checkbox_class;

CheckBox *ui_checkbox_new(const char *label, int *variable);
// On while the variable is 0.
CheckBox *ui_checkbox_new_inverted(const char *label, int *variable);
