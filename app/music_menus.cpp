// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "app/music_menus.h"

#include <vector>

#include "app/choices.h"
#include "app/config.h"
#include "app/main_menu.h"
#include "app/port_menus.h"

namespace {

// At most one of the two music ports is set: choosing one clears the other.
void set_midi_port(Widget *, void *text) {
    // Neither port list has an entry 0, so 0 can stand for no port. Choosing "330" leaves
    // music_port at 0 and music_midi_port at 330; a text outside the list still clears music_port
    // but keeps the old MIDI port.
    setup_config.music_port = 0;
    setup_set_from_entries(setup_midi_port_entries, text, &setup_config.music_midi_port);
}

void set_port(Widget *, void *text) {
    setup_config.music_midi_port = 0;
    setup_set_from_entries(setup_base_port_entries, text, &setup_config.music_port);
}

} // namespace

void setup_music_menu(Widget *, void *) {
    // The menu holds only a span over these entries, so the vector must stay alive during the
    // setup_open_menu call.
    const std::vector<MenuEntry> entries = setup_choice_entries(setup_music_devices());
    setup_open_menu({
        .title = "Select Music Playback Device",
        .width = 28,
        .placement = {40, 5},
        .entries = entries,
        .current = &setup_config.music_card,
        .default_value = setup_default_device,
        .setter = setup_set_music_card,
        .stage = FirstRunStage::music,
    });
}

// While music_midi_port is 0, no entry matches it and the shared default, 330, is preselected.
Menu setup_music_midi_port_window() {
    return setup_port_window(setup_midi_port_menu, &setup_config.music_midi_port, set_midi_port,
                             FirstRunStage::music);
}

// Works on a copy of the shared menu, so the sound FX chain's window is unaffected; a music_port
// of 0 preselects 220.
Menu setup_music_port_window() {
    return setup_port_window(setup_base_port_menu, &setup_config.music_port, set_port,
                             FirstRunStage::music);
}

void setup_music_midi_port_menu(Widget *, void *) {
    setup_open_menu(setup_music_midi_port_window());
}

void setup_music_port_menu(Widget *, void *) {
    setup_open_menu(setup_music_port_window());
}
