// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The capture inputs of the mouse and the joystick layout windows.
#pragma once

#include "app/capture_input.h"

// A mouse binding: the mouse KeyCode minus 256; -1 is no button. Its capture is a box that takes
// the next button or wheel turn, wherever the pointer is.
struct MouseInput : CaptureInput {};
// A joystick button number as shown; -1 is no button. Its capture opens the first controller
// only while its box waits.
struct JoystickInput : CaptureInput {
    Window *capture_window = nullptr; // the box of the capture in progress
};

extern const WidgetClass setup_mouse_input_class;
extern const WidgetClass setup_joystick_input_class;

MouseInput *setup_mouse_input_new(int *binding);
JoystickInput *setup_joystick_input_new(int *binding);

// What a joystick capture does with the button pressed for the binding shown: the binding and
// its control's button to save take it, and the control counts as captured; with
// check_duplicates, every other binding shown that holds it becomes no button.
void setup_joystick_take_button(int *binding, int button, int check_duplicates);
