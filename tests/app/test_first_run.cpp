// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// First runs of the whole program, pressed through with the keyboard.
#include "tests/app/test_config_fixture.h"
#include "tests/support/app_session.h"

namespace {

using FirstRun = AppSession;

const auto enter = press(SDL_SCANCODE_RETURN);
const auto escape = press(SDL_SCANCODE_ESCAPE);

} // namespace

TEST_F(FirstRun, AbortAndNoDevicesSaveTheDefaultsFile) {
    std::string first_window;
    const auto steps = chain({
        {[&] { first_window = dump_screen_text(); }, escape}, // Abort stores the keyboard
        {select_entry("NONE"), enter},                        // music
        {select_entry("NONE"), enter},                        // sound FX
        {enter},                                              // Save Settings is preselected
    });

    EXPECT_EQ(run(steps), 0);

    EXPECT_FALSE(ran_out());
    EXPECT_EQ(escape_bytes(settings()), escape_bytes(setup_first_run_file));
    EXPECT_NE(first_window.find("Select Controller Type"), std::string::npos);
    for (const char *caption :
         {"Control Type  : None", "Music Card    : None", "Sound FX Card : None"})
        EXPECT_NE(first_window.find(caption), std::string::npos) << caption;
}

TEST_F(FirstRun, MouseGeneralMidiAndASoundBlasterWithItsSettings) {
    const auto steps = chain({
        {select_entry("Mouse"), enter},
        {select_entry("General Midi", SDL_SCANCODE_UP), enter},
        {enter}, // MIDI port 330
        {enter}, // Sound Blaster
        {select_entry("240"), enter},
        {select_entry("5", SDL_SCANCODE_UP), enter},
        {enter}, // DMA 1
        {select_entry("Eight"), enter},
        {enter}, // Save Settings
    });

    EXPECT_EQ(run(steps), 0);

    EXPECT_FALSE(ran_out());
    const std::string expected =
        "\r\n[Setup]\r\n"
        "Detail=1\r\nControl=1\r\nHaptic=1\r\njoy_ipt_MenuNew=0\r\nsys_midi=0\r\n"
        "winmm_mpu_device=0\r\ncore_dls_synth=1\r\ncore_midi_port=0\r\n"
        "alsa_output_client=128\r\nalsa_output_port=0\r\nSoundFont=SoundFont.sf2\r\n"
        "\r\n[Music]\r\nVolume=85\r\nCardType=8\r\nMidiPort=330\r\n"
        "\r\n[SoundFX]\r\nVolume=85\r\nCardType=5\r\nChannels=8\r\nBasePort=240\r\nIrq=5\r\n"
        "Dma=1\r\n"
        "\r\n[Keyboard]\r\nMoveUp=72\r\nMoveDn=80\r\nMoveLeft=75\r\nMoveRight=77\r\nFire=29\r\n"
        "FireSp=56\r\nChangeSp=57\r\nMegaFire=54\r\n"
        "\r\n[Mouse]\r\nFire=0\r\nFireSp=1\r\nChangeSp=2\r\n"
        "\r\n[JoyStick]\r\nFire=0\r\nFireSp=1\r\nChangeSp=2\r\nMegaFire=3\r\n"
        "\r\n[Video]\r\nfullscreen=0\r\naspect_ratio_correct=1\r\ntxt_fullscreen=0\r\n";
    EXPECT_EQ(escape_bytes(settings()), escape_bytes(expected));
}

TEST_F(FirstRun, AbortInTheMainMenuLeavesNoFile) {
    std::string menu, status;
    const auto steps = chain({
        repeat(SDL_SCANCODE_ESCAPE, 3),
        // The status line shows what the previous pass's drawing posted.
        {[] {},
         [&] {
             menu = dump_screen_text();
             status = dump_screen_row(24);
         },
         escape},
    });

    EXPECT_EQ(run(steps), 0);

    EXPECT_FALSE(ran_out());
    EXPECT_FALSE(settings_exist());
    EXPECT_NE(menu.find("Main Menu"), std::string::npos);
    // The sequence ends with the keyboard chosen, and Save Settings waiting for ENTER.
    EXPECT_NE(menu.find("Control Type  : Keyboard"), std::string::npos);
    EXPECT_EQ(status.substr(1, 34), " Save Current Settings as Defaults");
}

namespace {

struct FirstRunExit {
    const char *what;
    std::vector<AppStep> steps; // from "Select Controller Type" to the main menu
};

std::ostream &operator<<(std::ostream &os, const FirstRunExit &e) {
    return os << e.what;
}

class FirstRunExits : public AppSession, public testing::WithParamInterface<FirstRunExit> {};

} // namespace

// Every way out of the music chain leads to the sound FX device, and every way out of the
// sound FX chain to the main menu, with "Save Settings" selected.
TEST_P(FirstRunExits, LeadToTheMainMenu) {
    std::string screen, status;
    const auto steps = chain({GetParam().steps,
                              {[] {},
                               [&] {
                                   screen = dump_screen_text();
                                   status = status_line();
                               }}});

    EXPECT_EQ(run(steps), 0);

    EXPECT_TRUE(ran_out());
    EXPECT_NE(screen.find("Main Menu"), std::string::npos) << screen;
    EXPECT_EQ(status, " Save Current Settings as Defaults");
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FirstRunExits,
    testing::Values(
        FirstRunExit{"music port entry, sound FX PC speaker",
                     {enter, enter, enter, select_entry("PC Speaker"), enter}},
        FirstRunExit{"abort in the music ports, abort in the IRQs",
                     {escape, enter, escape, enter, enter, escape}},
        FirstRunExit{"music Adlib, abort in the DMA channels",
                     {escape, select_entry("Adlib"), enter, enter, enter, enter, escape}},
        FirstRunExit{"music abort, sound FX MIDI port entry",
                     {escape, escape, select_entry("General Midi", SDL_SCANCODE_UP), enter, enter}},
        FirstRunExit{"sound FX Pro Audio Spectrum, channels entry",
                     {escape, escape, select_entry("Pro Audio Spectrum"), enter, enter}},
        FirstRunExit{"abort in the sound FX device", {escape, escape, escape}}));
