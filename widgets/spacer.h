// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// A fixed empty rectangle.
#pragma once

#include "widgets/widget.h"

struct Spacer : Widget {
    int width = 0;
    int height = 0;
};

extern const WidgetClass ui_spacer_class;

Spacer *ui_spacer_new(int width, int height);
