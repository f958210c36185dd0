// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "widgets/window.h"

#include "screen/input.h"

namespace {

// Windows take the whole mouse block, one code beyond the last button the screen delivers.
constexpr KeyCode last_mouse_code = 271;

int contains_cell(const Widget *widget, int column, int row) {
    return column >= widget->x && column < widget->x + static_cast<int>(widget->w) &&
           row >= widget->y && row < widget->y + static_cast<int>(widget->h);
}

} // namespace

int ui_window_key_press(Window *window, KeyCode key) {
    if (key >= Key::FirstMouse && key <= last_mouse_code) return ui_window_mouse_press(window, key);
    if (window->key_listener && window->key_listener(window, key, window->key_listener_data))
        return 1;
    if (ui_widget_key_press(window, key)) return 1;
    for (Widget *action : window->actions)
        if (action && ui_widget_key_press(action, key)) return 1;
    return 0;
}

int ui_window_mouse_press(Window *window, KeyCode button) {
    ui_window_layout(window);
    int column = 0, row = 0;
    scr_get_mouse_cell(&column, &row);
    if (window->mouse_listener &&
        window->mouse_listener(window, column, row, button, window->mouse_listener_data))
        return 1;
    if (contains_cell(window, column, row)) {
        ui_widget_mouse_press(window, column, row, button);
        return 1;
    }
    for (Widget *&slot : window->actions) {
        if (!slot || !contains_cell(slot, column, row)) continue;
        // Losing and regaining the focus makes a field being edited commit before the action.
        const int focused = window->focused;
        ui_widget_set_focus(window, 0);
        ui_widget_set_focus(window, focused);
        // A "changed" handler of that commit may have replaced the action in this slot.
        if (slot) ui_widget_mouse_press(slot, column, row, button);
        return 1;
    }
    return 0;
}
