// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>

#include "app/choices.h"
#include "app/config.h"
#include "app/config_keys.h"
#include "profile/profile.h"
#include "profile/profile_save.h"
#include "screen/utf8.h"

namespace {

using enum SetupKeyId;

// The profile writer re-runs the save from inside one of its writes; only the outermost save
// starts and ends the record of failed writes.
int save_depth = 0;
bool save_failed = false;
int last_save_ok = 0;
ProfileStatus last_save_status;
// The first setting whose write failed, as "Section/Key"; empty when none did.
std::string failed_setting;
std::string last_failed_setting;

void write_text(SetupKeyId id, const char *value) {
    const SetupKey &key = setup_key(id);
    if (profile_write_value(key.section, key.name, value) == 1) return;
    if (!save_failed) failed_setting = std::string(key.section) + "/" + key.name;
    save_failed = true;
}

// The length of the longest start of text that takes at most budget bytes and ends on a whole
// character; a byte that begins no valid sequence counts as a character of its own.
std::size_t fitting_length(const char *text, std::size_t budget) {
    std::size_t fits = 0;
    for (const char *pos = text; *pos != '\0';) {
        const char *start = pos;
        if (scr_utf8_decode(&pos) == 0) pos = start + 1;
        const auto used = static_cast<std::size_t>(pos - text);
        if (used > budget) break;
        fits = used;
    }
    return fits;
}

// Whether the file holds text as the value of key already, so that the writer leaves its line
// as it is; a value of "=" signs alone reads to the writer as no value, which it writes anew.
bool file_holds(const SetupKey &key, const char *text) {
    char held[PROFILE_LINE_MAX + 1];
    return profile_read_value(key.section, key.name, nullptr, held, sizeof held) == 1 &&
           std::strcmp(held, text) == 0 && std::strspn(text, "=") < std::strlen(text);
}

// A name that the load read from a longer line stays as long as the file holds it; written,
// it is cut to what its line can hold: the game could not have read more of it, and a save
// must never fail on what the file itself held.
void write_soundfont(const char *text) {
    const SetupKey &key = setup_key(soundfont);
    const std::size_t budget = setup_value_byte_budget(key);
    if (std::strlen(text) <= budget || file_holds(key, text)) {
        write_text(soundfont, text);
        return;
    }
    const std::string fitting(text, fitting_length(text, budget));
    write_text(soundfont, fitting.c_str());
}

// -1 is written as the empty value, which removes the key.
void write_int(SetupKeyId id, int value) {
    char text[16] = "";
    if (value != -1) std::snprintf(text, sizeof text, "%d", value);
    write_text(id, text);
}

void write_default(SetupKeyId id) {
    write_int(id, setup_key(id).fallback);
}

void remove_key(SetupKeyId id) {
    write_text(id, "");
}

// The keys that the save writes as the load read them and the windows left them.
void write_as_loaded(SetupConfig &c, SetupKeyId first, SetupKeyId last) {
    for (const SetupKey &key : setup_key_range(first, last))
        write_int(key.id, *key.home(c));
}

void save_setup_keys(SetupConfig &c) {
    write_default(detail);
    // The keyboard is chosen as SETUP_CHOSEN_ZERO and stored as 0.
    if (c.control_type != 0) write_int(control, setup_file_value(c.control_type));
    write_as_loaded(c, haptic, alsa_output_port);
    if (c.soundfont != nullptr) write_soundfont(c.soundfont);
}

// A chosen device: its volume and its code.
void write_card_type(SetupKeyId volume, SetupKeyId card_type, int code) {
    if (code == 0) return;
    write_default(volume);
    write_int(card_type, code);
}

// The exceptions of the card keys: what each device writes of its card settings, in the order
// of the game's rules.
void remove_music_card_keys() {
    remove_key(music_midi_port);
    remove_key(music_base_port);
    remove_key(music_irq);
    remove_key(music_dma);
}

void save_music_keys(const SetupConfig &c) {
    const int m = c.music_card;
    write_card_type(music_volume, music_card_type, m);
    const MusicDevice *device = setup_music_device(m);
    const MusicCardKeys keys = device ? device->keys : MusicCardKeys::port_menus_decide;
    if (keys == MusicCardKeys::fixed_port) {
        remove_key(music_midi_port);
        write_default(music_base_port);
        write_default(music_irq);
        write_default(music_dma);
    }
    if (keys == MusicCardKeys::no_ports) remove_music_card_keys();
    if (keys == MusicCardKeys::chosen_none) {
        remove_music_card_keys();
        write_default(music_volume);
        write_int(music_card_type, 0);
    }
    if (c.music_port != 0) {
        remove_key(music_midi_port);
        write_int(music_base_port, c.music_port);
        write_default(music_irq);
        write_default(music_dma);
    }
    if (c.music_midi_port != 0) {
        remove_key(music_base_port);
        remove_key(music_irq);
        remove_key(music_dma);
        write_int(music_midi_port, c.music_midi_port);
    }
}

void remove_sound_fx_card_keys() {
    remove_key(sound_fx_base_port);
    remove_key(sound_fx_midi_port);
    remove_key(sound_fx_irq);
    remove_key(sound_fx_dma);
}

void save_sound_fx_keys(const SetupConfig &c) {
    const int s = c.sound_fx_card;
    write_card_type(sound_fx_volume, sound_fx_card_type, s);
    const SoundFxDevice *device = setup_sound_fx_device(s);
    if (device == nullptr) return;
    switch (device->keys) {
    case SoundFxCardKeys::midi_port:
        remove_key(sound_fx_base_port);
        remove_key(sound_fx_irq);
        remove_key(sound_fx_dma);
        write_int(sound_fx_channels, 6);
        write_int(sound_fx_midi_port, c.sound_fx_midi_port);
        break;
    case SoundFxCardKeys::blaster:
        remove_key(sound_fx_midi_port);
        write_int(sound_fx_channels, c.sound_fx_channels);
        write_int(sound_fx_base_port, c.sound_fx_port);
        write_int(sound_fx_irq, c.sound_fx_irq);
        write_int(sound_fx_dma, setup_file_value(c.sound_fx_dma));
        break;
    case SoundFxCardKeys::channels_only:
        remove_sound_fx_card_keys();
        write_int(sound_fx_channels, c.sound_fx_channels);
        break;
    case SoundFxCardKeys::fixed_port:
        remove_key(sound_fx_midi_port);
        write_int(sound_fx_channels, c.sound_fx_channels);
        write_default(sound_fx_base_port);
        write_default(sound_fx_irq);
        write_default(sound_fx_dma);
        break;
    case SoundFxCardKeys::adlib:
        remove_sound_fx_card_keys();
        write_int(sound_fx_channels, 3);
        break;
    case SoundFxCardKeys::speaker:
        remove_sound_fx_card_keys();
        write_int(sound_fx_channels, 4);
        break;
    case SoundFxCardKeys::chosen_none:
        remove_sound_fx_card_keys();
        write_default(sound_fx_volume);
        write_int(sound_fx_card_type, 0);
        write_int(sound_fx_channels, 4);
        break;
    }
}

// The exceptions of the bindings: the accepted layout, or the defaults when this run writes
// them; false when neither is written.
bool save_bindings(SetupKeyId first, SetupKeyId last, int accepted, const int *chosen,
                   int write_defaults) {
    if (!accepted && !write_defaults) return false;
    const std::span<const SetupKey> keys = setup_key_range(first, last);
    for (std::size_t i = 0; i < keys.size(); ++i)
        write_int(keys[i].id, accepted ? chosen[i] : keys[i].fallback);
    return true;
}

void save_keyboard_keys(const SetupConfig &c) {
    if (save_bindings(keyboard_move_up, keyboard_change_sp, c.keyboard_accepted, c.save_scan_codes,
                      c.write_defaults))
        write_default(keyboard_mega_fire);
}

void save_mouse_keys(const SetupConfig &c) {
    save_bindings(mouse_fire, mouse_change_sp, c.mouse_accepted, c.mouse_buttons, c.write_defaults);
}

// An accepted joystick layout writes only the buttons captured in this run, unless the
// defaults are written too.
void save_joystick_keys(const SetupConfig &c) {
    if (!c.joystick_accepted && !c.write_defaults) return;
    const std::span<const SetupKey> keys = setup_key_range(joystick_fire, joystick_change_sp);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!c.joystick_accepted)
            write_default(keys[i].id);
        else if (c.joystick_captured[i] || c.write_defaults)
            write_int(keys[i].id, c.joystick_save_buttons[i]);
    }
    write_default(joystick_mega_fire);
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
        failed_setting.clear();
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
    write_as_loaded(c, video_fullscreen, video_txt_fullscreen);
    --save_depth;
    if (save_depth == 0) {
        last_save_status = profile_save_end(save_failed ? 0 : 1);
        last_save_ok = last_save_status.ok() ? 1 : 0;
        last_failed_setting = failed_setting;
    }
}

int setup_last_save_ok() {
    return last_save_ok;
}

ProfileStatus setup_last_save_status() {
    return last_save_status;
}

const std::string &setup_last_save_setting() {
    return last_failed_setting;
}

std::string setup_last_save_cause() {
    if (last_save_status.step == ProfileStep::refused && !last_failed_setting.empty())
        return last_failed_setting + " does not fit in a line of the file";
    return profile_status_text(last_save_status, setup_config.settings_path);
}

void setup_reset_save() {
    save_depth = 0;
    save_failed = false;
    last_save_ok = 0;
    last_save_status = {};
    failed_setting.clear();
    last_failed_setting.clear();
    profile_reset();
}

int setup_use_settings_file(const char *path) {
    if (!profile_set_path(path)) return 0;
    profile_set_rerun(rerun_save);
    return 1;
}
