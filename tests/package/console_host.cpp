// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Starts kyvane-setup.exe as Windows starts a desktop program, with no standard handles of
// its own, and reports what the user would see:
//   console_host EXE console ARGUMENT TEXT  started from a console (as cmd.exe does): TEXT
//                                          must appear in that console
//   console_host EXE box TEXT               started without any console (as a double-click
//                                          is): a message box holding TEXT must appear, and
//                                          closing it ends the program with status -1
// The window driver is one that does not exist, so the program cannot open its window.
#include <windows.h>

#include <initializer_list>
#include <string>

namespace {

HANDLE report = INVALID_HANDLE_VALUE;

void say(const std::string &text) {
    DWORD written = 0;
    WriteFile(report, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

// A desktop program started by cmd.exe or Explorer gets no standard handles: the host gives
// away its own, which Wine would otherwise pass on.
bool start(const char *exe, const char *argument, PROCESS_INFORMATION *process) {
    for (DWORD which : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE})
        SetStdHandle(which, nullptr);
    std::string command = std::string("\"") + exe + "\"";
    if (argument) command += std::string(" ") + argument;
    SetEnvironmentVariableA("SDL_VIDEODRIVER", "none-such");
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    return CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, process);
}

// The console's text, rows joined by line ends, trailing blanks dropped.
std::string console_text() {
    HANDLE screen =
        CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (screen == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(screen, &info)) return "";
    std::string text;
    for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
        std::string line(static_cast<size_t>(info.dwSize.X), ' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterA(screen, line.data(), info.dwSize.X, COORD{0, row}, &read);
        line.resize(read);
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    CloseHandle(screen);
    return text;
}

BOOL CALLBACK collect_text(HWND child, LPARAM text) {
    char buffer[512];
    if (GetWindowTextA(child, buffer, sizeof buffer) > 0)
        *reinterpret_cast<std::string *>(text) += std::string(buffer) + "\n";
    return TRUE;
}

int in_console(const char *exe, const char *argument, const char *expected) {
    FreeConsole();
    if (!AllocConsole()) return say("no console could be made\n"), 1;
    PROCESS_INFORMATION process{};
    if (!start(exe, argument, &process)) return say("the program did not start\n"), 1;
    if (WaitForSingleObject(process.hProcess, 20000) != WAIT_OBJECT_0)
        return say("the program did not end\n"), 1;
    const std::string text = console_text();
    say("console:\n" + text);
    return text.find(expected) != std::string::npos ? 0 : 1;
}

int in_box(const char *exe, const char *expected) {
    FreeConsole();
    PROCESS_INFORMATION process{};
    if (!start(exe, nullptr, &process)) return say("the program did not start\n"), 1;
    HWND box = nullptr;
    for (int i = 0; i < 200 && !box; ++i) {
        if (WaitForSingleObject(process.hProcess, 100) == WAIT_OBJECT_0) break;
        box = FindWindowA(nullptr, "Kyvane Setup");
    }
    if (!box) return say("no message box appeared\n"), 1;
    std::string text;
    EnumChildWindows(box, collect_text, reinterpret_cast<LPARAM>(&text));
    say("box:\n" + text);
    PostMessageA(box, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        return say("closing the box did not end the program\n"), 1;
    }
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    say("status " + std::to_string(static_cast<int>(status)) + "\n");
    return text.find(expected) != std::string::npos && status == 0xFFFFFFFF ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[]) {
    report = GetStdHandle(STD_ERROR_HANDLE);
    const std::string mode = argc > 2 ? argv[2] : "";
    if (mode == "console" && argc == 5) return in_console(argv[1], argv[3], argv[4]);
    if (mode == "box" && argc == 4) return in_box(argv[1], argv[3]);
    say("usage: console_host EXE console ARGUMENT TEXT | EXE box TEXT\n");
    return 2;
}
