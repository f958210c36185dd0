// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

#include "tests/app/test_config_fixture.h"

namespace {

// Checks what setup_load_config leaves in the shared setup_config. The tests cover a missing file,
// a file with every key, the conversion of text to a number and a file without the Control key.
// Each load() call gives the settings as literal text, and the test then compares the fields. The
// stored_ fields hold what the file says, apart from the choices made in the program.
TEST_F(ConfigFile, MissingFileGivesEveryDefault) {
    setup_load_config();
    const SetupConfig &c = setup_config;
    EXPECT_EQ(c.stored_control_type, 3);
    EXPECT_EQ(c.stored_music_card, 0);
    EXPECT_EQ(c.stored_sound_fx_card, 0);
    // Same order as the [Keyboard] keys: MoveUp, MoveDn, MoveLeft, MoveRight, Fire, FireSp,
    // ChangeSp. So 72 is the default for MoveUp and 57 for ChangeSp.
    const int scan_codes[SETUP_KEY_COUNT] = {72, 80, 75, 77, 29, 56, 57};
    for (int i = 0; i < SETUP_KEY_COUNT; ++i)
        EXPECT_EQ(c.stored_scan_codes[i], scan_codes[i]) << i;
    for (int i = 0; i < SETUP_BUTTON_COUNT; ++i) {
        EXPECT_EQ(c.mouse_buttons[i], i);
        EXPECT_EQ(c.joystick_buttons[i], i);
    }
    EXPECT_EQ(c.fullscreen, 0);
    EXPECT_EQ(c.aspect_ratio_correct, 1);
    EXPECT_EQ(c.txt_fullscreen, 0);
    EXPECT_EQ(c.haptic, 1);
    EXPECT_EQ(c.joy_ipt_menu_new, 0);
    EXPECT_EQ(c.sys_midi, 0);
    EXPECT_EQ(c.winmm_mpu_device, 0);
    EXPECT_EQ(c.core_dls_synth, 1);
    EXPECT_EQ(c.core_midi_port, 0);
    EXPECT_EQ(c.alsa_output_client, 128);
    EXPECT_EQ(c.alsa_output_port, 0);
    // Compares pointers, not text: the default name must stand in the configuration's own buffer.
    EXPECT_EQ(c.soundfont, c.soundfont_buffer);
    EXPECT_STREQ(c.soundfont, "SoundFont.sf2");
}

// Every key a different number, so that a key read into the wrong value shows.
TEST_F(ConfigFile, EveryKeyReachesItsOwnValue) {
    // CardType and Fire occur in several sections, so the section must count too: Fire is 45, 12
    // or 15.
    load("[Setup]\r\nControl=2\r\nHaptic=21\r\njoy_ipt_MenuNew=22\r\nsys_midi=23\r\n"
         "winmm_mpu_device=4\r\ncore_dls_synth=25\r\ncore_midi_port=6\r\n"
         "alsa_output_client=20\r\nalsa_output_port=9\r\nSoundFont=gm.sf2\r\n"
         "[Music]\r\nCardType=8\r\n[SoundFX]\r\nCardType=5\r\n"
         "[Keyboard]\r\nMoveUp=41\r\nMoveDn=42\r\nMoveLeft=43\r\nMoveRight=44\r\nFire=45\r\n"
         "FireSp=46\r\nChangeSp=47\r\n"
         "[Mouse]\r\nFire=12\r\nFireSp=11\r\nChangeSp=10\r\n"
         "[JoyStick]\r\nFire=15\r\nFireSp=14\r\nChangeSp=13\r\n"
         "[Video]\r\nfullscreen=31\r\naspect_ratio_correct=32\r\ntxt_fullscreen=33\r\n");
    const SetupConfig &c = setup_config;
    EXPECT_EQ(c.stored_control_type, 2);
    EXPECT_EQ(c.stored_music_card, 8);
    EXPECT_EQ(c.stored_sound_fx_card, 5);
    for (int i = 0; i < SETUP_KEY_COUNT; ++i)
        EXPECT_EQ(c.stored_scan_codes[i], 41 + i) << i;
    for (int i = 0; i < SETUP_BUTTON_COUNT; ++i) {
        // The file counts down here, so FireSp at index 1 must be 11.
        EXPECT_EQ(c.mouse_buttons[i], 12 - i);
        EXPECT_EQ(c.joystick_buttons[i], 15 - i);
    }
    EXPECT_EQ(c.fullscreen, 31);
    EXPECT_EQ(c.aspect_ratio_correct, 32);
    EXPECT_EQ(c.txt_fullscreen, 33);
    EXPECT_EQ(c.haptic, 21);
    EXPECT_EQ(c.joy_ipt_menu_new, 22);
    EXPECT_EQ(c.sys_midi, 23);
    EXPECT_EQ(c.winmm_mpu_device, 4);
    EXPECT_EQ(c.core_dls_synth, 25);
    EXPECT_EQ(c.core_midi_port, 6);
    EXPECT_EQ(c.alsa_output_client, 20);
    EXPECT_EQ(c.alsa_output_port, 9);
    EXPECT_STREQ(c.soundfont, "gm.sf2");
    // Loading fills only the stored_ fields; the choices stay 0, which means nothing chosen.
    EXPECT_EQ(c.control_type, 0);
    EXPECT_EQ(c.music_card, 0);
    EXPECT_EQ(c.sound_fx_card, 0);
}

struct NumberCase {
    const char *text;
    int value;
};

std::ostream &operator<<(std::ostream &out, const NumberCase &c) {
    return out << "\"" << c.text << "\"";
}

// Blanks and one sign may lead, and reading stops at the first character that is no digit, so
// "0x10" gives 0. Numbers out of range stop at the limits of int.
const NumberCase number_cases[] = {
    {"42", 42},
    {"12abc", 12},
    {"", 0},
    {"abc", 0},
    {"  -7", -7},
    {"+5", 5},
    {"0x10", 0},
    {"7 8", 7},
    {"- 3", 0},
    {"2147483647", INT_MAX},
    {"-2147483648", INT_MIN},
    {"99999999999", INT_MAX},
    {"-99999999999", INT_MIN},
    // Only 19 characters reach the conversion.
    {"0000000000000000001234", 1},
};

class NumberRead : public ConfigFile, public testing::WithParamInterface<NumberCase> {};

// The default of this key is 128, which no case expects, so a key that was not read cannot pass.
TEST_P(NumberRead, TakesTheLeadingDecimalNumber) {
    load(std::string("[Setup]\r\nalsa_output_client=") + GetParam().text + "\r\n");
    EXPECT_EQ(setup_config.alsa_output_client, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberRead, testing::ValuesIn(number_cases));

TEST_F(ConfigFile, MissingControlIsStoredAsNone) {
    load("[Setup]\r\nDetail=1\r\n");
    EXPECT_EQ(setup_config.stored_control_type, 3);
}

} // namespace
