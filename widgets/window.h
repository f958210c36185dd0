// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// A framed, titled box on the desktop: a Table with placement, colours and three action slots.
#pragma once

#include "widgets/table.h"

struct Window;

// The three action slots of a window, on the row above its bottom border.
namespace ActionSlot {
inline constexpr int left = 0, centre = 1, right = 2;
} // namespace ActionSlot

using WindowKeyListener = int (*)(Window *window, KeyCode key, void *user_data);
using WindowMouseListener = int (*)(Window *window, int column, int row, KeyCode button,
                                    void *user_data);

struct Window : Table {
    char *title = nullptr;
    int vert_align = 1;
    int horiz_align = 1;
    int anchor_x = 40;
    int anchor_y = 12;
    Widget *actions[3] = {nullptr, nullptr, nullptr};
    WindowKeyListener key_listener = nullptr;
    void *key_listener_data = nullptr;
    WindowMouseListener mouse_listener = nullptr;
    void *mouse_listener_data = nullptr;
    int window_x = 0;
    int window_y = 0;
    unsigned int window_w = 0;
    unsigned int window_h = 0;
    const char16_t *help_address = nullptr; // held by reference, never freed
    int title_fg = 0;
    int bg_focused = 0;
    int bg_unfocused = 0;
    int fg_focused = 0;
    int fg_unfocused = 0;
    int frame_fg = 0;
    int separator_fg = 0;
    int colored = 0;

    ~Window() override;
};

Window *ui_window_new(const char *title);
Window *ui_window_new_colored(const char *title, int title_fg, int bg_focused, int bg_unfocused,
                              int fg_focused, int fg_unfocused, int frame_fg, int separator_fg);
// The horizontal alignment comes first.
void ui_window_set_position(Window *window, int horiz_align, int vert_align, int anchor_x,
                            int anchor_y);
void ui_window_set_action(Window *window, int slot, Widget *action);
void ui_window_set_key_listener(Window *window, WindowKeyListener listener, void *user_data);
void ui_window_set_mouse_listener(Window *window, WindowMouseListener listener, void *user_data);
void ui_window_set_help_address(Window *window, const char16_t *address);
void ui_window_open_help(Window *window);
void ui_window_close(Window *window);
void ui_window_layout(Window *window);
void ui_window_draw(Window *window);
int ui_window_key_press(Window *window, KeyCode key);
int ui_window_mouse_press(Window *window, KeyCode button);

// Opens an address with the system's default handler; never through a shell command line.
void ui_open_address(const char16_t *address);
