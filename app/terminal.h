// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Where the program's few lines of text reach the user: the answers to --help and --version,
// and the start-up failure. A Windows desktop program has no console of its own, so there it
// borrows the console it was started from, or shows a box when it has none.
#pragma once

// Writes an answer on standard output. On Windows, when the parent did not redirect standard
// output, the answer goes to the parent's console (cmd.exe, PowerShell) if there is one.
void setup_write_answer(const char *text);

// Prints the message and a line end on standard error, or on Windows into the parent's
// console as above. When nobody would see it there (no console, standard error not
// redirected, as after a double-click), the message also shows in a message box.
void setup_report_failure(const char *message);
