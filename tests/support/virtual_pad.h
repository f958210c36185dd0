// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// A game controller of SDL's virtual joystick driver, which goes through SDL's real joystick
// and game controller paths: by default every button SDL names (joystick button n is
// controller button n) and the six standard axes. It holds the joystick subsystem while attached,
// since the last release of that subsystem detaches every virtual controller.
#pragma once

#include "SDL.h"

class VirtualPad {
  public:
    // A plain joystick (SDL_JOYSTICK_TYPE_UNKNOWN) has a mapping only where one is given.
    explicit VirtualPad(const char *name = "Test pad", int buttons = SDL_CONTROLLER_BUTTON_MAX,
                        SDL_JoystickType type = SDL_JOYSTICK_TYPE_GAMECONTROLLER, int axes = 6);
    ~VirtualPad();
    VirtualPad(const VirtualPad &) = delete;
    VirtualPad &operator=(const VirtualPad &) = delete;

    bool attached() const { return joystick_ != nullptr; }
    // The state SDL reads at its next joystick update (the next pump of the event queue).
    void set_button(int button, bool down);
    void set_axis(int axis, Sint16 value);
    // Pulls the controller out, as a user unplugs it.
    void detach();

  private:
    SDL_Joystick *joystick_ = nullptr;
};

// The axis value at that share of a stick's travel, -100 .. 100.
inline Sint16 stick_at(int percent) {
    return static_cast<Sint16>(percent * 32767 / 100);
}
