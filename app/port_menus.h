// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The I/O and MIDI port windows that the music and the sound FX chains share. A port is held
// as its three hexadecimal digits read as a decimal number.
#pragma once

#include "app/menu.h"

inline constexpr MenuEntry setup_base_port_entries[] = {
    {"210", 210}, {"220", 220}, {"230", 230}, {"240", 240},
    {"250", 250}, {"260", 260}, {"280", 280},
};

inline constexpr MenuEntry setup_midi_port_entries[] = {
    {"220", 220}, {"230", 230}, {"240", 240}, {"250", 250}, {"300", 300}, {"320", 320},
    {"330", 330}, {"332", 332}, {"334", 334}, {"336", 336}, {"340", 340}, {"360", 360},
};

// The card-setting windows share this width for their titles and entries.
inline constexpr std::size_t setup_card_menu_width = 27;

// Both chains show the same port windows: titles, entries, help texts and default entries. A
// chain adds the value it selects by, its setter, its stage and what follows an entry.
inline constexpr Menu setup_base_port_menu = {
    .title = "Available PORTs",
    .width = setup_card_menu_width,
    .placement = {39, 6},
    .entries = setup_base_port_entries,
    .default_value = 220,
    .help_prefix = " Sets PORT address to ",
};

inline constexpr Menu setup_midi_port_menu = {
    .title = "Available MIDI Ports",
    .width = setup_card_menu_width,
    .placement = {39, 3},
    .entries = setup_midi_port_entries,
    .default_value = 330,
    .help_prefix = " Sets Midi port to ",
};

// One of the shared port windows as a chain's own.
inline Menu setup_port_window(Menu menu, const int *current, SignalHandler setter,
                              FirstRunStage stage, SignalHandler next = nullptr) {
    menu.current = current;
    menu.setter = setter;
    menu.stage = stage;
    menu.next = next;
    return menu;
}
