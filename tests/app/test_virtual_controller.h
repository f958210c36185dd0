// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// A controller for the joystick window's captures that goes through SDL's real joystick path.
#pragma once

#include <gtest/gtest.h>

#include "SDL.h"

// Attaches a controller of eight buttons and opens it. The caller holds the joystick subsystem
// until it detaches the controller, since the last release of the subsystem detaches every
// virtual controller.
inline void attach_virtual_controller(int &index, SDL_Joystick *&pad) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.nbuttons = 8;
    desc.name = "Test pad";
    index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
}
