// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// What the command line reports when SETUP.INI cannot be read or saved, and what --show,
// --path and --list-midi print.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/midi_list.h"
#include "profile/profile_file.h"
#include "tests/app/test_command_line.h"

namespace {

using enum Start;

// Faults of the file layer: every call of a kind fails from the given one on, with the code.
struct Fault {
    int read_from = 0; // counted from 1; 0: none fails
    int write_from = 0;
    int flush_from = 0;
    int error = 0;
};
Fault fault;
int reads = 0, writes = 0, flushes = 0;

bool failing(int from, int &calls) {
    if (from == 0 || ++calls < from) return false;
    errno = fault.error;
    return true;
}

long failing_read(std::FILE *file, void *bytes, std::size_t count) {
    if (failing(fault.read_from, reads)) return -1;
    return profile_system_file_methods.read(file, bytes, count);
}

std::size_t failing_write(std::FILE *file, const void *bytes, std::size_t count) {
    if (failing(fault.write_from, writes)) return 0;
    return profile_system_file_methods.write(file, bytes, count);
}

int failing_flush(std::FILE *file) {
    if (failing(fault.flush_from, flushes)) return -1;
    return profile_system_file_methods.flush(file);
}

const ProfileFileMethods failing_methods = [] {
    ProfileFileMethods methods = profile_system_file_methods;
    methods.read = failing_read;
    methods.write = failing_write;
    methods.flush = failing_flush;
    return methods;
}();

class CommandLineFault : public CommandLineSession {
  protected:
    void fail(const Fault &plan) {
        fault = plan;
        reads = writes = flushes = 0;
        profile_set_file_methods(&failing_methods);
    }
    void TearDown() override {
        profile_set_file_methods(nullptr);
        fault = {};
        CommandLineSession::TearDown();
    }
};

// A full disk at the write and a broken one at the flush: the save is all or nothing, so both
// leave the old file and end with the save's cause.
TEST_F(CommandLineFault, AFailedSaveGivesItsCauseWithStatusOne) {
    for (const Fault &plan :
         {Fault{.write_from = 1, .error = ENOSPC}, Fault{.flush_from = 1, .error = EIO}}) {
        SCOPED_TRACE(plan.error);
        begin(odd_file);
        fail(plan);
        std::string out, err;
        EXPECT_EQ(run_command({"--set", "music=adlib"}, &out, &err), 1);
        profile_set_file_methods(nullptr);
        EXPECT_EQ(err, "The settings could not be saved to " + used_path(odd_file) + ": " +
                           std::strerror(plan.error) + "\n");
        EXPECT_EQ(out, "");
        EXPECT_EQ(read_bytes(start_path(odd_file)), odd_settings_file);
    }
}

// A file that is there but cannot be read would be saved over with defaults that nobody chose.
TEST_F(CommandLineFault, AnUnreadableFileIsNeitherSavedOverNorShown) {
    for (const char *option : {"--set", "--show"}) {
        SCOPED_TRACE(option);
        begin(odd_file);
        fail({.read_from = 1, .error = EIO});
        std::vector<std::string> arguments = {option};
        if (std::string(option) == "--set") arguments.push_back("haptic=on");
        std::string out, err;
        EXPECT_EQ(run_command(arguments, &out, &err), 1);
        profile_set_file_methods(nullptr);
        EXPECT_EQ(err, "The settings could not be read from " + used_path(odd_file) +
                           ": Input/output error\n");
        EXPECT_EQ(out, "");
        EXPECT_EQ(read_bytes(start_path(odd_file)), odd_settings_file);
    }
}

using CommandLineOutput = CommandLineSession;

TEST_F(CommandLineOutput, ShowsTheLoadedSettingsWithTheStoredCardSettingsThenThePath) {
    begin(odd_file);
    std::string out, err;
    ASSERT_EQ(run_command({"--show"}, &out, &err), 0);
    EXPECT_EQ(err, "");
    // The lower-case section and the blanks around "=" are not what the load reads.
    EXPECT_EQ(out, "control = mouse\n"
                   "music = none\n"
                   "sound-fx = sound-blaster\nsound-fx-port = 220\nsound-fx-irq = 5\n"
                   "sound-fx-dma = 1\nsound-fx-channels = 8\n"
                   "fullscreen = off\naspect-ratio = on\ntext-fullscreen = off\n"
                   "system-midi = off\nwinmm-device = 0\ncore-dls-synth = on\n"
                   "core-midi-port = 0\nalsa-port = 128:0\nsoundfont = SoundFont.sf2\n"
                   "haptic = on\nnew-joystick-menu = off\n"
                   "key.move-up = UP\nkey.move-down = DOWN\nkey.move-left = LEFT\n"
                   "key.move-right = RIGHT\nkey.fire = CTRL\nkey.change-special = ALT\n"
                   "key.mega-bomb = SPACE\n"
                   "mouse.fire = middle\nmouse.change-weapon = left\nmouse.mega-bomb = right\n"
                   "joystick.fire = 1\njoystick.change-special = 2\njoystick.mega = 3\n" +
                       used_path(odd_file) + "\n");
}

// Every value that --show prints is one that --set takes, and setting them all changes nothing
// that matters: a second --show prints the same.
TEST_F(CommandLineOutput, WhatIsShownCanBeSetAgain) {
    begin(odd_file);
    std::string shown;
    ASSERT_EQ(run_command({"--show"}, &shown), 0);
    std::vector<std::string> arguments;
    std::istringstream lines(shown);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equals = line.find(" = ");
        if (equals == std::string::npos) continue;
        arguments.push_back("--set");
        arguments.push_back(line.substr(0, equals) + "=" + line.substr(equals + 3));
    }
    arguments.push_back("--show");
    arguments.push_back("--quiet");
    std::string again, err;
    ASSERT_EQ(run_command(arguments, &again, &err), 0) << err;
    EXPECT_EQ(again, shown);
}

