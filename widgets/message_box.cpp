// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "widgets/message_box.h"

#include <cstdarg>

#include "screen/strings.h"
#include "widgets/key_action.h"
#include "widgets/label.h"
#include "widgets/window.h"

namespace {

// Room for 255 characters of message; a longer one is cut.
constexpr size_t message_size = 256;

// The text becomes the only content and ESC=Close moves to the centre slot.
Window *message_box_fill(Window *window, const char *text) {
    ui_table_add(window, ui_label_new(text));
    ui_window_set_action(window, ActionSlot::left, nullptr);
    ui_window_set_action(window, ActionSlot::centre, ui_window_close_action(window));
    ui_window_set_action(window, ActionSlot::right, nullptr);
    return window;
}

} // namespace

Window *ui_message_box(const char *title, const char *format, ...) {
    char text[message_size];
    va_list args;
    va_start(args, format);
    scr_vformat(text, sizeof text, format, args);
    va_end(args);
    return message_box_fill(ui_window_new(title), text);
}

Window *ui_message_box_colored(const char *title, const char *format, int title_fg, int bg_focused,
                               int bg_unfocused, int fg_focused, int fg_unfocused, int frame_fg,
                               int separator_fg, ...) {
    char text[message_size];
    va_list args;
    va_start(args, separator_fg);
    scr_vformat(text, sizeof text, format, args);
    va_end(args);
    return message_box_fill(ui_window_new_colored(title, title_fg, bg_focused, bg_unfocused,
                                                  fg_focused, fg_unfocused, frame_fg, separator_fg),
                            text);
}
