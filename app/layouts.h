// The keyboard, mouse and joystick layout windows and their capture widgets.
#pragma once

#include "app/capture_input.h"

union SDL_Event;

// The KeyCode of each PC keyboard scan code (set 1) 0..127; 0 where a scan code has none.
inline constexpr int SETUP_SCAN_CODES = 128;
extern const KeyCode setup_scan_code_keys[SETUP_SCAN_CODES];

// A working KeyCode; 0 is no key.
struct KeyInput : CaptureInput {};
// A mouse binding: the mouse KeyCode minus 256; -1 is no button.
struct MouseInput : CaptureInput {};
// A joystick button number as shown; -1 is no button.
struct JoystickInput : CaptureInput {
    Window *capture_window = nullptr; // the box of the capture in progress
};

extern const WidgetClass setup_key_input_class;
extern const WidgetClass setup_mouse_input_class;
extern const WidgetClass setup_joystick_input_class;

KeyInput *setup_key_input_new(int *binding);
MouseInput *setup_mouse_input_new(int *binding);
JoystickInput *setup_joystick_input_new(int *binding);

// Keyboard capture: a box that takes the next key in raw mode.
void setup_key_capture_start(KeyInput *input);
int setup_key_capture_listener(Window *box, KeyCode key, void *input);
void setup_key_capture_closed(Widget *box, void *user_data);

// Mouse capture: a box that takes the next button or wheel turn, wherever the pointer is.
void setup_mouse_capture_start(MouseInput *input);
int setup_mouse_capture_listener(Window *box, int column, int row, KeyCode button, void *input);

// Joystick capture: the first controller, opened only while its box waits.
void setup_joystick_capture_start(JoystickInput *input);
int setup_joystick_event_hook(SDL_Event *event, void *input);
void setup_joystick_capture_closed(Widget *box, void *joystick);
void setup_no_controller_box(Window *layout_window);

// The keyboard window.
void setup_add_key_row(Window *window, const char *label, int *binding);
void setup_clear_duplicate_keys(Widget *input, void *binding);
void setup_keyboard_accept(Widget *widget, void *user_data);

// The mouse and joystick windows.
void setup_add_mouse_row(Window *window, const char *label, int *binding);
void setup_clear_duplicate_buttons(Widget *input, void *binding);
void setup_mouse_accept(Widget *widget, void *user_data);
void setup_add_joystick_row(Window *window, const char *label, int *binding);
void setup_joystick_accept(Widget *widget, void *user_data);
