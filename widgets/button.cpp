// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "widgets/button.h"

#include <cstdlib>

#include "screen/draw.h"
#include "screen/utf8.h"

namespace {

void button_size_calc(Widget *widget) {
    Button *button = static_cast<Button *>(widget);
    // Counted in characters, not bytes, so an accented letter in UTF-8 takes one cell.
    button->w = static_cast<unsigned int>(scr_utf8_length(button->label));
    button->h = 1;
}

void button_draw(Widget *widget) {
    Button *button = static_cast<Button *>(widget);
    ui_widget_prepare_draw(button);
    scr_draw_string(button->label);
    // A layout may make the button wider than its label; the blanks fill the remaining cells.
    ui_draw_blanks(static_cast<int>(button->w) - scr_utf8_length(button->label));
}

int button_key_press(Widget *widget, KeyCode key) {
    // Returning 0 reports the key as not consumed.
    if (key != Key::Enter) return 0;
    // A handler may destroy the button; nothing of it is read after the emission.
    ui_signal_emit(widget, "pressed");
    return 1;
}

void button_mouse_press(Widget *widget, int, int, KeyCode button) {
    if (button == Key::MouseLeft) button_key_press(widget, Key::Enter);
}

void button_destroy(Widget *widget) {
    // Frees the label only, not the Button record. The label must therefore always come from
    // malloc or its kin.
    std::free(static_cast<Button *>(widget)->label);
}

} // namespace

const WidgetClass ui_button_class = {
    .selectable = ui_selectable_always,
    .size_calc = button_size_calc,
    .draw = button_draw,
    .key_press = button_key_press,
    .destroy = button_destroy,
    .mouse_press = button_mouse_press,
    .layout = nullptr,
    .focus_change = nullptr,
};

Button *ui_button_new(const char *label) {
    Button *button = new Button;
    ui_widget_init(button, &ui_button_class);
    // A null label becomes an empty string, so sizing and drawing need no null check.
    button->label = ui_copy_text(label ? label : "");
    return button;
}

Button *ui_button_new_with_handler(const char *label, SignalHandler handler, void *user_data) {
    Button *button = ui_button_new(label);
    ui_signal_connect(button, "pressed", handler, user_data);
    return button;
}

// The width stays as it was until button_size_calc runs again; a draw before that still pads to
// the old width.
void ui_button_set_label(Button *button, const char *label) {
    ui_replace_text(&button->label, label ? label : "");
}
