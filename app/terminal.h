// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Where the program's few lines of text reach the user: the answers to --help and --version,
// and the start-up failure. A Windows desktop program has no console of its own, so there it
// borrows the console it was started from, or shows a box when it has none.
#pragma once

// Before printing an answer: on Windows, standard output and error that the parent did not
// redirect go to the parent's console (cmd.exe, PowerShell) when there is one.
void setup_attach_console();

// Prints the message and a line end on standard error. On Windows, when nobody would see
// that (no console to attach to and standard error not redirected, as after a double-click),
// the message also shows in a message box.
void setup_report_failure(const char *message);
