// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "widgets/checkbox.h"

#include <cstdlib>

#include "screen/draw.h"
#include "screen/utf8.h"

namespace {

// A code page value, so it is drawn with scr_draw_cp_string rather than as UTF-8 text like the
// label.
constexpr int bullet_glyph = 7;
// "(", the mark, ")" and the blank before the label.
constexpr int box_width = 4;

CheckBox *as_checkbox(Widget *widget) {
    return static_cast<CheckBox *>(widget);
}

void checkbox_size_calc(Widget *widget) {
    CheckBox *box = as_checkbox(widget);
    // The extra 1 leaves a blank after the label. A five-letter label gives a width of 10, and
    // drawing then ends with 10 - 4 - 5 = 1 blank.
    widget->w = static_cast<unsigned int>(scr_utf8_length(box->label) + box_width + 1);
    widget->h = 1;
}

void checkbox_draw(Widget *widget) {
    CheckBox *box = as_checkbox(widget);
    const bool on = *box->variable != 0;
    // The mark shows when exactly one of "variable is nonzero" and "inverted" holds, so an
    // inverted box is marked while its variable is 0.
    const char mark[] = {static_cast<char>(on != (box->inverted != 0) ? bullet_glyph : ' '), 0};

    // The box keeps the container's background; only the label shows focus and hover.
    SavedColors saved;
    scr_save_colors(&saved);
    scr_set_fg(Color::LightCyan);
    scr_draw_string("(");
    scr_set_fg(Color::White);
    scr_draw_cp_string(mark);
    scr_set_fg(Color::LightCyan);
    scr_draw_string(") ");
    scr_restore_colors(&saved);

    ui_widget_prepare_draw(widget);
    scr_draw_string(box->label);
    ui_draw_blanks(static_cast<int>(widget->w) - box_width - scr_utf8_length(box->label));
}

// Any nonzero value turns to 0, and 0 turns to 1, so a variable that held 5 comes back as 1.
// Inversion plays no part here; it changes only the drawing. The new value is stored before
// "changed" goes out, so handlers already see it, and the box is not touched after the emission.
int checkbox_key_press(Widget *widget, KeyCode key) {
    if (key != Key::Enter && key != Key::Space) return 0;
    CheckBox *box = as_checkbox(widget);
    *box->variable = *box->variable == 0 ? 1 : 0;
    ui_signal_emit(widget, "changed");
    return 1;
}

// The variable belongs to the caller and is left alone.
void checkbox_destroy(Widget *widget) {
    CheckBox *box = as_checkbox(widget);
    std::free(box->label);
    box->label = nullptr;
}

void checkbox_mouse_press(Widget *widget, int, int, KeyCode button) {
    if (button == Key::MouseLeft) checkbox_key_press(widget, Key::Enter);
}

CheckBox *checkbox_create(const char *label, int *variable, int inverted) {
    CheckBox *box = new CheckBox;
    ui_widget_init(box, &ui_checkbox_class);
    box->label = ui_copy_text(label ? label : "");
    // Only the pointer is kept. It must not be null and must outlive the box, because drawing and
    // key presses dereference it unchecked.
    box->variable = variable;
    box->inverted = inverted;
    return box;
}

} // namespace

const WidgetClass ui_checkbox_class = {
    .selectable = ui_selectable_always,
    .size_calc = checkbox_size_calc,
    .draw = checkbox_draw,
    .key_press = checkbox_key_press,
    .destroy = checkbox_destroy,
    .mouse_press = checkbox_mouse_press,
    .layout = nullptr,
    .focus_change = nullptr,
};

CheckBox *ui_checkbox_new(const char *label, int *variable) {
    return checkbox_create(label, variable, 0);
}

// Suits a variable that means the opposite of its label: 0 shows the mark, and the first press
// stores 1 and clears it.
CheckBox *ui_checkbox_new_inverted(const char *label, int *variable) {
    return checkbox_create(label, variable, 1);
}
