// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Shows its child only while an int variable holds a given value.
#pragma once

#include "widgets/widget.h"

struct ConditionalWidget : Widget {
    int *variable = nullptr; // tested anew by every operation
    int value = 0;           // the child is shown while the variable equals this
    Widget *child = nullptr; // owned
};

extern const WidgetClass ui_conditional_class;

ConditionalWidget *ui_conditional_new(int *variable, int value, Widget *child);
// The widget when keep is non-zero; otherwise it is destroyed and an empty Spacer comes back.
Widget *ui_widget_or_spacer(int keep, Widget *widget);
