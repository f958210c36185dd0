// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Random starting files and random choices, saved once on the image in memory and once by the
// writes in the file itself: both give the same bytes and the same result, re-runs included.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/test_config_fixture.h"
#include "tests/app/test_random_choices.h"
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
