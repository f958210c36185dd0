// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "app/layouts.h"

#include "widgets/toolkit.h"

void setup_add_capture_row(Window *window, Widget *label, CaptureInput *input, const char *help,
                           SignalHandler on_set) {
    ui_table_add(window, label);
    ui_table_add(window, input);
    // The binding's address tells the handler which row changed, so one handler can serve every
    // row.
    if (on_set) ui_signal_connect(input, "set", on_set, input->variable);
    if (help) ui_widget_set_help_text(input, help);
}

// The binding to keep is told apart by its address, since its value equals the one being cleared.
// With bindings 5, 7, 5, own at the first and cleared 0, the result is 5, 7, 0.
void setup_clear_other_bindings(std::span<int> bindings, const int *own, int value, int cleared) {
    for (int &binding : bindings)
        if (&binding != own && binding == value) binding = cleared;
}

void setup_set_layout_actions(Window *window, SignalHandler accept) {
    KeyAction *accept_action = ui_key_action_new(Key::F10, "Accept");
    ui_widget_set_help_text(accept_action, " Press F10 to Accept");
    // The window is gone before the check runs, so an error box opens on what lies beneath.
    ui_signal_connect(accept_action, "pressed", setup_close_window, window);
    // The accept handler gets null and not the window, which has been told to close by then; it
    // must take what it needs from elsewhere.
    ui_signal_connect(accept_action, "pressed", accept, nullptr);
    KeyAction *select = ui_key_action_new(Key::Enter, "Select");
    ui_widget_set_help_text(select, " Press ENTER to Select");
    // Select stores nothing itself: it hands the window an ENTER key press.
    ui_signal_connect(select, "pressed", setup_feed_enter, window);
    ui_window_set_action(window, ActionSlot::left, setup_new_abort_action(window));
    ui_window_set_action(window, ActionSlot::centre, select);
    ui_window_set_action(window, ActionSlot::right, accept_action);
}
