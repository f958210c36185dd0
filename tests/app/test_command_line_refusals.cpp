// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// What the command line refuses: one line that names it and what is allowed, status 2, and
// nothing written.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/app/test_command_line.h"

namespace {

struct Refusal {
    const char *name;
    Start start;
    std::vector<std::string> arguments;
    std::string message; // the one line on standard error
};

std::ostream &operator<<(std::ostream &out, const Refusal &c) {
    return out << c.name;
}

using R = Refusal;
using enum Start;

std::string repeated(const char *text, int times) {
    std::string repeats;
    for (int i = 0; i < times; ++i)
        repeats += text;
    return repeats;
}

// 115 bytes is what the SoundFont line has room for beside "SoundFont=" and its line end.
const std::string longest_soundfont(115, 'f');

const Refusal refusals[] = {
    R{"UnknownOption",
      first_run_file,
      {"--set", "music=adlib", "--sett", "music=none"},
      "Unknown option \"--sett\"; the options are --help, --version, --show, --path, --set "
      "NAME=VALUE, --defaults, --list-midi, --quiet and --list-controllers"},
    R{"UnknownName",
      none,
      {"--set", "volume=85"},
      "Unknown setting \"volume\"; the settings are control, music, music-port, music-midi-port, "
      "sound-fx, sound-fx-port, sound-fx-irq, sound-fx-dma, sound-fx-midi-port, "
      "sound-fx-channels, fullscreen, aspect-ratio, text-fullscreen, system-midi, winmm-device, "
      "core-dls-synth, core-midi-port, alsa-port, soundfont, haptic, new-joystick-menu, "
      "key.CONTROL, mouse.CONTROL and joystick.CONTROL"},
    R{"UnknownControl",
      first_run_file,
      {"--set", "mouse.change-special=left"},
      "Unknown control \"change-special\" in mouse.change-special; the controls of mouse are "
      "fire, change-weapon and mega-bomb"},
    R{"UnknownDevice",
      first_run_file,
      {"--set", "music=gravis"},
      "Unknown value \"gravis\" for music; it takes general-midi, sound-canvas, waveblaster, "
      "sb-awe-32, sound-blaster, pro-audio-spectrum, ultrasound, adlib and none"},
    R{"PortThatNoMenuOffers",
      first_run_file,
      {"--set", "music=general-midi", "--set", "music-midi-port=335"},
      "Unknown value \"335\" for music-midi-port; it takes 220, 230, 240, 250, 300, 320, 330, "
      "332, 334, 336, 340 and 360"},
    R{"IrqOfTheSoundFxChain",
      odd_file,
      {"--set", "sound-fx=sound-blaster", "--set", "sound-fx-irq=3"},
      "Unknown value \"3\" for sound-fx-irq; it takes 2, 5, 7 and 10"},
    R{"PortThatTheDeviceDoesNotAskFor",
      first_run_file,
      {"--set", "music=adlib", "--set", "music-port=220"},
      "The setting music-port needs music set in the same command to a device whose menus ask "
      "for it"},
    R{"PortWithoutItsDevice",
      odd_file,
      {"--set", "sound-fx-channels=2"},
      "The setting sound-fx-channels needs sound-fx set in the same command to a device whose "
      "menus ask for it"},
    R{"DuplicateKey",
      first_run_file,
      {"--set", "key.fire=up"},
      "The settings key.fire and key.move-up would both be UP; give each control a button or key "
      "of its own"},
    R{"DuplicateJoystickButton",
      first_run_file,
      {"--set", "joystick.mega=1"},
      "The settings joystick.mega and joystick.fire would both be 1; give each control a button "
      "or key of its own"},
    R{"MouseButtonBeyondThree",
      odd_file,
      {"--set", "mouse.fire=4"},
      "Only LEFT BUTTON, RIGHT BUTTON and MID BUTTON are supported! Please reconfigure mouse "
      "buttons before save!"},
    R{"JoystickButtonBeyondFour",
      first_run_file,
      {"--set", "joystick.fire=5"},
      "Only BUTTON 1, BUTTON 2, BUTTON 3 and BUTTON 4 are supported! Please reconfigure "
      "joystick/gamepad buttons before save!"},
    R{"UnknownKey",
      first_run_file,
      {"--set", "key.fire=NUMLCK"},
      "Unknown value \"NUMLCK\" for key.fire; it takes a key as the keyboard window names it: ESC, "
      "1, 2, 3, 4, 5, 6, 7, 8, 9, 0, -, =, BACKSP, TAB, Q, W, E, R, T, Y, U, I, O, P, [, ], ENTER, "
      "CTRL, A, S, D, F, G, H, J, K, L, ;, ', `, SHIFT, \\, Z, X, C, V, B, N, M, ,, ., /, ??42, "
      "ALT, SPACE, CAPS, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, PAUSE, SCRLCK, HOME, UP, PGUP, "
      "LEFT, NUM5, RIGHT, ??43, END, DOWN, PGDN, INS, DEL, F11, F12, PRTSC and none"},
    R{"EmptyValue", first_run_file, {"--set", "music="}, "No value for music in --set music="},
    R{"NoAssignment", first_run_file, {"--set", "music"}, "--set takes NAME=VALUE, not \"music\""},
    R{"SetAtTheEnd", none, {"--path", "--set"}, "--set needs NAME=VALUE after it"},
    R{"NameTwice",
      first_run_file,
      {"--set", "haptic=on", "--set", "haptic=off"},
      "The setting haptic is given more than once"},
    R{"CheckBoxWord",
      first_run_file,
      {"--set", "fullscreen=yes"},
      "Unknown value \"yes\" for fullscreen; it takes on and off"},
    R{"NumberWiderThanTheField",
      first_run_file,
      {"--set", "winmm-device=1000"},
      "Unknown value \"1000\" for winmm-device; it takes a number from 0 to 999"},
    R{"AlsaPortWithoutColon",
      first_run_file,
      {"--set", "alsa-port=128"},
      "Unknown value \"128\" for alsa-port; it takes CLIENT:PORT, the client a number from 0 to "
      "9999 and the port a number from 0 to 9"},
    R{"SoundFontBeyondTheLine",
      first_run_file,
      {"--set", "soundfont=" + longest_soundfont + "f"},
      "The soundfont name is 116 bytes long; SETUP.INI has room for 115"},
    // 58 characters, but two bytes each.
    R{"SoundFontBytesNotCharacters",
      first_run_file,
      {"--set", "soundfont=" + repeated("\xc3\xa9", 58)},
      "The soundfont name is 116 bytes long; SETUP.INI has room for 115"},
    R{"SoundFontLineBreak",
      first_run_file,
      {"--set", "soundfont=a.sf2\nDetail=0"},
      "The soundfont name has a character that the field cannot take at byte 6"},
};

using CommandLineRefusal = CommandLineSession;
class CommandLineRefusals : public CommandLineSession,
                            public testing::WithParamInterface<Refusal> {};

TEST_P(CommandLineRefusals, NameWhatIsWrongWithStatusTwoAndWriteNothing) {
    const Refusal &c = GetParam();
    begin(c.start);
    const std::string before = c.start == none ? "" : read_bytes(start_path(c.start));
    std::string out, err;
    EXPECT_EQ(run_command(c.arguments, &out, &err), 2);
    EXPECT_EQ(err, c.message + "\n");
    EXPECT_EQ(out, "");
    if (c.start == none)
        EXPECT_FALSE(std::filesystem::exists(start_path(c.start)));
    else
        EXPECT_EQ(read_bytes(start_path(c.start)), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineRefusals, testing::ValuesIn(refusals), CaseName());

TEST_F(CommandLineRefusal, TakesTheLongestSoundFontThatTheLineHolds) {
    begin(first_run_file);
    ASSERT_EQ(run_command({"--set", "soundfont=" + longest_soundfont, "--quiet"}), 0);
    EXPECT_NE(section("Setup").find("\nSoundFont=" + longest_soundfont + "\n"), std::string::npos)
        << section("Setup");
}

} // namespace
