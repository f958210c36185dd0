#include <cstddef>
#include <cstdio>

#include "app/config.h"
#include "app/config_keys.h"
#include "app/devices.h"
#include "profile/profile.h"
#include "profile/profile_save.h"

namespace {

// The profile writer re-runs the save from inside one of its writes; only the outermost save
// starts and ends the record of failed writes.
int save_depth = 0;
bool save_failed = false;
int last_save_ok = 0;
ProfileStatus last_save_status;

void write_text(const char *section, const char *key, const char *value) {
    if (profile_write_value(section, key, value) != 1) save_failed = true;
}

// -1 is written as the empty value, which removes the key.
void write_int(const char *section, const char *key, int value) {
    char text[16] = "";
    if (value != -1) std::snprintf(text, sizeof text, "%d", value);
    write_text(section, key, text);
}

void remove_key(const char *section, const char *key) {
    write_text(section, key, "");
}

void save_setup_keys(const SetupConfig &c) {
    write_text("Setup", "Detail", "1");
    if (c.control_type != 0) {
        write_int("Setup", "Control", c.control_type);
        if (c.control_type == SETUP_CHOSEN_ZERO) write_text("Setup", "Control", "0");
    }
    write_int("Setup", "Haptic", c.haptic);
    write_int("Setup", "joy_ipt_MenuNew", c.joy_ipt_menu_new);
    write_int("Setup", "sys_midi", c.sys_midi);
    write_int("Setup", "winmm_mpu_device", c.winmm_mpu_device);
    write_int("Setup", "core_dls_synth", c.core_dls_synth);
    write_int("Setup", "core_midi_port", c.core_midi_port);
    write_int("Setup", "alsa_output_client", c.alsa_output_client);
    write_int("Setup", "alsa_output_port", c.alsa_output_port);
    if (c.soundfont != nullptr) write_text("Setup", "SoundFont", c.soundfont);
}

void remove_music_card_keys() {
    remove_key("Music", "MidiPort");
    remove_key("Music", "BasePort");
    remove_key("Music", "Irq");
    remove_key("Music", "Dma");
}

void save_music_keys(const SetupConfig &c) {
    const int m = c.music_card;
    if (m != 0) {
        write_text("Music", "Volume", "85");
        write_int("Music", "CardType", m);
    }
    const MusicDevice *device = setup_music_device(m);
    const MusicCardKeys keys = device ? device->keys : MusicCardKeys::none;
    if (keys == MusicCardKeys::fixed_port) {
        remove_key("Music", "MidiPort");
        write_text("Music", "BasePort", "220");
        write_text("Music", "Irq", "7");
        write_text("Music", "Dma", "1");
    }
    if (keys == MusicCardKeys::no_ports) remove_music_card_keys();
    if (keys == MusicCardKeys::chosen_none) {
        remove_music_card_keys();
        write_text("Music", "Volume", "85");
        write_text("Music", "CardType", "0");
    }
    if (c.music_port != 0) {
        remove_key("Music", "MidiPort");
        write_int("Music", "BasePort", c.music_port);
        write_text("Music", "Irq", "7");
        write_text("Music", "Dma", "1");
    }
    if (c.music_midi_port != 0) {
        remove_key("Music", "BasePort");
        remove_key("Music", "Irq");
        remove_key("Music", "Dma");
        write_int("Music", "MidiPort", c.music_midi_port);
    }
}

void remove_sound_fx_card_keys() {
    remove_key("SoundFX", "BasePort");
    remove_key("SoundFX", "MidiPort");
    remove_key("SoundFX", "Irq");
    remove_key("SoundFX", "Dma");
}

void save_sound_fx_keys(SetupConfig &c) {
    const int s = c.sound_fx_card;
    if (s != 0) {
        write_text("SoundFX", "Volume", "85");
        write_int("SoundFX", "CardType", s);
    }
    const SoundFxDevice *device = setup_sound_fx_device(s);
    if (device == nullptr) return;
    switch (device->keys) {
    case SoundFxCardKeys::midi_port:
        remove_key("SoundFX", "BasePort");
        remove_key("SoundFX", "Irq");
        remove_key("SoundFX", "Dma");
        write_text("SoundFX", "Channels", "6");
        write_int("SoundFX", "MidiPort", c.sound_fx_midi_port);
        break;
    case SoundFxCardKeys::blaster:
        remove_key("SoundFX", "MidiPort");
        write_int("SoundFX", "Channels", c.sound_fx_channels);
        write_int("SoundFX", "BasePort", c.sound_fx_port);
        write_int("SoundFX", "Irq", c.sound_fx_irq);
        if (c.sound_fx_dma == SETUP_CHOSEN_ZERO) c.sound_fx_dma = 0;
        write_int("SoundFX", "Dma", c.sound_fx_dma);
        break;
    case SoundFxCardKeys::channels_only:
        remove_sound_fx_card_keys();
        write_int("SoundFX", "Channels", c.sound_fx_channels);
        break;
    case SoundFxCardKeys::fixed_port:
        remove_key("SoundFX", "MidiPort");
        write_int("SoundFX", "Channels", c.sound_fx_channels);
        write_text("SoundFX", "BasePort", "220");
        write_text("SoundFX", "Irq", "7");
        write_text("SoundFX", "Dma", "1");
        break;
    case SoundFxCardKeys::adlib:
        remove_sound_fx_card_keys();
        write_text("SoundFX", "Channels", "3");
        break;
    case SoundFxCardKeys::speaker:
        remove_sound_fx_card_keys();
        write_text("SoundFX", "Channels", "4");
        break;
    case SoundFxCardKeys::chosen_none:
        remove_sound_fx_card_keys();
        write_text("SoundFX", "Volume", "85");
        write_text("SoundFX", "CardType", "0");
        write_text("SoundFX", "Channels", "4");
        break;
    }
}

// The accepted layout, or the defaults when this run writes them; false when neither is written.
template <std::size_t n>
bool save_bindings(const char *section, const char *const (&keys)[n], int accepted,
                   const int (&chosen)[n], const int (&defaults)[n], int write_defaults) {
    const int *values = accepted ? chosen : write_defaults ? defaults : nullptr;
    if (values == nullptr) return false;
    for (std::size_t i = 0; i < n; ++i)
        write_int(section, keys[i], values[i]);
    return true;
}

void save_keyboard_keys(const SetupConfig &c) {
    if (save_bindings("Keyboard", setup_keyboard_keys, c.keyboard_accepted, c.save_scan_codes,
                      setup_default_scan_codes, c.write_defaults))
        write_text("Keyboard", "MegaFire", "54");
}

void save_mouse_keys(const SetupConfig &c) {
    save_bindings("Mouse", setup_button_keys, c.mouse_accepted, c.mouse_buttons,
                  setup_default_buttons, c.write_defaults);
}

void save_joystick_keys(const SetupConfig &c) {
    if (!c.joystick_accepted && !c.write_defaults) return;
    for (int i = 0; i < SETUP_BUTTON_COUNT; ++i) {
        if (!c.joystick_accepted)
            write_int("JoyStick", setup_button_keys[i], setup_default_buttons[i]);
        else if (c.joystick_captured[i] || c.write_defaults)
            write_int("JoyStick", setup_button_keys[i], c.joystick_save_buttons[i]);
    }
    write_text("JoyStick", "MegaFire", "3");
}

void save_video_keys(const SetupConfig &c) {
    write_int("Video", "fullscreen", c.fullscreen);
    write_int("Video", "aspect_ratio_correct", c.aspect_ratio_correct);
    write_int("Video", "txt_fullscreen", c.txt_fullscreen);
}

void rerun_save() {
    setup_save_config(nullptr, nullptr);
}

} // namespace

// The outermost save works on a copy that reaches SETUP.INI all at once, so that a save cut
// short leaves the old file or the new one; the re-runs write into the same copy.
void setup_save_config(Widget *, void *) {
    if (save_depth == 0) {
        save_failed = false;
        profile_save_start();
    }
    ++save_depth;
    SetupConfig &c = setup_config;
    save_setup_keys(c);
    save_music_keys(c);
    save_sound_fx_keys(c);
    save_keyboard_keys(c);
    save_mouse_keys(c);
    save_joystick_keys(c);
    save_video_keys(c);
    --save_depth;
    if (save_depth == 0) {
        last_save_status = profile_save_end(save_failed ? 0 : 1);
        last_save_ok = last_save_status.ok() ? 1 : 0;
    }
}

int setup_last_save_ok() {
    return last_save_ok;
}

ProfileStatus setup_last_save_status() {
    return last_save_status;
}

void setup_reset_save() {
    save_depth = 0;
    save_failed = false;
    last_save_ok = 0;
    last_save_status = {};
    profile_reset();
}

int setup_use_settings_file(const char *path) {
    if (!profile_set_path(path)) return 0;
    profile_set_rerun(rerun_save);
    return 1;
}