TEST_F(CommandLineOutput, PathNamesTheFileWhetherOrNotItExistsAndIgnoresBareWords) {
    for (const Start start : {none, lower_case}) {
        begin(start);
        std::string out, err;
        EXPECT_EQ(run_command({"configure", "--path"}, &out, &err), 0);
        EXPECT_EQ(out, used_path(start) + "\n");
        EXPECT_EQ(err, "");
        EXPECT_EQ(std::filesystem::exists(start_path(start)), start != none);
    }
}

TEST_F(CommandLineOutput, ShowWithoutAFileGivesTheDefaultsAndWritesNothing) {
    begin(none);
    std::string out;
    ASSERT_EQ(run_command({"--show"}, &out), 0);
    EXPECT_TRUE(
        out.starts_with("control = none\nmusic = none\nsound-fx = none\nfullscreen = off\n"))
        << out;
    EXPECT_FALSE(std::filesystem::exists(start_path(none)));
}

// The bytes of one first run, written out, so that every system's build must give them: the
// game reads the same file wherever it runs.
TEST_F(CommandLineOutput, AFirstRunGivesTheSameBytesOnEverySystem) {
    begin(none);
    ASSERT_EQ(run_command({"--set", "control=mouse", "--set", "music=adlib", "--set",
                           "sound-fx=general-midi", "--set", "sound-fx-midi-port=300", "--set",
                           "key.fire=A", "--set", "soundfont=\xc3\xa9.sf2", "--quiet"}),
              0);
    EXPECT_EQ(read_bytes(used_path(none)),
              "\r\n[Setup]\r\nDetail=1\r\nControl=1\r\nHaptic=1\r\njoy_ipt_MenuNew=0\r\n"
              "sys_midi=0\r\nwinmm_mpu_device=0\r\ncore_dls_synth=1\r\ncore_midi_port=0\r\n"
              "alsa_output_client=128\r\nalsa_output_port=0\r\nSoundFont=\xc3\xa9.sf2\r\n"
              "\r\n[Music]\r\nVolume=85\r\nCardType=2\r\n"
              "\r\n[SoundFX]\r\nVolume=85\r\nCardType=8\r\nChannels=6\r\nMidiPort=300\r\n"
              "\r\n[Keyboard]\r\nMoveUp=72\r\nMoveDn=80\r\nMoveLeft=75\r\nMoveRight=77\r\n"
              "Fire=30\r\nFireSp=56\r\nChangeSp=57\r\nMegaFire=54\r\n"
              "\r\n[Mouse]\r\nFire=0\r\nFireSp=1\r\nChangeSp=2\r\n"
              "\r\n[JoyStick]\r\nFire=0\r\nFireSp=1\r\nChangeSp=2\r\nMegaFire=3\r\n"
              "\r\n[Video]\r\nfullscreen=0\r\naspect_ratio_correct=1\r\ntxt_fullscreen=0\r\n");
}

// On an existing file the defaults are saved in place: every setting reads as after a first
// run, and the lines that the utility does not own stay.
TEST_F(CommandLineOutput, DefaultsOnAHandEditedFileKeepItsOtherLines) {
    std::string first_run, over_file;
    begin(none);
    ASSERT_EQ(run_command({"--defaults", "--set", "haptic=off", "--quiet", "--show"}, &first_run),
              0);
    begin(odd_file);
    ASSERT_EQ(run_command({"--defaults", "--set", "haptic=off", "--quiet", "--show"}, &over_file),
              0);
    // Without the last line, the path: Windows may name the existing file in the other case.
    const auto settings = [](const std::string &shown) {
        return shown.substr(0, shown.rfind('\n', shown.size() - 2));
    };
    EXPECT_EQ(settings(over_file), settings(first_run));
    const std::string bytes = read_bytes(used_path(odd_file));
    for (const char *kept : {"; Kyvane settings, edited by hand\r\n", "\r\nLauncher=lutris\r\n",
                             "\r\n[Notes]\r\nnote=keep me\r\n"})
        EXPECT_NE(bytes.find(kept), std::string::npos) << kept;
}

