// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "app/choices.h"

#include "app/music_menus.h"
#include "app/sound_fx_menus.h"

namespace {

// Keeps the control types and the sound devices of both chains as constant tables and hands them
// out as spans. Menus are built row by row through setup_choice_entry, while a stored code is
// turned back into its row by setup_find_choice. Code 0 stands for nothing chosen, so the rows
// that mean a setting of 0 carry SETUP_CHOSEN_ZERO instead.
constexpr int none_code = SETUP_CHOSEN_ZERO;

constexpr Choice control_types[] = {
    {SETUP_CHOSEN_ZERO, setup_keyboard_control, setup_keyboard_control, setup_keyboard_control,
     " Use Keyboard for All Controls"},
    {1, "Mouse", "Mouse", "Mouse", " Use Mouse for Main control"},
    {2, "Joystick", "Joystick", "Joystick", " Use Joystick for Main control"},
};

// The inner braces fill the Choice part and the last value says how the save treats the card.
// Codes follow no order here (8, 7, 6, 9, 5...), so a row is found by its code, not its position.
// A row without a handler ends the chain. Code 5 must stay in this table and the next, as
// setup_default_device selects it in both windows.
constexpr MusicDevice music_devices[] = {
    {{8, "General Midi", "General Midi", "General Midi", "MPU-401 General MIDI",
      setup_music_midi_port_menu},
     MusicCardKeys::port_menus_decide},
    {{7, "Sound Canvas", "Roland Sound Canvas", "Roland Sound Canvas", "Roland Sound Canvas",
      setup_music_midi_port_menu},
     MusicCardKeys::port_menus_decide},
    {{6, "WaveBlaster", "WaveBlaster", "WaveBlaster", " WaveBlaster", setup_music_midi_port_menu},
     MusicCardKeys::port_menus_decide},
    {{9, "SB AWE 32", "Sound Blaster AWE 32", "Sound Blaster AWE 32", " AWE 32 Sound Blaster",
      setup_music_midi_port_menu},
     MusicCardKeys::port_menus_decide},
    {{5, "Sound Blaster", "Sound Blaster", "Sound Blaster",
      "Sound Blaster, Sound Blaster 16, Sound Blaster AWE32 and Sound Blaster Pro",
      setup_music_port_menu},
     MusicCardKeys::port_menus_decide},
    {{4, "Pro Audio Spectrum", "Pro Audio Spectrum", "Pro Audio Spectrum", " Pro Audio Spectrum"},
     MusicCardKeys::fixed_port},
    {{3, "UltraSound", "UltraSound", "Gravis Ultra Sound", "Gravis UltraSound"},
     MusicCardKeys::fixed_port},
    {{2, "Adlib", "Adlib", "Adlib", "Adlib and 100% compatibles"}, MusicCardKeys::no_ports},
    {{none_code, "NONE", "NONE", "None", " Do not use any Sound"}, MusicCardKeys::chosen_none},
};

// A device in both tables has the same code in each, but 6 and 9 exist only for music and 1 only
// here. The next window can differ too: Pro Audio Spectrum ends the music chain but goes on to the
// channels menu here.
constexpr SoundFxDevice sound_fx_devices[] = {
    {{8, "General Midi", "General Midi", "General Midi",
      " Select for General Midi Sound FX - MPU-401 General Midi", setup_sound_fx_midi_port_menu},
     SoundFxCardKeys::midi_port},
    {{7, "Sound Canvas", "Sound Canvas", "Roland Sound Canvas",
      " Select for Roland Sound Canvas Sound FX ( Uses Build in FX on card )",
      setup_sound_fx_midi_port_menu},
     SoundFxCardKeys::midi_port},
    {{5, "Sound Blaster", "Sound Blaster", "Sound Blaster",
      " Digital Sound FX  - Sound Blaster, Pro, 16 and AWE32", setup_sound_fx_port_menu},
     SoundFxCardKeys::blaster},
    {{4, "Pro Audio Spectrum", "Pro Audio Spectrum", "Pro Audio Spectrum",
      " Digital Sound FX  - Pro Audio Spectrum", setup_channels_menu},
     SoundFxCardKeys::channels_only},
    {{3, "UltraSound", "UltraSound", "Gravis Ultra Sound", " Gravis UltraSound Digital Sound FX",
      setup_channels_menu},
     SoundFxCardKeys::fixed_port},
    {{2, "Adlib", "Adlib", "Adlib", " Sound FX ( Adlib and 100% compatibles )"},
     SoundFxCardKeys::adlib},
    {{1, "PC Speaker", "PC Speaker", "PC Speaker", " PC speaker Sound FX"},
     SoundFxCardKeys::speaker},
    {{none_code, "NONE", "NONE", "None", " Select for No Sound FX"}, SoundFxCardKeys::chosen_none},
};

} // namespace

std::span<const Choice> setup_control_types() {
    return control_types;
}

std::span<const MusicDevice> setup_music_devices() {
    return music_devices;
}

std::span<const SoundFxDevice> setup_sound_fx_devices() {
    return sound_fx_devices;
}

const MusicDevice *setup_music_device(int code) {
    return setup_find_choice(setup_music_devices(), code);
}

// Null for a music-only code: 9 finds a row in setup_music_device and none here.
const SoundFxDevice *setup_sound_fx_device(int code) {
    return setup_find_choice(setup_sound_fx_devices(), code);
}

// For the music Sound Canvas the menu shows "Sound Canvas" while its setter gets "Roland Sound
// Canvas". panel_name is left out, since the menu has no use for it.
MenuEntry setup_choice_entry(const Choice &choice) {
    return {.text = choice.entry,
            .value = choice.code,
            .help = choice.help,
            .next = choice.next,
            .name = choice.name};
}
