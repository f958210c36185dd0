// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The save reads the configuration and writes the file, nothing else: a save that failed
// leaves every choice as it was, so that the next save writes what one successful save would.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>

#include "profile/profile_file.h"
#include "tests/app/test_config_fixture.h"
#include "tests/app/test_random_choices.h"

namespace {

// Every value of the model that a menu sets or the save reads, as a text that shows the
// difference when two of them differ.
std::string values_of(const SetupConfig &c) {
    std::ostringstream out;
    const auto ints = [&out](const char *name, const int *values, int count) {
        out << name << '=';
        for (int i = 0; i < count; ++i)
            out << values[i] << (i + 1 < count ? "," : "");
        out << ' ';
    };
    const auto one = [&ints](const char *name, const int &value) { ints(name, &value, 1); };
    one("first_run", c.first_run);
    one("write_defaults", c.write_defaults);
    one("control_type", c.control_type);
    one("music_card", c.music_card);
    one("music_port", c.music_port);
    one("music_midi_port", c.music_midi_port);
    one("sound_fx_card", c.sound_fx_card);
    one("sound_fx_port", c.sound_fx_port);
    one("sound_fx_midi_port", c.sound_fx_midi_port);
    one("sound_fx_irq", c.sound_fx_irq);
    one("sound_fx_dma", c.sound_fx_dma);
    one("sound_fx_channels", c.sound_fx_channels);
    one("haptic", c.haptic);
    one("joy_ipt_menu_new", c.joy_ipt_menu_new);
    one("sys_midi", c.sys_midi);
    one("winmm_mpu_device", c.winmm_mpu_device);
    one("core_dls_synth", c.core_dls_synth);
    one("core_midi_port", c.core_midi_port);
    one("alsa_output_client", c.alsa_output_client);
    one("alsa_output_port", c.alsa_output_port);
    one("fullscreen", c.fullscreen);
    one("aspect_ratio_correct", c.aspect_ratio_correct);
    one("txt_fullscreen", c.txt_fullscreen);
    one("keyboard_accepted", c.keyboard_accepted);
    one("mouse_accepted", c.mouse_accepted);
    one("joystick_accepted", c.joystick_accepted);
    ints("save_scan_codes", c.save_scan_codes, SETUP_KEY_COUNT);
    ints("mouse_buttons", c.mouse_buttons, SETUP_BUTTON_COUNT);
    ints("joystick_save_buttons", c.joystick_save_buttons, SETUP_BUTTON_COUNT);
    ints("joystick_captured", c.joystick_captured, SETUP_BUTTON_COUNT);
    out << "soundfont=" << (c.soundfont ? c.soundfont : "<none>");
    return out.str();
}

// The system's layer with a rename that fails, the save's last step: every write has run.
const ProfileFileMethods failing_replace = [] {
    ProfileFileMethods methods = profile_system_file_methods;
    methods.replace = [](std::FILE *held, const char *, const char *) {
        std::fclose(held);
        errno = EIO;
        return -1;
    };
    return methods;
}();

class SaveKeepsChoices : public ConfigFile {
  protected:
    // The file after one successful save of the configuration that choose makes.
    std::string one_save(const std::string &file, const std::function<void()> &choose) {
        setup_config = SetupConfig{};
        load(file);
        choose();
        save();
        EXPECT_EQ(setup_last_save_ok(), 1);
        return bytes();
    }
    // The same after a save that failed, then a second one.
    std::string failed_then_saved(const std::string &file, const std::function<void()> &choose) {
        setup_config = SetupConfig{};
        load(file);
        choose();
        const std::string chosen = values_of(setup_config);
        profile_set_file_methods(&failing_replace);
        save();
        profile_set_file_methods(nullptr);
        EXPECT_EQ(setup_last_save_ok(), 0);
        EXPECT_EQ(bytes(), file);
        EXPECT_EQ(values_of(setup_config), chosen);
        save();
        EXPECT_EQ(setup_last_save_ok(), 1);
        EXPECT_EQ(values_of(setup_config), chosen);
        return bytes();
    }
};

struct ChosenZero {
    const char *what;
    std::function<void(SetupConfig &)> choose;
    const char *line; // a line of the saved file
};

std::ostream &operator<<(std::ostream &out, const ChosenZero &c) {
    return out << c.what;
}

// Every choice that the menus hold as SETUP_CHOSEN_ZERO because its setting is 0.
const ChosenZero chosen_zeros[] = {
    {"sound FX DMA channel 0",
     [](SetupConfig &c) {
         c.sound_fx_card = 5;
         c.sound_fx_port = 220;
         c.sound_fx_irq = 7;
         c.sound_fx_dma = SETUP_CHOSEN_ZERO;
     },
     "Dma=0\r\n"},
    {"keyboard control", [](SetupConfig &c) { c.control_type = SETUP_CHOSEN_ZERO; },
     "Control=0\r\n"},
    {"no music device", [](SetupConfig &c) { c.music_card = SETUP_CHOSEN_ZERO; }, "CardType=0\r\n"},
    {"no sound FX device", [](SetupConfig &c) { c.sound_fx_card = SETUP_CHOSEN_ZERO; },
     "Channels=4\r\n"},
};

class SaveKeepsChosenZero : public SaveKeepsChoices,
                            public testing::WithParamInterface<ChosenZero> {};

TEST_P(SaveKeepsChosenZero, FailedSaveThenSaveGivesTheBytesOfOneSave) {
    const ChosenZero &c = GetParam();
    const std::string file = "\r\n[Setup]\r\nControl=2\r\n\r\n[SoundFX]\r\nCardType=7\r\nDma=1\r\n"
                             "\r\n[Music]\r\nCardType=8\r\n";
    const auto choose = [&c] { c.choose(setup_config); };
    const std::string once = one_save(file, choose);
    EXPECT_NE(once.find(c.line), std::string::npos) << escape_bytes(once);
    EXPECT_EQ(escape_bytes(failed_then_saved(file, choose)), escape_bytes(once));
}

INSTANTIATE_TEST_SUITE_P(Choices, SaveKeepsChosenZero, testing::ValuesIn(chosen_zeros));

// Random starting files and random choices: no save changes the configuration, whether it
// succeeds or fails, and a failed save changes nothing that the next save writes.
TEST_F(SaveKeepsChoices, SavesOfRandomChoicesLeaveTheConfigurationAsItWas) {
    Generator generate(2112, {"Setup", "Music", "SoundFX", "Keyboard", "Video"},
                       {"Control", "SoundFont", "CardType", "Dma", "MoveUp", "fullscreen"});
    for (int round = 0; round < 200 && !HasFailure(); ++round) {
        const std::string file = generate.file();
        setup_config = SetupConfig{};
        load(file);
        choose_at_random(generate, setup_config);
        const SetupConfig choices = setup_config;
        const auto choose = [&choices] {
            setup_config = choices;
            setup_config.soundfont = setup_config.soundfont_buffer;
        };
        SCOPED_TRACE("round " + std::to_string(round) + " from \"" + escape_bytes(file) + "\"");
        const std::string once = one_save(file, choose);
        const std::string chosen = values_of(setup_config);
        save();
        ASSERT_EQ(values_of(setup_config), chosen);
        ASSERT_EQ(escape_bytes(failed_then_saved(file, choose)), escape_bytes(once));
    }
}

} // namespace
