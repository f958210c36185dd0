// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The configuration and the files that the save benchmarks share.
#pragma once

#include <cstddef>
#include <string>

#include "app/config.h"

namespace bench {

// A configuration whose save writes 40 keys: Sound Blaster effects, UltraSound music, every
// device setting and every layout accepted, the keyboard's keys given the codes asked for.
inline void choose_everything(const int (&codes)[SETUP_KEY_COUNT]) {
    SetupConfig &c = setup_config;
    c.control_type = 2;
    c.music_card = 3;
    c.sound_fx_card = 5;
    c.sound_fx_port = 220;
    c.sound_fx_irq = 7;
    c.sound_fx_dma = 1;
    c.sound_fx_channels = 8;
    c.keyboard_accepted = c.mouse_accepted = c.joystick_accepted = 1;
    for (int i = 0; i < SETUP_KEY_COUNT; ++i)
        c.save_scan_codes[i] = codes[i];
    for (int i = 0; i < SETUP_BUTTON_COUNT; ++i) {
        c.mouse_buttons[i] = i;
        c.joystick_save_buttons[i] = i;
        c.joystick_captured[i] = 1;
    }
}

// Every value given a leading 9, so that every write of the save replaces its line.
inline std::string with_every_value_changed(const std::string &file) {
    std::string changed;
    for (char c : file) {
        changed += c;
        if (c == '=') changed += '9';
    }
    return changed;
}

// Notes to put behind the game's sections of have bytes, so that the whole comes to size: all
// in one section, or in sections of keys_per_section keys each, every one of its own name.
inline std::string notes_to(std::size_t size, std::size_t have = 0, int keys_per_section = 0) {
    std::string notes;
    for (int i = 0; have + notes.size() < size; ++i) {
        if (keys_per_section > 0 && i % keys_per_section == 0)
            notes += "\r\n[Notes " + std::to_string(i / keys_per_section) + "]\r\n";
        else if (i == 0)
            notes += "\r\n[Notes]\r\n";
        notes += "note" + std::to_string(i) + "=a line that only a person reads, kept as it is\r\n";
    }
    return notes;
}

} // namespace bench
