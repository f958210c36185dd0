// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "tests/support/virtual_pad.h"

#include <gtest/gtest.h>

// Attaches a virtual joystick to SDL and keeps it open so tests can set its buttons and axes. A
// null joystick_ means not attached: the setters and detach then do nothing, so an unplugged pad
// can be destroyed normally.
VirtualPad::VirtualPad(const char *name, int buttons, SDL_JoystickType type, int axes) {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        ADD_FAILURE() << SDL_GetError();
        return;
    }
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = static_cast<Uint16>(type);
    desc.naxes = static_cast<Uint16>(axes);
    desc.nbuttons = static_cast<Uint16>(buttons);
    desc.name = name;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    joystick_ = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    if (!joystick_) {
        ADD_FAILURE() << SDL_GetError();
        // The destructor returns early on a null joystick_, so the subsystem reference must be
        // given back here.
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
}

VirtualPad::~VirtualPad() {
    detach();
}

void VirtualPad::set_button(int button, bool down) {
    if (joystick_)
        SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualPad::set_axis(int axis, Sint16 value) {
    if (joystick_) SDL_JoystickSetVirtualAxis(joystick_, axis, value);
}

void VirtualPad::detach() {
    if (!joystick_) return;
    // Read before the close, which ends the use of joystick_; device indexes can shift, so the
    // instance ID finds the device again.
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
        if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}
