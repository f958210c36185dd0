// The sound devices the game knows: their codes, menu entries, panel names and help texts, and
// the card settings that the save writes for each. The panel, the menus and the save all read
// these tables.
#pragma once

#include <span>

// How the save writes a music device's card settings.
enum class MusicCardKeys { none, fixed_port, no_ports, chosen_none };
// How the save writes a sound FX device's card settings.
enum class SoundFxCardKeys {
    midi_port,
    blaster,
    channels_only,
    fixed_port,
    adlib,
    speaker,
    chosen_none
};
// What the device window opens next.
enum class DeviceChain { midi_ports, base_ports, channels, last };

struct MusicDevice {
    int code;
    const char *entry;      // the menu entry, unpadded
    const char *name;       // handed to setup_set_music_card
    const char *panel_name; // shown in the configuration panel
    const char *help;
    DeviceChain chain;
    MusicCardKeys keys;
};

struct SoundFxDevice {
    int code;
    const char *entry;
    const char *name; // handed to setup_set_sound_fx_card
    const char *panel_name;
    const char *help;
    DeviceChain chain;
    SoundFxCardKeys keys;
};

// In menu order, top to bottom.
std::span<const MusicDevice> setup_music_devices();
std::span<const SoundFxDevice> setup_sound_fx_devices();

// None for a code that is no device (0 among them: nothing chosen).
const MusicDevice *setup_music_device(int code);
const SoundFxDevice *setup_sound_fx_device(int code);
