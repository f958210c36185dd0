// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Static text of one or more lines.
#pragma once

#include <vector>

#include "widgets/widget.h"

struct Label : Widget {
    char *text = nullptr;      // own copy, every line feed replaced by a terminator
    std::vector<char *> lines; // the start of each line inside text
    unsigned int width = 0;    // characters of the longest line
    unsigned int line_count = 0;
    int fg = -1; // -1 keeps the container's colour
    int bg = -1;
    int indent = 0; // 1: drawn from one column right of x
};

extern const WidgetClass ui_label_class;

Label *ui_label_new(const char *text);
Label *ui_label_new_indented(const char *text);
void ui_label_set_text(Label *label, const char *text);
void ui_label_set_fg(Label *label, int color);
void ui_label_set_bg(Label *label, int color);
