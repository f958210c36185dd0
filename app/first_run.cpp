// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "app/first_run.h"

#include <iterator>

#include "app/choices.h"
#include "app/config.h"
#include "app/controller_menus.h"
#include "app/main_menu.h"
#include "app/music_menus.h"
#include "app/sound_fx_menus.h"

namespace {

using enum FirstRunStage;

// The controller type, the music chain, the sound FX chain, then the main menu with the save
// ready for ENTER. A first run always ends with a control type chosen: Abort in the first
// window leads on with the keyboard.
constexpr FirstRunStep route[] = {
    {controller_type, setup_controller_type_menu, setup_keyboard_control},
    {music, setup_music_menu},
    {sound_fx, setup_sound_fx_menu},
    {main_menu, setup_main_menu, nullptr, setup_save_settings},
};

} // namespace

const FirstRunStep *setup_first_run_step(FirstRunStage stage) {
    if (!setup_config.first_run) return nullptr;
    for (const FirstRunStep &step : route)
        if (step.stage == stage) return &step;
    return nullptr;
}

SignalHandler setup_first_run_leads_to(const FirstRunStep &step) {
    const FirstRunStep *next = &step + 1;
    return next == std::end(route) ? nullptr : next->opens;
}

void setup_end_first_run() {
    setup_config.first_run = 0;
}

void setup_open_first_window() {
    (setup_config.first_run ? route[0] : std::end(route)[-1]).opens(nullptr, nullptr);
}
