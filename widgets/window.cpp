// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "widgets/window.h"

#include <cstdlib>

#include "widgets/desktop.h"
#include "widgets/key_action.h"
#include "widgets/separator.h"

namespace {

Window *window_create(const char *title) {
    auto *window = new Window;
    ui_table_init(window, 1);
    window->title = ui_copy_text(title);
    return window;
}

// The steps after the colours are known: the window reaches the desktop focused, with the
// caption-less rule under its title and the default actions.
Window *window_open(Window *window) {
    ui_table_add(window, ui_separator_new(nullptr));
    ui_desktop_add_window(window);
    ui_window_set_action(window, ActionSlot::left, ui_window_close_action(window));
    ui_window_set_action(window, ActionSlot::right, ui_window_select_action(window));
    return window;
}

} // namespace

Window *ui_window_new(const char *title) {
    return window_open(window_create(title));
}

Window *ui_window_new_colored(const char *title, int title_fg, int bg_focused, int bg_unfocused,
                              int fg_focused, int fg_unfocused, int frame_fg, int separator_fg) {
    Window *window = window_create(title);
    window->title_fg = title_fg;
    window->bg_focused = bg_focused;
    window->bg_unfocused = bg_unfocused;
    window->fg_focused = fg_focused;
    window->fg_unfocused = fg_unfocused;
    window->frame_fg = frame_fg;
    window->separator_fg = separator_fg;
    window->colored = 1;
    return window_open(window);
}

void ui_window_set_position(Window *window, int horiz_align, int vert_align, int anchor_x,
                            int anchor_y) {
    window->horiz_align = horiz_align;
    window->vert_align = vert_align;
    window->anchor_x = anchor_x;
    window->anchor_y = anchor_y;
}

void ui_window_set_action(Window *window, int slot, Widget *action) {
    if (slot < ActionSlot::left || slot > ActionSlot::right) return;
    if (window->actions[slot]) ui_widget_destroy(window->actions[slot]);
    window->actions[slot] = action;
    if (action) action->parent = window;
}

void ui_window_set_key_listener(Window *window, WindowKeyListener listener, void *user_data) {
    window->key_listener = listener;
    window->key_listener_data = user_data;
}

void ui_window_set_mouse_listener(Window *window, WindowMouseListener listener, void *user_data) {
    window->mouse_listener = listener;
    window->mouse_listener_data = user_data;
}

void ui_window_set_help_address(Window *window, const char16_t *address) {
    window->help_address = address;
}

void ui_window_open_help(Window *window) {
    if (window->help_address) ui_open_address(window->help_address);
}

void ui_window_close(Window *window) {
    // Handlers see the window complete and still on the desktop.
    ui_signal_emit(window, "closed");
    ui_desktop_remove_window(window);
    ui_widget_destroy(window);
}

// Here rather than in ui_window_close, so that a window freed on any route releases them.
Window::~Window() {
    std::free(title);
    for (Widget *action : actions)
        if (action) ui_widget_destroy(action);
}
