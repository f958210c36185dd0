// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Holds a file open as another program would (an editor, a virus scanner, the game), with the
// share mode given, until a second file appears, HOLD_MS milliseconds have passed (when given),
// or half a minute has passed.
// Usage: hold_file PATH SHARE_MODE READY_FILE RELEASE_FILE [HOLD_MS]
#include <windows.h>

#include <cstdlib>

int main(int argc, char **argv) {
    if (argc != 5 && argc != 6) return 2;
    const DWORD share = static_cast<DWORD>(std::strtoul(argv[2], nullptr, 10));
    HANDLE file = CreateFileA(argv[1], GENERIC_READ, share, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 3;
    HANDLE ready =
        CreateFileA(argv[3], GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (ready == INVALID_HANDLE_VALUE) return 4;
    CloseHandle(ready);
    const DWORD hold_ms = argc == 6 ? std::strtoul(argv[5], nullptr, 10) : 30000;
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < hold_ms &&
           GetFileAttributesA(argv[4]) == INVALID_FILE_ATTRIBUTES)
        Sleep(10);
    CloseHandle(file);
    return 0;
}
