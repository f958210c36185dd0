// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "widgets/conditional.h"

#include "widgets/spacer.h"

namespace {

ConditionalWidget *as_conditional(Widget *widget) {
    return static_cast<ConditionalWidget *>(widget);
}

// Not stored: the variable decides at every call, so a change shows at the next redraw.
bool shown(Widget *widget) {
    ConditionalWidget *conditional = as_conditional(widget);
    return *conditional->variable == conditional->value;
}

Widget *child_of(Widget *widget) {
    return as_conditional(widget)->child;
}

int conditional_selectable(Widget *widget) {
    return shown(widget) ? ui_widget_selectable(child_of(widget)) : 0;
}

void conditional_size_calc(Widget *widget) {
    if (!shown(widget)) {
        widget->w = 0;
        widget->h = 0;
        return;
    }
    Widget *child = child_of(widget);
    ui_widget_size_calc(child);
    widget->w = child->w;
    widget->h = child->h;
}

void conditional_draw(Widget *widget) {
    if (shown(widget)) ui_widget_draw(child_of(widget));
}

int conditional_key_press(Widget *widget, KeyCode key) {
    return shown(widget) ? ui_widget_key_press(child_of(widget), key) : 0;
}

void conditional_destroy(Widget *widget) {
    ui_widget_destroy(child_of(widget));
    as_conditional(widget)->child = nullptr;
}

void conditional_mouse_press(Widget *widget, int column, int row, KeyCode button) {
    if (shown(widget)) ui_widget_mouse_press(child_of(widget), column, row, button);
}

// The child keeps its natural size; it is not stretched to the wrapper's cell.
void conditional_layout(Widget *widget) {
    if (!shown(widget)) return;
    Widget *child = child_of(widget);
    child->x = widget->x;
    child->y = widget->y;
    ui_widget_layout(child);
}

// A hidden child still loses the focus, so that it neither stays highlighted for when it
// shows again nor keeps an edit open behind the wrapper.
void conditional_focus_change(Widget *widget, int focused) {
    if (shown(widget) || focused == 0) ui_widget_set_focus(child_of(widget), focused);
}

} // namespace

const WidgetClass ui_conditional_class = {
    .selectable = conditional_selectable,
    .size_calc = conditional_size_calc,
    .draw = conditional_draw,
    .key_press = conditional_key_press,
    .destroy = conditional_destroy,
    .mouse_press = conditional_mouse_press,
    .layout = conditional_layout,
    .focus_change = conditional_focus_change,
};

ConditionalWidget *ui_conditional_new(int *variable, int value, Widget *child) {
    ConditionalWidget *conditional = new ConditionalWidget;
    ui_widget_init(conditional, &ui_conditional_class);
    conditional->variable = variable;
    conditional->value = value;
    conditional->child = child;
    child->parent = conditional;
    return conditional;
}

Widget *ui_widget_or_spacer(int keep, Widget *widget) {
    if (keep != 0) return widget;
    ui_widget_destroy(widget);
    return ui_spacer_new(0, 0);
}
