// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "app/entry.h"

#include <csignal>
#include <cstdio>
#include <cstring>

#include "app/interface.h"
#include "app/running_mark.h"
#include "app/settings_file.h"
#include "app/terminal.h"

namespace {

constexpr char help_text[] =
    "Usage: kyvane-setup [--help | --version]\n"
    "Sets up the sound, music and controls of the game Kyvane; the settings live in\n"
    "SETUP.INI in the game's preference folder. Other arguments are ignored.\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n";

// --help and --version answer before anything else and end the program; the design keeps
// the command line out of the settings, so every other argument is ignored.
bool answered_request(int argc, char *argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            setup_write_answer(help_text);
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            setup_write_answer("Kyvane Setup " KYVANE_VERSION "\n");
            return true;
        }
    }
    return false;
}

} // namespace

int setup_main(int argc, char *argv[]) {
#ifdef SIGXFSZ
    // A file-size limit then fails the save's write with EFBIG instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    if (answered_request(argc, argv)) return 0;
    setup_mark_running();
    // Without a preference folder there is nowhere to keep the settings: end before any window.
    if (!setup_start_config()) return 0;
    return setup_run_interface() == -1 ? -1 : 0;
}
