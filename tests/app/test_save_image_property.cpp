// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Random starting files and random choices, saved once on the image in memory and once by the
// writes in the file itself: both give the same bytes and the same result, re-runs included.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/test_config_fixture.h"
#include "tests/app/test_save_atomic_layer.h"
#include "tests/profile/in_place_layer.h"
#include "tests/profile/profile_generator.h"

namespace {

// The save's own names, so that the files hold its keys, often without a value.
const std::vector<std::string> save_sections = {"Setup", "Music",    "SoundFX", "Keyboard",
                                                "Mouse", "JoyStick", "Video",   "X y"};
const std::vector<std::string> save_keys = {
    "Detail",   "Control",  "Haptic",     "sys_midi",       "SoundFont", "Volume", "CardType",
    "BasePort", "Irq",      "Dma",        "MidiPort",       "Channels",  "MoveUp", "Fire",
    "FireSp",   "MegaFire", "fullscreen", "txt_fullscreen", "a"};

int pick(Generator &generate, std::initializer_list<int> values) {
    return values.begin()[generate.below(static_cast<int>(values.size()))];
}

void choose_at_random(Generator &generate, SetupConfig &c) {
    c.write_defaults = generate.below(2);
    c.control_type = pick(generate, {0, SETUP_CHOSEN_ZERO, 1, 2});
    c.music_card = pick(generate, {0, SETUP_CHOSEN_ZERO, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    c.music_port = pick(generate, {0, 220, 330});
    c.music_midi_port = pick(generate, {0, 300, 330});
    c.sound_fx_card = pick(generate, {0, SETUP_CHOSEN_ZERO, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    c.sound_fx_port = pick(generate, {0, 220, 240});
    c.sound_fx_midi_port = pick(generate, {0, 330});
    c.sound_fx_irq = pick(generate, {0, 5, 7});
    c.sound_fx_dma = pick(generate, {0, 1, SETUP_CHOSEN_ZERO});
    c.sound_fx_channels = pick(generate, {0, 4, 8});
    c.haptic = pick(generate, {-1, 0, 1});
    c.sys_midi = pick(generate, {-1, 0, 1});
    c.fullscreen = pick(generate, {0, 1});
    c.keyboard_accepted = generate.below(2);
    c.mouse_accepted = generate.below(2);
    c.joystick_accepted = generate.below(2);
    for (int i = 0; i < SETUP_KEY_COUNT; ++i)
        c.save_scan_codes[i] = generate.below(90);
    for (int i = 0; i < SETUP_BUTTON_COUNT; ++i) {
        c.joystick_captured[i] = generate.below(2);
        c.joystick_save_buttons[i] = generate.below(12);
    }
}

class SaveOnImage : public ConfigFile {
  protected:
    struct Result {
        int ok;
        std::string bytes;
    };
    Result save_from(const std::string &file, const SetupConfig &choices, bool in_place) {
        write_bytes(path_, file);
        setup_config = choices;
        setup_config.soundfont = setup_config.soundfont_buffer;
        profile_set_file_methods(in_place ? &in_place_methods : nullptr);
        save();
        profile_set_file_methods(nullptr);
        return {setup_last_save_ok(), bytes()};
    }
};

TEST_F(SaveOnImage, GivesTheBytesOfTheWritesInTheFile) {
    Generator generate(7011, save_sections, save_keys);
    for (int round = 0; round < 400 && !HasFailure(); ++round) {
        const std::string file = generate.file();
        write_bytes(path_, file);
        setup_config = SetupConfig{};
        setup_load_config();
        choose_at_random(generate, setup_config);
        const SetupConfig choices = setup_config;
        const Result on_image = save_from(file, choices, false);
        const Result in_file = save_from(file, choices, true);
        SCOPED_TRACE("round " + std::to_string(round) + " from \"" + escape_bytes(file) + "\"");
        ASSERT_EQ(on_image.ok, in_file.ok);
        // A failed save on the image leaves the file as it was; in the file it cannot.
        const std::string &expected = on_image.ok == 1 ? in_file.bytes : file;
        ASSERT_EQ(escape_bytes(on_image.bytes), escape_bytes(expected));
    }
}

} // namespace
