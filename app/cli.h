// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The command line that shows, sets and saves the configuration and lists the MIDI outputs,
// for scripts: no window opens, and the save is the one of "Save Settings".
#pragma once

// False when the arguments hold none of these options, so that the interface runs. Otherwise
// status is what the program ends with: 0 done, 1 a save or a read that failed, 2 an option,
// a name or a value refused, with nothing written.
bool setup_command_line(int argc, char *argv[], int &status);
