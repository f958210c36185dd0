// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Bad starting files through the whole program: each starts, saves from the main menu and ends
// without a crash, keeps every byte of the sections that the save does not own, and reads back.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/config.h"
#include "app/settings_file.h"
#include "tests/support/app_session.h"

namespace {

// What a normal start with the choices below writes: the Setup keys, then the Video keys.
const std::string setup_keys = "Detail=1\r\nHaptic=0\r\njoy_ipt_MenuNew=0\r\nsys_midi=0\r\n"
                               "winmm_mpu_device=0\r\ncore_dls_synth=1\r\ncore_midi_port=0\r\n"
                               "alsa_output_client=130\r\nalsa_output_port=0\r\n";
const std::string video_section =
    "\r\n[Video]\r\nfullscreen=1\r\naspect_ratio_correct=1\r\ntxt_fullscreen=1\r\n";
const std::string appended =
    "\r\n[Setup]\r\n" + setup_keys + "SoundFont=SoundFont.sf2\r\n" + video_section;

const std::string others = "\r\n[Music]\r\nVolume=60\r\nCardType=3\r\n\r\n[Mouse]\r\nFire=2\r\n";

std::string ten_megabytes() {
    std::string notes = "\r\n[Notes]\r\n";
    for (int i = 0; notes.size() < 10'000'000; ++i)
        notes += "note" + std::to_string(i) + "=a line that only a person reads, kept as it is\r\n";
    return "[Setup]\r\nDetail=1\r\nHaptic=1\r\n" + others + notes +
           "\r\n[Video]\r\nfullscreen=0\r\n";
}

std::string random_bytes() {
    std::mt19937 numbers(12);
    std::string bytes(65536, '\0');
    for (char &c : bytes)
        c = static_cast<char>(numbers() & 0xff);
    return bytes;
}

struct BadInput {
    const char *what;
    std::string file;
    // Each of these stays in the saved file, byte for byte.
    std::vector<std::string> kept;
    // The whole saved file, when it is known; else empty.
    std::string saved;
    const char *soundfont = "SoundFont.sf2";
};

std::ostream &operator<<(std::ostream &out, const BadInput &c) {
    return out << c.what << " (" << c.file.size() << " bytes)";
}

const std::string nul_setup = std::string("\r\n[Setup]\r\nHaptic=1\0old\r\n", 25);
const std::string nul_others = std::string("\r\n[Mou\0se]\r\nFire=\0\0\r\n", 21) + others;
const std::string bom_file = "\xEF\xBB\xBF[Setup]\r\nHaptic=1\r\n" + others;
const std::string cr_file = "[Setup]\rHaptic=1\r\r[Music]\rCardType=3\r";
const std::string long_value(100'000, 'x');
const std::string long_line = "SoundFont=" + long_value + "\r\n";

const std::string big = ten_megabytes();
const std::string noise = random_bytes();

const BadInput bad_inputs[] = {
    {"10 MB", big, {big.substr(big.find(others), big.find("\r\n[Video]") - big.find(others))}, ""},
    {"NUL bytes", nul_setup + nul_others, {nul_others}, ""},
    {"UTF-8 byte order mark", bom_file, {bom_file}, bom_file + appended},
    {"CR-only line ends",
     cr_file,
     {cr_file},
     cr_file + "\r\n" + setup_keys + "SoundFont=SoundFont.sf2\r\n" + video_section},
    {"100,000-character line",
     "[Setup]\r\n" + long_line + others,
     {long_line, others},
     "",
     nullptr},
    {"random binary", noise, {noise}, noise + appended},
};

class BadStartingFile : public AppSession, public testing::WithParamInterface<BadInput> {
  protected:
    static void start() {
        setup_config = SetupConfig{};
        ASSERT_EQ(setup_start_config(), 1);
        ASSERT_EQ(setup_config.first_run, 0);
    }
};

TEST_P(BadStartingFile, StartsSavesAndKeepsWhatTheSaveDoesNotOwn) {
    const BadInput &c = GetParam();
    write_settings(c.file);
    // The choices are made while the menus run, then "Save Settings" writes them and ends.
    const auto choose = [] {
        SetupConfig &config = setup_config;
        config.haptic = 0;
        config.alsa_output_client = 130;
        config.fullscreen = config.txt_fullscreen = 1;
    };
    ASSERT_EQ(run({choose, select_entry("Save Settings"), press(SDL_SCANCODE_RETURN)}), 0);
    ASSERT_FALSE(ran_out());
    EXPECT_EQ(setup_last_save_ok(), 1);

    const std::string saved = settings();
    for (const std::string &kept : c.kept)
        EXPECT_NE(saved.find(kept), std::string::npos) << escape_bytes(kept.substr(0, 200));
    if (!c.saved.empty()) {
        EXPECT_EQ(saved, c.saved) << escape_bytes(saved.substr(0, 400));
    }
    start();
    const SetupConfig &config = setup_config;
    EXPECT_EQ(config.haptic, 0);
    EXPECT_EQ(config.alsa_output_client, 130);
    EXPECT_EQ(config.fullscreen, 1);
    EXPECT_EQ(config.txt_fullscreen, 1);
    EXPECT_EQ(std::string(config.soundfont),
              c.soundfont != nullptr ? c.soundfont : long_value.substr(0, 117));
}

INSTANTIATE_TEST_SUITE_P(Cases, BadStartingFile, testing::ValuesIn(bad_inputs));

} // namespace
