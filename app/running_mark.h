// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// A mark that the program is running, for the Windows installer and uninstaller: they refuse
// to replace or remove a program that is open (its .exe cannot be written then, and an update
// half done would leave the old program under the new version's entry).
#pragma once

// The name of the mark, a named mutex in the global namespace so that an installer in
// another session sees it too. The installer script names the same object.
inline constexpr wchar_t setup_running_mark_name[] = L"Global\\KyvaneSetupRunning";

// Sets the mark until the process ends (Windows closes the handle then, even after a crash).
// Elsewhere it does nothing. A failure only loses the mark: the installer then still finds
// the running program by its .exe, which it cannot open for writing.
void setup_mark_running();
