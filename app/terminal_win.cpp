// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <windows.h>

#include <cstdio>

#include "SDL.h"
#include "app/terminal.h"

namespace {

bool attached = false;

// A handle that the parent gave (a file, a pipe, NUL or its console). A desktop program
// started without one may still hold the parent's console handle values, which are not valid
// here: the file type tells them apart.
bool usable(DWORD which) {
    HANDLE handle = GetStdHandle(which);
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

void setup_attach_console() {
    if (attached) return;
    const bool out = usable(STD_OUTPUT_HANDLE), err = usable(STD_ERROR_HANDLE);
    if (out && err) return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    attached = true;
    if (!out) std::freopen("CONOUT$", "w", stdout);
    if (!err) std::freopen("CONOUT$", "w", stderr);
}

void setup_report_failure(const char *message) {
    const bool err = usable(STD_ERROR_HANDLE);
    if (!err) setup_attach_console();
    std::fprintf(stderr, "%s\n", message);
    std::fflush(stderr);
    if (!err && !attached)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kyvane Setup", message, nullptr);
}
