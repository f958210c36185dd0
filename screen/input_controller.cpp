// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <algorithm>
#include <vector>

#include "SDL.h"
#include "screen/controller.h"

namespace {

// A stick counts as pushed past half its travel and as back only under 30 %, so that a worn
// stick resting near the middle neither moves nor flickers.
constexpr int stick_on = 16384, stick_off = 9830;
// Repeat sources beyond the D-pad's button numbers.
constexpr int source_stick_x = SDL_CONTROLLER_BUTTON_MAX, source_stick_y = source_stick_x + 1;

struct Pad {
    SDL_GameController *controller = nullptr;
    SDL_JoystickID id = -1;
    Uint32 held = 0; // buttons down, as the events so far tell
    int x = 0;       // the left stick's state: -1, 0 or 1 on each axis
    int y = 0;
};

struct Controllers {
    bool tried = false;
    bool running = false;
    bool capturing = false;
    bool waiting_release = false;
    std::vector<Pad> pads;
    DirectionRepeat repeat;
};

Controllers controllers;

Pad *find_pad(SDL_JoystickID id) {
    for (Pad &pad : controllers.pads)
        if (pad.id == id) return &pad;
    return nullptr;
}

bool all_released() {
    return std::all_of(controllers.pads.begin(), controllers.pads.end(),
                       [](const Pad &pad) { return pad.held == 0; });
}

void end_release_wait() {
    if (controllers.waiting_release && all_released()) controllers.waiting_release = false;
}

void add_pad(int device_index) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
    if (id < 0 || find_pad(id)) return;
    if (SDL_GameController *controller = SDL_GameControllerOpen(device_index))
        controllers.pads.push_back({.controller = controller, .id = id});
}

void remove_pad(SDL_JoystickID id) {
    auto &pads = controllers.pads;
    const auto pad =
        std::find_if(pads.begin(), pads.end(), [id](const Pad &p) { return p.id == id; });
    if (pad == pads.end()) return;
    SDL_GameControllerClose(pad->controller);
    pads.erase(pad);
    if (controllers.repeat.pad == id) controllers.repeat = DirectionRepeat{};
    end_release_wait();
}

KeyCode dpad_key(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return Key::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return Key::Right;
    default:
        return Key::None;
    }
}

KeyCode face_key(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return Key::Enter;
    case SDL_CONTROLLER_BUTTON_B:
        return Key::Escape;
    case SDL_CONTROLLER_BUTTON_START:
        return Key::F10;
    case SDL_CONTROLLER_BUTTON_X:
        return Key::Backspace;
    default:
        return Key::None;
    }
}

// A direction newly held: its key now, and its repeat while it stays held.
KeyCode press_direction(const Pad &pad, int source, KeyCode key) {
    if (key == Key::None || controllers.capturing) return Key::None;
    scr_repeat_start(controllers.repeat, key, pad.id, source, SDL_GetTicks64());
    return key;
}

KeyCode button_event(const SDL_ControllerButtonEvent &event) {
    Pad *pad = find_pad(event.which);
    if (!pad || event.button >= SDL_CONTROLLER_BUTTON_MAX) return Key::None;
    const Uint32 bit = 1u << event.button;
    if (event.state == SDL_RELEASED) {
        pad->held &= ~bit;
        scr_repeat_release(controllers.repeat, pad->id, event.button);
        end_release_wait();
        return Key::None;
    }
    // A press of a button already down is no new press. SDL 2.26 sends every controller
    // event twice once its controller subsystem has been restarted while something else
    // held the joystick subsystem, since each start adds its event watcher again.
    if (pad->held & bit) return Key::None;
    pad->held |= bit;
    if (controllers.capturing || controllers.waiting_release) return Key::None;
    const KeyCode direction = dpad_key(event.button);
    if (direction != Key::None) return press_direction(*pad, event.button, direction);
    return face_key(event.button);
}

int stick_state(int state, int value) {
    if (value >= stick_on || (state > 0 && value >= stick_off)) return 1;
    if (value <= -stick_on || (state < 0 && value <= -stick_off)) return -1;
    return 0;
}

KeyCode axis_event(const SDL_ControllerAxisEvent &event) {
    Pad *pad = find_pad(event.which);
    if (!pad) return Key::None;
    int *state = nullptr;
    int source = 0;
    KeyCode negative = Key::None, positive = Key::None;
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        state = &pad->x, source = source_stick_x, negative = Key::Left, positive = Key::Right;
    } else if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        state = &pad->y, source = source_stick_y, negative = Key::Up, positive = Key::Down;
    } else {
        return Key::None;
    }
    const int next = stick_state(*state, event.value);
    if (next == *state) return Key::None;
    if (*state != 0) scr_repeat_release(controllers.repeat, pad->id, source);
    *state = next;
    if (next == 0) return Key::None;
    return press_direction(*pad, source, next < 0 ? negative : positive);
}

} // namespace

void scr_controller_start() {
    if (controllers.tried) return;
    controllers.tried = true;
    // SDL reads its mapping database and SDL_GAMECONTROLLERCONFIG(_FILE) here, and queues an
    // added event for every controller already connected.
    controllers.running = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void scr_controller_stop() {
    for (const Pad &pad : controllers.pads)
        SDL_GameControllerClose(pad.controller);
    if (controllers.running) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    controllers = Controllers{};
}

KeyCode scr_controller_event(const SDL_Event &event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        if (controllers.running) add_pad(event.cdevice.which);
        return Key::None;
    case SDL_CONTROLLERDEVICEREMOVED:
        remove_pad(event.cdevice.which);
        return Key::None;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return button_event(event.cbutton);
    case SDL_CONTROLLERAXISMOTION:
        return axis_event(event.caxis);
    default:
        return Key::None;
    }
}

KeyCode scr_controller_repeat_key() {
    return scr_repeat_take(controllers.repeat, SDL_GetTicks64());
}

int scr_controller_repeat_wait() {
    return scr_repeat_wait(controllers.repeat, SDL_GetTicks64());
}

void scr_controller_capture_started() {
    controllers.capturing = true;
    controllers.repeat = DirectionRepeat{};
    // SDL queues a controller's button event before the joystick event it came from: the
    // press that opened the capture as ENTER would otherwise be captured right away.
    SDL_FlushEvent(SDL_JOYBUTTONDOWN);
}

void scr_controller_capture_ended() {
    controllers.capturing = false;
    // SDL builds controller events from joystick events, which the capture's end switched off.
    if (controllers.running) SDL_JoystickEventState(SDL_ENABLE);
    controllers.waiting_release = !all_released();
}
