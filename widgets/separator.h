// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// A horizontal rule across a window, optionally captioned, or a coloured frame box.
#pragma once

#include "widgets/widget.h"

struct Separator : Widget {
    char *caption = nullptr; // own copy, or none
    int framed = 0;          // 1: a frame box; 0: a plain rule
    int frame_color = 0;
    int frame_extra_width = 0; // columns the box reaches beyond w
    int frame_height = 0;
};

extern const WidgetClass ui_separator_class;

Separator *ui_separator_new(const char *caption);
Separator *ui_separator_new_framed(const char *caption, int extra_width, int height, int color);
void ui_separator_set_caption(Separator *separator, const char *caption);
