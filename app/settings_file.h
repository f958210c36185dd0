// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Finding SETUP.INI in the game's preference folder, and the entry's start before the screen.
#pragma once

// Fills the preference folder and settings-file paths of setup_config from the folder that SDL
// gives; returns the folder, or none when there is no folder, XDG_DATA_HOME is empty or
// relative, or its paths would not fit. Each of these prints its reason on standard error.
const char *setup_find_settings_file();

// Finds SETUP.INI, notes a first run when it is missing, points the profile file at it and
// loads the configuration. 0 when there is no preference folder and the program should end.
int setup_start_config();

// Loads the configuration from the file that the profile file points at, once more after a short
// pause when that fails, and notes a first run only when the file is not there.
void setup_load_settings();