TEST_F(CommandLineOutput, HelpNamesEverySetting) {
    std::string out;
    ASSERT_EQ(run_command({"--help"}, &out), 0);
    for (const char *name : {"control",
                             "music ",
                             "music-port",
                             "music-midi-port",
                             "sound-fx ",
                             "sound-fx-port",
                             "sound-fx-irq",
                             "sound-fx-dma",
                             "sound-fx-midi-port",
                             "sound-fx-channels",
                             "fullscreen",
                             "aspect-ratio",
                             "text-fullscreen",
                             "system-midi",
                             "winmm-device",
                             "core-dls-synth",
                             "core-midi-port",
                             "alsa-port",
                             "soundfont",
                             "haptic",
                             "new-joystick-menu",
                             "key.move-up",
                             "key.move-down",
                             "key.move-left",
                             "key.move-right",
                             "key.fire",
                             "key.change-special",
                             "key.mega-bomb",
                             "mouse.fire",
                             "mouse.change-weapon",
                             "mouse.mega-bomb",
                             "joystick.fire",
                             "joystick.change-special",
                             "joystick.mega",
                             "--show",
                             "--path",
                             "--set",
                             "--defaults",
                             "--list-midi",
                             "--quiet"})
        EXPECT_NE(out.find(name), std::string::npos) << name;
}

#ifndef _WIN32
// The sequencer's list as the kernel writes it: a client with no output, the through port,
// and a synthesizer with an output port, an input-only port and a name with a quote.
const std::string sequencer_clients = "Client info\n"
                                      "  cur  clients : 4\n"
                                      "  peak clients : 4\n"
                                      "  max  clients : 192\n"
                                      "\n"
                                      "Client   0 : \"System\" [Kernel]\n"
                                      "  Port   0 : \"Timer\" (Rwe-)\n"
                                      "  Port   1 : \"Announce\" (R-e-)\n"
                                      "Client  14 : \"Midi Through\" [Kernel]\n"
                                      "  Port   0 : \"Midi Through Port-0\" (RWe-)\n"
                                      "Client 128 : \"FluidSynth \"GM\"\" [User Legacy]\n"
                                      "  Port   0 : \"Synth input port (123:0)\" (-We-)\n"
                                      "    Connected From: 14:0\n"
                                      "  Port   1 : \"Monitor\" (R-e-)\n";

struct MidiList {
    const char *name;
    std::string clients; // none: no such file
    std::string listed;
};

std::ostream &operator<<(std::ostream &out, const MidiList &c) {
    return out << c.name;
}

class CommandLineMidi : public CommandLineSession, public testing::WithParamInterface<MidiList> {
  protected:
    void TearDown() override {
        setup_set_sequencer_clients_file(nullptr);
        CommandLineSession::TearDown();
    }
    TempFolder files_;
};

TEST_P(CommandLineMidi, ListsThePortsThatTakeOutput) {
    const MidiList &c = GetParam();
    const std::string path = files_.file("clients");
    if (!c.clients.empty()) write_bytes(path, c.clients);
    setup_set_sequencer_clients_file(path.c_str());
    std::string out, err;
    EXPECT_EQ(run_command({"--list-midi"}, &out, &err), 0);
    EXPECT_EQ(err, "");
    std::string listed = c.listed;
    if (const std::size_t at = listed.find("PATH"); at != std::string::npos)
        listed.replace(at, 4, path);
    EXPECT_EQ(out, listed);
    // The list needs no preference folder.
    EXPECT_FALSE(std::filesystem::exists(folder()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineMidi,
    testing::Values(MidiList{"ThroughAndSynthesizer", sequencer_clients,
                             "14:0  Midi Through, Midi Through Port-0\n"
                             "128:0  FluidSynth \"GM\", Synth input port (123:0)\n"},
                    MidiList{"OnlyTheSystemClient",
                             sequencer_clients.substr(0, sequencer_clients.find("Client  14")),
                             "No MIDI outputs: the ALSA sequencer has no port that takes output\n"},
                    MidiList{
                        "NoSequencer", "",
                        "No MIDI outputs: there is no ALSA sequencer (PATH cannot be read)\n"}),
    CaseName());
#else
TEST_F(CommandLineOutput, ListsNoMidiOutputWhereWindowsHasNone) {
    std::string out, err;
    EXPECT_EQ(run_command({"--list-midi"}, &out, &err), 0);
    EXPECT_EQ(out, "No MIDI outputs: Windows has no MIDI output device\n");
    EXPECT_EQ(err, "");
}
#endif

} // namespace
