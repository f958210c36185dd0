// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "app/entry.h"

#include <csignal>
#include <cstdio>
#include <cstring>

#include "app/cli.h"
#include "app/controller_list.h"
#include "app/interface.h"
#include "app/running_mark.h"
#include "app/settings_file.h"
#include "app/terminal.h"

namespace {

// Adjacent literals join into one string. Nothing in it is computed, so names, ranges and the
// bracketed defaults must be changed by hand together with the code that accepts them. "The first
// four of music" relies on the order of the list, which follows the music device table, where
// those four rows chain to the MIDI port window.
constexpr char help_text[] =
    "Usage: kyvane-setup [--help | --version | --list-controllers]\n"
    "       kyvane-setup [--defaults] [--set NAME=VALUE]... [--show] [--path]\n"
    "                    [--list-midi] [--quiet]\n"
    "Sets up the sound, music and controls of the game Kyvane; the settings live in\n"
    "SETUP.INI in the game's preference folder. Without options the windows open;\n"
    "words that are not options are ignored.\n"
    "  --help            show this text and end\n"
    "  --version         show the version and end\n"
    "  --show            show the settings as NAME = VALUE lines, then the path of\n"
    "                    SETUP.INI\n"
    "  --path            show the path of SETUP.INI, whether or not it exists\n"
    "  --set NAME=VALUE  make a choice as the windows make it; repeat it for more\n"
    "                    choices, which are saved once, as \"Save Settings\" saves\n"
    "  --defaults        save what a first run saves when ENTER is pressed through it,\n"
    "                    with the choices of --set in place of the preselected ones\n"
    "  --list-midi       list the MIDI outputs with the numbers that \"Additional\n"
    "                    Features\" asks for\n"
    "  --quiet           no line after a save\n"
    "  --list-controllers  list the connected game controllers and end\n"
    "These options open no window. Status: 0 done, 1 SETUP.INI could not be read or\n"
    "saved, 2 an option, a name or a value was refused and nothing was written.\n"
    "Settings of --set, with their values:\n"
    "  control             keyboard, mouse or joystick\n"
    "  music               general-midi, sound-canvas, waveblaster, sb-awe-32,\n"
    "                      sound-blaster, pro-audio-spectrum, ultrasound, adlib, none\n"
    "  music-midi-port     with the first four of music: 220, 230, 240, 250, 300, 320,\n"
    "                      [330], 332, 334, 336, 340, 360\n"
    "  music-port          with sound-blaster: 210, [220], 230, 240, 250, 260, 280\n"
    "  sound-fx            general-midi, sound-canvas, sound-blaster,\n"
    "                      pro-audio-spectrum, ultrasound, adlib, pc-speaker, none\n"
    "  sound-fx-midi-port  with general-midi and sound-canvas: as music-midi-port\n"
    "  sound-fx-port       with sound-blaster: as music-port\n"
    "  sound-fx-irq        with sound-blaster: 2, 5, [7], 10\n"
    "  sound-fx-dma        with sound-blaster: 0, [1], 3, 5, 6, 7\n"
    "  sound-fx-channels   with sound-blaster, pro-audio-spectrum and ultrasound:\n"
    "                      1 to 8 or one to eight, [4]\n"
    "  fullscreen, aspect-ratio, text-fullscreen, system-midi, core-dls-synth,\n"
    "  haptic, new-joystick-menu       on or off\n"
    "  winmm-device, core-midi-port    a number from 0 to 999\n"
    "  alsa-port           CLIENT:PORT as --list-midi shows it: 0 to 9999, 0 to 9\n"
    "  soundfont           the SoundFont file name, at most 115 bytes\n"
    "  key.move-up, key.move-down, key.move-left, key.move-right, key.fire,\n"
    "  key.change-special, key.mega-bomb\n"
    "                      a key as the keyboard window names it (UP, CTRL, A, F1,\n"
    "                      SPACE, ...) or none\n"
    "  mouse.fire, mouse.change-weapon, mouse.mega-bomb\n"
    "                      left, right, middle, a button number from 1, or none\n"
    "  joystick.fire, joystick.change-special, joystick.mega\n"
    "                      a button number, 1 for BUTTON 1\n"
    "A device's card settings that are not given take the entries in brackets, which\n"
    "its windows preselect. Setting a binding accepts its layout, as F10 does.\n"
    "Examples:\n"
    "  kyvane-setup --set music=general-midi --set music-midi-port=300\n"
    "  kyvane-setup --defaults --set control=joystick --set joystick.fire=2 --quiet\n";

// --help, --version and --list-controllers answer before anything else and end the program
// with status 0 (the list with 1 when SDL cannot look for controllers).
bool answered_request(int argc, char *argv[], int &status) {
    // Starts at 1 to pass over the program's name. The first of the three requests wins, so
    // "--version --help" shows the version. Other words are passed over without being judged, so
    // "--set music=adlib --help" shows the help and saves nothing.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            setup_write_answer(help_text);
            return true;
        }
        // KYVANE_VERSION must be a string literal, because it is joined with its neighbours at
        // compile time.
        if (std::strcmp(argv[i], "--version") == 0) {
            setup_write_answer("Kyvane Setup " KYVANE_VERSION "\n");
            return true;
        }
        if (std::strcmp(argv[i], "--list-controllers") == 0) {
            // Only this request sets status; the other two leave the caller's value as it was.
            status = setup_list_controllers();
            return true;
        }
    }
    // No request was found, and status is untouched.
    return false;
}

} // namespace

// Runs the program in stages, each of which can end it: the plain requests, then the options that
// work without windows, then the windows themselves. The result is meant as the process's exit
// status.
int setup_main(int argc, char *argv[]) {
#ifdef SIGXFSZ
    // A file-size limit then fails the save's write with EFBIG instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // Must start at 0, because the help and version answers return it without setting it.
    int status = 0;
    // Comes first so that these answers depend on neither the settings nor a display, and work
    // even where no preference folder can be had.
    if (answered_request(argc, argv, status)) return status;
    // Called before the command line is carried out, so that it covers a run that only saves by
    // options as well as one that opens the windows.
    setup_mark_running();
    // True means that the options were the whole run, and status then holds their result, such as
    // 2 for a refused value. False lets the run go on to the windows.
    if (setup_command_line(argc, argv, status)) return status;
    // Without a preference folder there is nowhere to keep the settings: end before any window.
    if (!setup_start_config()) return 0;
    // Only -1 is passed on as a failure; any other result of the interface becomes 0. Where a
    // system keeps just the low eight bits of an exit status, as POSIX systems do, -1 is seen as
    // 255, apart from the 1 and 2 of the options.
    return setup_run_interface() == -1 ? -1 : 0;
}
