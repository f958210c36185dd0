/*
 * Keeps one constant table of music devices and one of sound FX devices, and hands them out whole
 * or looks up a single row by its code. The save turns the code in SetupConfig into a row here,
 * and the row's keys field then selects which card settings are written or removed. Spans and
 * pointers lead into the tables themselves, so they stay valid for the whole run and nobody frees
 * them. Nothing changes at run time, so the calls need no order.
 */
#include "app/devices.h"

#include "app/config.h"

namespace {

using enum DeviceChain;

// A chosen "NONE" needs a code other than 0, since 0 means that nothing was chosen and the save
// then skips the card type. The chosen_none case finally stores CardType as 0.
constexpr int none_code = SETUP_CHOSEN_ZERO;

// MusicCardKeys::none leaves the card settings to the chosen port: Sound Canvas with MIDI port 330
// removes BasePort, Irq and Dma and writes MidiPort=330.
constexpr MusicDevice music_devices[] = {
    {8, "General Midi", "General Midi", "General Midi", "MPU-401 General MIDI", midi_ports,
     MusicCardKeys::none},
    {7, "Sound Canvas", "Roland Sound Canvas", "Roland Sound Canvas", "Roland Sound Canvas",
     midi_ports, MusicCardKeys::none},
    {6, "WaveBlaster", "WaveBlaster", "WaveBlaster", " WaveBlaster", midi_ports,
     MusicCardKeys::none},
    {9, "SB AWE 32", "Sound Blaster AWE 32", "Sound Blaster AWE 32", " AWE 32 Sound Blaster",
     midi_ports, MusicCardKeys::none},
    {5, "Sound Blaster", "Sound Blaster", "Sound Blaster",
     "Sound Blaster, Sound Blaster 16, Sound Blaster AWE32 and Sound Blaster Pro", base_ports,
     MusicCardKeys::none},
    {4, "Pro Audio Spectrum", "Pro Audio Spectrum", "Pro Audio Spectrum", " Pro Audio Spectrum",
     last, MusicCardKeys::fixed_port},
    {3, "UltraSound", "UltraSound", "Gravis Ultra Sound", "Gravis UltraSound", last,
     MusicCardKeys::fixed_port},
    {2, "Adlib", "Adlib", "Adlib", "Adlib and 100% compatibles", last, MusicCardKeys::no_ports},
    {none_code, "NONE", "NONE", "None", " Do not use any Sound", last, MusicCardKeys::chosen_none},
};

// These codes are looked up apart from the music codes: 9 is the AWE 32 there but no device here,
// and 1 exists only here.
constexpr SoundFxDevice sound_fx_devices[] = {
    {8, "General Midi", "General Midi", "General Midi",
     " Select for General Midi Sound FX - MPU-401 General Midi", midi_ports,
     SoundFxCardKeys::midi_port},
    {7, "Sound Canvas", "Sound Canvas", "Roland Sound Canvas",
     " Select for Roland Sound Canvas Sound FX ( Uses Build in FX on card )", midi_ports,
     SoundFxCardKeys::midi_port},
    {5, "Sound Blaster", "Sound Blaster", "Sound Blaster",
     " Digital Sound FX  - Sound Blaster, Pro, 16 and AWE32", base_ports, SoundFxCardKeys::blaster},
    {4, "Pro Audio Spectrum", "Pro Audio Spectrum", "Pro Audio Spectrum",
     " Digital Sound FX  - Pro Audio Spectrum", channels, SoundFxCardKeys::channels_only},
    {3, "UltraSound", "UltraSound", "Gravis Ultra Sound", " Gravis UltraSound Digital Sound FX",
     channels, SoundFxCardKeys::fixed_port},
    {2, "Adlib", "Adlib", "Adlib", " Sound FX ( Adlib and 100% compatibles )", last,
     SoundFxCardKeys::adlib},
    {1, "PC Speaker", "PC Speaker", "PC Speaker", " PC speaker Sound FX", last,
     SoundFxCardKeys::speaker},
    {none_code, "NONE", "NONE", "None", " Select for No Sound FX", last,
     SoundFxCardKeys::chosen_none},
};

// A template, because the two row types are unrelated and share only the code member used here.
// The first match wins, so a code must stay unique within its table.
template <typename Device> const Device *find_code(std::span<const Device> devices, int code) {
    for (const Device &device : devices)
        if (device.code == code) return &device;
    return nullptr;
}

} // namespace

std::span<const MusicDevice> setup_music_devices() {
    return music_devices;
}

std::span<const SoundFxDevice> setup_sound_fx_devices() {
    return sound_fx_devices;
}

const MusicDevice *setup_music_device(int code) {
    return find_code(setup_music_devices(), code);
}

const SoundFxDevice *setup_sound_fx_device(int code) {
    return find_code(setup_sound_fx_devices(), code);
}
