// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Every SETUP.INI key, declared once: its section, its name, its default, and where the load
// puts its value in SetupConfig. The load reads the keys in this order; the save keeps its own
// order of steps, which decides where new keys land, and takes names and defaults from here.
#pragma once

#include <cstddef>
#include <span>

#include "app/config.h"

// The keys in the order of their sections and keys in a file that the save creates.
enum class SetupKeyId {
    detail,
    control,
    haptic,
    joy_ipt_menu_new,
    sys_midi,
    winmm_mpu_device,
    core_dls_synth,
    core_midi_port,
    alsa_output_client,
    alsa_output_port,
    soundfont,
    music_volume,
    music_card_type,
    music_base_port,
    music_irq,
    music_dma,
    music_midi_port,
    sound_fx_volume,
    sound_fx_card_type,
    sound_fx_base_port,
    sound_fx_irq,
    sound_fx_dma,
    sound_fx_midi_port,
    sound_fx_channels,
    keyboard_move_up,
    keyboard_move_dn,
    keyboard_move_left,
    keyboard_move_right,
    keyboard_fire,
    keyboard_fire_sp,
    keyboard_change_sp,
    keyboard_mega_fire,
    mouse_fire,
    mouse_fire_sp,
    mouse_change_sp,
    joystick_fire,
    joystick_fire_sp,
    joystick_change_sp,
    joystick_mega_fire,
    video_fullscreen,
    video_aspect_ratio_correct,
    video_txt_fullscreen,
};

struct SetupKey {
    SetupKeyId id;
    const char *section;
    const char *name;
    // The value of a missing key. A key that is not read has the one value that the save
    // writes for it on its own, where there is one.
    int fallback = 0;
    int *(*home)(SetupConfig &config) = nullptr; // where the load puts a number; none: not read
    // The default of the one text key, which the load puts in the SoundFont buffer.
    const char *text_fallback = nullptr;
};

// Every key, in the order of SetupKeyId.
std::span<const SetupKey> setup_keys();
const SetupKey &setup_key(SetupKeyId id);
// The keys from first to last, both included.
std::span<const SetupKey> setup_key_range(SetupKeyId first, SetupKeyId last);

// The most bytes that a value of the key can take: what its line "Key=value\r\n" leaves of
// the file's line limit.
std::size_t setup_value_byte_budget(const SetupKey &key);
// The same for the key named so; 0 for a key that the table does not hold.
std::size_t setup_value_byte_budget(const char *section, const char *key);
