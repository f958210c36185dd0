// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "widgets/key_action.h"

#include <cstdlib>

#include "screen/textscreen.h"
#include "widgets/window.h"

namespace {

// Key names are short; the buffer matches the one the help indicator uses.

KeyCode fold_case(KeyCode key) {
    // Only the letters A to Z change: 'Q' is 81 and becomes 81 - 65 + 97 = 113, 'q'. Other codes
    // pass through as they are.
    return key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key;
}

void key_action_size_calc(Widget *widget) {
    auto *action = static_cast<KeyAction *>(widget);
    char name[SCR_KEY_NAME_SIZE];
    // Measured from the same name that the drawing asks for, and in characters, not bytes. A name
    // of three characters with the label "Close" takes 5 + 3 + 3 = 11 columns.
    scr_key_name(action->key, name, sizeof name);
    // A blank before, the equals sign and a blank after.
    widget->w =
        static_cast<unsigned int>(scr_utf8_length(action->label) + scr_utf8_length(name) + 3);
    widget->h = 1;
}

// Writes exactly the columns counted by key_action_size_calc, so a piece added here has to be
// added there too.
void key_action_draw(Widget *widget) {
    auto *action = static_cast<KeyAction *>(widget);
    char name[SCR_KEY_NAME_SIZE];
    scr_key_name(action->key, name, sizeof name);
    int hovered = ui_widget_hovered(widget);
    ui_widget_prepare_draw(widget);
    scr_draw_string(" ");
    scr_set_fg(hovered ? Color::White : Color::LightGreen);
    scr_draw_string(name);
    scr_set_fg(Color::LightCyan);
    scr_draw_string("=");
    scr_set_fg(Color::White);
    scr_draw_string(action->label);
    scr_draw_string(" ");
}

// Letters match in either case. Another key returns 0 so that the caller can offer it elsewhere; a
// matching one counts as consumed even when no handler is connected.
int key_action_key_press(Widget *widget, KeyCode key) {
    if (fold_case(key) != fold_case(static_cast<KeyAction *>(widget)->key)) return 0;
    // The handlers may destroy this action (and its window): nothing of it is used afterwards.
    ui_signal_emit(widget, "pressed");
    return 1;
}

void key_action_destroy(Widget *widget) {
    auto *action = static_cast<KeyAction *>(widget);
    // The label comes from ui_copy_text and is released with free, so a replacement must come from
    // malloc as well, not from new.
    std::free(action->label);
    action->label = nullptr;
}

// A left click replays the action's own key, which always matches, so mouse and keyboard run the
// same "pressed" handlers. Other buttons do nothing.
void key_action_mouse_press(Widget *widget, int, int, KeyCode button) {
    if (button == Key::MouseLeft)
        key_action_key_press(widget, static_cast<KeyAction *>(widget)->key);
}

void close_window(Widget *, void *window) {
    ui_window_close(static_cast<Window *>(window));
}

// Enter goes to the window rather than straight to a widget, so the window's own key handling
// decides who receives it.
void select_in_window(Widget *, void *window) {
    ui_widget_key_press(static_cast<Window *>(window), Key::Enter);
}

// The window is only remembered as the handler's argument: it must still exist when the action is
// pressed, and the caller has to place the returned action itself.
KeyAction *window_action(Window *window, KeyCode key, const char *label, SignalHandler handler) {
    KeyAction *action = ui_key_action_new(key, label);
    ui_signal_connect(action, "pressed", handler, window);
    return action;
}

} // namespace

const WidgetClass ui_key_action_class = {
    .selectable = ui_selectable_always,
    .size_calc = key_action_size_calc,
    .draw = key_action_draw,
    .key_press = key_action_key_press,
    .destroy = key_action_destroy,
    .mouse_press = key_action_mouse_press,
    .layout = nullptr,
    .focus_change = nullptr,
};

KeyAction *ui_key_action_new(KeyCode key, const char *label) {
    auto *action = new KeyAction;
    ui_widget_init(action, &ui_key_action_class);
    action->key = key;
    action->label = ui_copy_text(label ? label : "");
    return action;
}

KeyAction *ui_window_close_action(Window *window) {
    return window_action(window, Key::Escape, "Close", close_window);
}

// Differs from the close action only in its label; key and handler are the same.
KeyAction *ui_window_abort_action(Window *window) {
    return window_action(window, Key::Escape, "Abort", close_window);
}

KeyAction *ui_window_select_action(Window *window) {
    return window_action(window, Key::Enter, "Select", select_in_window);
}
