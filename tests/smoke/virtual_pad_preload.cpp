// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Preloaded into the real program: at its first presented frame it attaches one of SDL's
// virtual game controllers, and a thread of its own then presses the buttons named in
// KYVANE_PAD_PRESSES (SDL's names, such as "b dpdown a"), each held for 60 ms, one every
// 200 ms. The program links SDL dynamically, so it finds the same SDL as the program.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "SDL.h"

namespace {

SDL_Joystick *pad = nullptr;
std::vector<int> presses;

int press_buttons(void *) {
    // The program opens its controllers after its first frame; the presses wait for that.
    SDL_Delay(500);
    for (int button : presses) {
        SDL_JoystickSetVirtualButton(pad, button, SDL_PRESSED);
        SDL_Delay(60);
        SDL_JoystickSetVirtualButton(pad, button, SDL_RELEASED);
        SDL_Delay(140);
    }
    return 0;
}

void attach_pad() {
    const char *wanted = std::getenv("KYVANE_PAD_PRESSES");
    std::istringstream names(wanted ? wanted : "");
    for (std::string name; names >> name;) {
        const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
        if (button == SDL_CONTROLLER_BUTTON_INVALID) {
            std::fprintf(stderr, "virtual pad: no button '%s'\n", name.c_str());
            std::_Exit(3);
        }
        presses.push_back(button);
    }
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Smoke test pad";
    const int index =
        SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0 ? SDL_JoystickAttachVirtualEx(&desc) : -1;
    pad = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    if (!pad) {
        std::fprintf(stderr, "virtual pad: %s\n", SDL_GetError());
        std::_Exit(3);
    }
    SDL_DetachThread(SDL_CreateThread(press_buttons, "virtual pad", nullptr));
}

} // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer *renderer) {
    using Present = void (*)(SDL_Renderer *);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    real(renderer);
    if (!pad) attach_pad();
}
