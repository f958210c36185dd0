// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "app/button_inputs.h"

#include <iterator>

#include "SDL.h"
#include "app/config.h"
#include "app/layouts.h"
#include "screen/controller.h"
#include "screen/textscreen.h"
#include "widgets/toolkit.h"

namespace {

constexpr const char *capture_text = "     Click the new Button      ";
constexpr Placement capture_placement = {39, 10};
constexpr const char *mouse_names[] = {"LEFT BUTTON", "RIGHT BUTTON", "MID BUTTON"};

// Counted from 1 as the user sees them; wide, so that a stored INT_MAX still has a successor.
void numbered_button(int binding, char *buffer, std::size_t size) {
    if (binding < 0)
        scr_copy_string(buffer, "(none)", size);
    else
        scr_format(buffer, size, "BUTTON %lld", static_cast<long long>(binding) + 1);
}

void mouse_button_name(int binding, char *buffer, std::size_t size) {
    if (binding >= 0 && binding < static_cast<int>(std::size(mouse_names)))
        scr_copy_string(buffer, mouse_names[binding], size);
    else
        numbered_button(binding, buffer, size);
}

// Any button or wheel turn anywhere, a click on the box's own Abort included; only ESC aborts.
int mouse_capture_listener(Window *box, int, int, KeyCode button, void *data) {
    auto *input = static_cast<MouseInput *>(data);
    *input->variable = button - Key::FirstMouse;
    if (input->check_duplicates == 1) ui_signal_emit(input, "set");
    ui_window_close(box);
    return 1;
}

void mouse_capture(CaptureInput *input) {
    auto *mouse_input = static_cast<MouseInput *>(input);
    setup_capture_note_shift(mouse_input);
    Window *box = ui_message_box(nullptr, "%s", capture_text);
    ui_window_set_mouse_listener(box, mouse_capture_listener, mouse_input);
    setup_finish_capture_box(box, capture_placement, mouse_input);
}

// The controller that the capture opened (device index 0), while its box is open.
SDL_JoystickID capture_joystick = -1;

// Sees every event before translation; all but button presses go on, so ESC still aborts.
// The controllers that navigate are open too; only the capture's own one is captured.
int joystick_event_hook(SDL_Event *event, void *data) {
    if (event->type != SDL_JOYBUTTONDOWN || event->jbutton.which != capture_joystick) return 0;
    auto *input = static_cast<JoystickInput *>(data);
    setup_joystick_take_button(input->variable, event->jbutton.button, input->check_duplicates);
    ui_window_close(input->capture_window);
    return 1;
}

// However the box closes: after a button, by ESC or by a click on Abort.
void joystick_capture_closed(Widget *, void *joystick) {
    SDL_JoystickClose(static_cast<SDL_Joystick *>(joystick));
    capture_joystick = -1;
    scr_set_event_hook(nullptr, nullptr);
    SDL_JoystickEventState(SDL_IGNORE);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    scr_controller_capture_ended();
}

void no_controller_box(Window *layout_window) {
    setup_error_box(nullptr, "Please connect a controller first!");
    ui_widget_set_focus(layout_window, 1);
}

void joystick_capture(CaptureInput *capture_input) {
    auto *input = static_cast<JoystickInput *>(capture_input);
    setup_capture_note_shift(input);
    if (SDL_Init(SDL_INIT_JOYSTICK) < 0) return;
    SDL_Joystick *joystick = SDL_JoystickOpen(SCR_CAPTURE_DEVICE);
    if (!joystick) {
        // Started for nothing: every attempt without a controller would hold it once more.
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        no_controller_box(setup_capture_owner(input));
        return;
    }
    Window *box = ui_message_box(nullptr, "%s", capture_text);
    capture_joystick = SDL_JoystickInstanceID(joystick);
    scr_set_event_hook(joystick_event_hook, input);
    ui_signal_connect(box, "closed", joystick_capture_closed, joystick);
    input->capture_window = box;
    SDL_JoystickEventState(SDL_ENABLE);
    scr_controller_capture_started();
    setup_finish_capture_box(box, capture_placement, input);
}

constexpr CaptureKind mouse_kind = {
    .width = 10, .cleared = -1, .name = mouse_button_name, .capture = mouse_capture};
constexpr CaptureKind joystick_kind = {
    .width = 10, .cleared = -1, .name = numbered_button, .capture = joystick_capture};

} // namespace

void setup_joystick_take_button(int *binding, int button, int check_duplicates) {
    SetupConfig &c = setup_config;
    if (check_duplicates == 1) setup_clear_other_bindings(c.joystick_buttons, binding, button, -1);
    *binding = button;
    // A cleared duplicate keeps its button to save; only a capture changes one.
    const auto control = binding - c.joystick_buttons;
    c.joystick_save_buttons[control] = button;
    c.joystick_captured[control] = 1;
}

const WidgetClass setup_mouse_input_class = setup_capture_class();

const WidgetClass setup_joystick_input_class = setup_capture_class();

MouseInput *setup_mouse_input_new(int *binding) {
    return setup_capture_new<MouseInput>(&setup_mouse_input_class, &mouse_kind, binding);
}

JoystickInput *setup_joystick_input_new(int *binding) {
    return setup_capture_new<JoystickInput>(&setup_joystick_input_class, &joystick_kind, binding);
}
