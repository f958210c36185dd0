// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The configuration model: every SETUP.INI value the utility holds while it runs, in one
// instance that every menu reaches directly.
#pragma once

#include <cstddef>
#include <string>

#include "profile/profile_status.h"
#include "screen/types.h"

struct Widget;
struct Window;
struct Table;

inline constexpr std::size_t SETUP_PATH_SIZE = 4096;
inline constexpr std::size_t SETUP_SOUNDFONT_SIZE = 128;

// Keyboard bindings, in the order of their keys: MoveUp, MoveDn, MoveLeft, MoveRight, Fire,
// FireSp, ChangeSp.
inline constexpr int SETUP_KEY_COUNT = 7;
// Mouse and joystick bindings, in the order of their keys: Fire, FireSp, ChangeSp.
inline constexpr int SETUP_BUTTON_COUNT = 3;

// Held for a choice whose real setting is 0, because 0 means that nothing was chosen.
inline constexpr int SETUP_CHOSEN_ZERO = 1000;

// The value that the file holds for a choice: a chosen zero is 0 there.
inline constexpr int setup_file_value(int chosen) {
    return chosen == SETUP_CHOSEN_ZERO ? 0 : chosen;
}

struct SetupConfig {
    // Run state.
    int first_run = 0;
    int write_defaults = 0;
    char pref_path[SETUP_PATH_SIZE] = {};
    char settings_path[SETUP_PATH_SIZE] = {};
    // Why SETUP.INI could not be read at start; none when it was read or does not exist. The
    // values are then the defaults, and a save asks before it replaces the file.
    ProfileStatus load_failure;

    // Read at start to show what is on disk; never written back.
    int stored_control_type = 0;
    int stored_music_card = 0;
    int stored_sound_fx_card = 0;
    int stored_scan_codes[SETUP_KEY_COUNT] = {};
    // The joystick bindings shown and edited by the joystick window.
    int joystick_buttons[SETUP_BUTTON_COUNT] = {};

    // Read at start, edited in place by the windows, written by the save.
    int mouse_buttons[SETUP_BUTTON_COUNT] = {};
    int fullscreen = 0;
    int aspect_ratio_correct = 0;
    int txt_fullscreen = 0;
    int haptic = 0;
    int joy_ipt_menu_new = 0;
    int sys_midi = 0;
    int winmm_mpu_device = 0;
    int core_dls_synth = 0;
    int core_midi_port = 0;
    int alsa_output_client = 0;
    int alsa_output_port = 0;
    // Points at soundfont_buffer after the load; the additional features window replaces it by
    // a heap copy. None: the save leaves Setup/SoundFont alone.
    char *soundfont = nullptr;
    char soundfont_buffer[SETUP_SOUNDFONT_SIZE] = {};

    // Choices of this run: 0 when nothing was chosen, SETUP_CHOSEN_ZERO for a chosen 0.
    int control_type = 0;
    int music_card = 0;
    int music_port = 0;
    int music_midi_port = 0;
    int sound_fx_card = 0;
    int sound_fx_port = 0;
    int sound_fx_midi_port = 0;
    int sound_fx_irq = 0;
    int sound_fx_dma = 0;
    int sound_fx_channels = 0;

    // Layout results of the keyboard, mouse and joystick windows.
    KeyCode key_codes[SETUP_KEY_COUNT] = {};
    int key_codes_loaded = 0;
    int save_scan_codes[SETUP_KEY_COUNT] = {};
    int keyboard_accepted = 0;
    int mouse_accepted = 0;
    int joystick_save_buttons[SETUP_BUTTON_COUNT] = {};
    int joystick_captured[SETUP_BUTTON_COUNT] = {};
    int joystick_accepted = 0;

    // The main menu and the configuration panel; none until they open.
    Window *main_menu = nullptr;
    Window *panel = nullptr;
    Table *panel_table = nullptr;
    // Panel names, each padded with blanks to 28 characters.
    std::string control_name;
    std::string music_name;
    std::string sound_fx_name;
};

extern SetupConfig setup_config;

// Reads every key of SETUP.INI into setup_config, each with its default, and notes in
// load_failure why the file could not be read, if it could not.
void setup_load_config();
// Every key with its default, as on a first run, without reading the file.
void setup_load_defaults();

// Whether a load's status says that there is no file at all, the one case of a first run.
bool setup_file_is_missing(const ProfileStatus &status);

// Writes every key in the game's order; a "pressed" handler, both arguments ignored.
void setup_save_config(Widget *widget, void *user_data);

// 1 when every write of the last save succeeded; 0 when one failed or no save has run yet.
int setup_last_save_ok();

// Why the last save failed: its failed step and the system's error code.
ProfileStatus setup_last_save_status();

// The first setting whose write failed in the last save, as "Section/Key"; empty when none.
const std::string &setup_last_save_setting();

// What the user is told of the last save's failure: the setting that its line could not take,
// else the failed call's cause.
std::string setup_last_save_cause();

// Forgets a save cut short (its nesting, its failures, its copy), for a test's fresh start.
void setup_reset_save();

// Points the profile file at path and lets it re-run the save; 0 when the path does not fit.
int setup_use_settings_file(const char *path);
