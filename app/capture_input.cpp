// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "app/capture_input.h"

#include "screen/textscreen.h"
#include "widgets/toolkit.h"

namespace {

// Draws a binding by name and starts its capture on ENTER or a left click, with the name, width
// and capture supplied by the input's kind. The mouse and joystick captures call back here:
// setup_capture_note_shift first, setup_finish_capture_box once their box is open.
constexpr std::size_t name_size = 20;

CaptureInput *as_input(Widget *widget) {
    return static_cast<CaptureInput *>(widget);
}

} // namespace

void setup_capture_size_calc(Widget *widget) {
    widget->w = as_input(widget)->kind->width;
    widget->h = 1;
}

void setup_capture_draw(Widget *widget) {
    CaptureInput *input = as_input(widget);
    scr_set_fg(Color::LightCyan);
    ui_widget_prepare_draw(widget);
    // The longest numbered button, "BUTTON 2147483648", takes 18 bytes with its terminator.
    char name[name_size];
    input->kind->name(*input->variable, name, sizeof name);
    scr_draw_string(name);
    // Counted in characters, not bytes: "BUTTON 3" fills 8 columns of 10, so 2 blanks wipe the
    // rest. A name wider than the column makes the count negative.
    ui_draw_blanks(static_cast<int>(input->kind->width) - scr_utf8_length(name));
}

// BACKSP and DEL clear the binding and travel on: the window's actions may still see them.
int setup_capture_key_press(Widget *widget, KeyCode key) {
    CaptureInput *input = as_input(widget);
    if (key == Key::Enter) {
        input->kind->capture(input);
        return 1;
    }
    if (key == Key::Backspace || key == Key::Delete) *input->variable = input->kind->cleared;
    return 0;
}

// The binding belongs to the configuration; the input owns nothing.
void setup_capture_destroy(Widget *) {}

void setup_capture_mouse_press(Widget *widget, int, int, KeyCode button) {
    if (button == Key::MouseLeft) as_input(widget)->kind->capture(as_input(widget));
}

void setup_capture_init(CaptureInput *input, const WidgetClass *widget_class,
                        const CaptureKind *kind, int *variable) {
    ui_widget_init(input, widget_class);
    input->kind = kind;
    input->variable = variable;
    input->check_duplicates = 0;
}

void setup_capture_note_shift(CaptureInput *input) {
    input->check_duplicates = scr_modifier_held(SCR_MOD_SHIFT) ? 0 : 1;
}

// Climbs the parents to the topmost widget. The cast holds only if that is a Window, so the input
// must already sit in one.
Window *setup_capture_owner(CaptureInput *input) {
    Widget *root = input;
    while (root->parent)
        root = root->parent;
    return static_cast<Window *>(root);
}

void setup_finish_capture_box(Window *box, Placement placement, CaptureInput *input) {
    setup_place(box, placement);
    KeyAction *abort = setup_new_abort_action(box);
    ui_widget_set_focus(setup_capture_owner(input), 1);
    ui_window_set_action(box, ActionSlot::centre, abort);
}
