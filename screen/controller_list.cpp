// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "SDL.h"
#include "screen/controller.h"

namespace {

std::string device_line(int index) {
    // SDL 2.26 keeps a CRC of the name in bytes 2 and 3, which the mappings of
    // SDL_GAMECONTROLLERCONFIG leave out: the GUID is shown as a mapping names it.
    SDL_JoystickGUID id = SDL_JoystickGetDeviceGUID(index);
    id.data[2] = id.data[3] = 0;
    char guid[33];
    SDL_JoystickGetGUIDString(id, guid, sizeof guid);
    const char *name = SDL_JoystickNameForIndex(index);
    std::string line =
        std::to_string(index) + ": " + (name && *name ? name : "(no name)") + ", GUID " + guid;
    if (SDL_Joystick *joystick = SDL_JoystickOpen(index)) {
        line += ", " + std::to_string(SDL_JoystickNumButtons(joystick)) + " buttons, " +
                std::to_string(SDL_JoystickNumAxes(joystick)) + " axes";
        SDL_JoystickClose(joystick);
    } else {
        line += ", buttons and axes unknown";
    }
    line += SDL_IsGameController(index) ? ", game controller mapping" : ", no mapping";
    // The capture of a joystick button opens the first device.
    if (index == SCR_CAPTURE_DEVICE) line += ", used by the button capture";
    return line + "\n";
}

} // namespace

int scr_controller_list(std::string &out) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        out = std::string("Cannot start the game controller subsystem: ") + SDL_GetError();
        return 0;
    }
    out.clear();
    const int count = SDL_NumJoysticks();
    for (int index = 0; index < count; ++index)
        out += device_line(index);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (out.empty()) out = "No controllers.\n";
    return 1;
}
