// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The capture widgets of the layout windows: each shows one binding and, when chosen, opens a
// box that takes the next key or button as the new binding. The three kinds share one base
// for their size, drawing and clearing rules; a kind adds its names and its capture.
#pragma once

#include <cstddef>

#include "app/menu.h"
#include "widgets/widget.h"

struct Window;

struct CaptureInput;

// What tells the three kinds apart.
struct CaptureKind {
    unsigned int width; // columns the binding takes; a longer name is drawn whole
    int cleared;        // the binding that BACKSP and DEL leave: no key or no button
    // The shown name of a binding, "(none)" when nothing is bound.
    void (*name)(int binding, char *buffer, std::size_t size);
    // Opens the box that waits for the new binding.
    void (*capture)(CaptureInput *input);
};

struct CaptureInput : Widget {
    const CaptureKind *kind = nullptr;
    int *variable = nullptr;  // the binding shown and edited
    int check_duplicates = 0; // 1 when no Shift key was held as the capture started
};

// The class operations the kinds share, in the order of their slots.
void setup_capture_size_calc(Widget *widget);
void setup_capture_draw(Widget *widget);
int setup_capture_key_press(Widget *widget, KeyCode key);
void setup_capture_destroy(Widget *widget);
void setup_capture_mouse_press(Widget *widget, int column, int row, KeyCode button);

// The class table of every kind; each kind has its own copy, since the table is its type.
constexpr WidgetClass setup_capture_class() {
    return {
        .selectable = ui_selectable_always,
        .size_calc = setup_capture_size_calc,
        .draw = setup_capture_draw,
        .key_press = setup_capture_key_press,
        .destroy = setup_capture_destroy,
        .mouse_press = setup_capture_mouse_press,
        .layout = nullptr,
        .focus_change = nullptr,
    };
}

void setup_capture_init(CaptureInput *input, const WidgetClass *widget_class,
                        const CaptureKind *kind, int *variable);

// A new input of one kind, bound to its binding.
template <typename Input>
Input *setup_capture_new(const WidgetClass *widget_class, const CaptureKind *kind, int *variable) {
    auto *input = new Input;
    setup_capture_init(input, widget_class, kind, variable);
    return input;
}

// The start of every capture: Shift held now lets duplicates stand.
void setup_capture_note_shift(CaptureInput *input);

// The window that holds the input; it stays drawn as focused beneath the capture box.
Window *setup_capture_owner(CaptureInput *input);

// Places a capture box, puts its Abort (ESC) action in the centre slot and keeps the window of
// the input drawn as focused beneath it.
void setup_finish_capture_box(Window *box, Placement placement, CaptureInput *input);
