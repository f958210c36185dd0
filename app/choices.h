// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The choices of each kind that the menus offer: the control types and the sound devices of
// both chains, with their codes, menu entries, panel names and help texts, the window that an
// entry opens next, and for a device the card settings that the save writes. The menus, the
// setters, the panel and the save all read these tables, so that each name is written once.
#pragma once

#include <span>
#include <vector>

#include "app/config.h"
#include "app/menu.h"

// How the save writes a music device's card settings.
enum class MusicCardKeys {
    port_menus_decide, // only what the port menus chose is written
    fixed_port,
    no_ports,
    chosen_none,
};
// How the save writes a sound FX device's card settings.
enum class SoundFxCardKeys {
    midi_port,
    blaster,
    channels_only,
    fixed_port,
    adlib,
    speaker,
    chosen_none,
};

// The name of the keyboard control type, which a first run stores when its first window is left
// with Abort.
inline constexpr const char *setup_keyboard_control = "Keyboard";

struct Choice {
    int code;               // the chosen value; SETUP_CHOSEN_ZERO where the setting is 0
    const char *entry;      // the menu entry, unpadded
    const char *name;       // handed to the menu's setter
    const char *panel_name; // shown in the configuration panel
    const char *help;
    SignalHandler next = nullptr; // opens the window that follows; none: the chain ends here
};

// A sound device: a choice, and the card settings that the save writes for it.
template <typename CardKeys> struct Device : Choice { CardKeys keys; };
using MusicDevice = Device<MusicCardKeys>;
using SoundFxDevice = Device<SoundFxCardKeys>;

// In menu order, top to bottom.
std::span<const Choice> setup_control_types();
std::span<const MusicDevice> setup_music_devices();
std::span<const SoundFxDevice> setup_sound_fx_devices();

// Both device windows select Sound Blaster while the chosen device is none of theirs.
inline constexpr int setup_default_device = 5;

// The choice of a code; none for a code that names none of them.
template <typename Kind> const Kind *setup_find_choice(std::span<const Kind> choices, int code) {
    for (const Kind &choice : choices)
        if (choice.code == code) return &choice;
    return nullptr;
}

// The device of a chosen code; none for a code that is no device (0 among them: nothing chosen).
const MusicDevice *setup_music_device(int code);
const SoundFxDevice *setup_sound_fx_device(int code);

// The menu entries of the choices: each hands its name to the menu's setter, then opens what
// follows it.
MenuEntry setup_choice_entry(const Choice &choice);
template <typename Kind>
std::vector<MenuEntry> setup_choice_entries(std::span<const Kind> choices) {
    std::vector<MenuEntry> entries;
    for (const Choice &choice : choices)
        entries.push_back(setup_choice_entry(choice));
    return entries;
}
