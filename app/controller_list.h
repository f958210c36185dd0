// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The answer to --list-controllers.
#pragma once

// Prints one line per connected controller, or "No controllers.", on standard output (on
// Windows into the console the program was started from); needs no display. 0 when listed,
// 1 after the cause on standard error when SDL cannot look for controllers.
int setup_list_controllers();
