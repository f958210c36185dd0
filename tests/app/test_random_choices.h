// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Random choices of a run, as the menus could leave them, for the save's property tests.
#pragma once

#include <initializer_list>

#include "app/config.h"
#include "tests/profile/profile_generator.h"

// Draws one index below the list's size, so the list must not be empty. A value listed twice would
// come up twice as often.
inline int pick(Generator &generate, std::initializer_list<int> values) {
    return values.begin()[generate.below(static_cast<int>(values.size()))];
}

// Draws the fields in a fixed order from one generator, so the same generator state gives the same
// choices; a draw added in the middle changes those after it. Fields not named here keep their
// values.
inline void choose_at_random(Generator &generate, SetupConfig &c) {
    c.write_defaults = generate.below(2);
    // Both 0 and SETUP_CHOSEN_ZERO are offered, as an untouched value and a chosen zero are
    // different states.
    c.control_type = pick(generate, {0, SETUP_CHOSEN_ZERO, 1, 2});
    c.music_card = pick(generate, {0, SETUP_CHOSEN_ZERO, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    c.music_port = pick(generate, {0, 220, 330});
    c.music_midi_port = pick(generate, {0, 300, 330});
    c.sound_fx_card = pick(generate, {0, SETUP_CHOSEN_ZERO, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    c.sound_fx_port = pick(generate, {0, 220, 240});
    c.sound_fx_midi_port = pick(generate, {0, 330});
    c.sound_fx_irq = pick(generate, {0, 5, 7});
    c.sound_fx_dma = pick(generate, {0, 1, SETUP_CHOSEN_ZERO});
    c.sound_fx_channels = pick(generate, {0, 4, 8});
    c.haptic = pick(generate, {-1, 0, 1});
    c.sys_midi = pick(generate, {-1, 0, 1});
    c.fullscreen = pick(generate, {0, 1});
    c.keyboard_accepted = generate.below(2);
    c.mouse_accepted = generate.below(2);
    c.joystick_accepted = generate.below(2);
    for (int i = 0; i < SETUP_KEY_COUNT; ++i)
        c.save_scan_codes[i] = generate.below(90);
    // The flag and the button are drawn independently, so buttons without a capture occur too.
    for (int i = 0; i < SETUP_BUTTON_COUNT; ++i) {
        c.joystick_captured[i] = generate.below(2);
        c.joystick_save_buttons[i] = generate.below(12);
    }
}
