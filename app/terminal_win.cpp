// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <windows.h>

#include <cstdio>
#include <string>

#include "SDL.h"
#include "app/terminal.h"

namespace {

// A handle that the parent gave (a file, a pipe, NUL or a console). A desktop program
// started without one may still hold the parent's handle values, which are not valid here:
// the file type tells them apart.
bool usable(DWORD which) {
    HANDLE handle = GetStdHandle(which);
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// Writes into the console of the parent process, attaching to it first. The C library set up
// its streams without a console, so the text goes straight to the console's screen. False
// when there is no console.
bool write_to_console(const char *text) {
    // Access denied means a console is already there (Wine gives one to a desktop program
    // started from a console): it is used the same way.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
        return false;
    HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) return false;
    std::string lines;
    for (const char *c = text; *c; ++c)
        lines += *c == '\n' ? std::string("\r\n") : std::string(1, *c);
    DWORD written = 0;
    const bool ok =
        WriteFile(console, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr) != 0;
    CloseHandle(console);
    return ok;
}

} // namespace

void setup_write_answer(const char *text) {
    if (usable(STD_OUTPUT_HANDLE) || !write_to_console(text)) {
        std::fputs(text, stdout);
        std::fflush(stdout);
    }
}

void setup_report_failure(const char *message) {
    const std::string line = std::string(message) + "\n";
    if (usable(STD_ERROR_HANDLE)) {
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
    } else if (!write_to_console(line.c_str())) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kyvane Setup", message, nullptr);
    }
}
