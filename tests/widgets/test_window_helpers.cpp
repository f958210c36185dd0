// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "tests/widgets/test_window_helpers.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "SDL.h"

// Puts a fake xdg-open script in a new temporary folder and makes that folder the whole PATH, so a
// lookup by name finds nothing else while the object lives. Each run of the script appends one
// line to a calls file, which wait_for polls until enough lines are there. The destructor puts the
// old PATH back before it deletes the folder.
FakeOpener::FakeOpener() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kyvane-opener-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
    const std::string script = folder_ + "/xdg-open";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s:%s\\n' \"$#\" \"$1\" >> \"" << folder_
                          << "/calls\"\n";
    chmod(script.c_str(), 0755);
    const char *path = std::getenv("PATH");
    saved_path_ = path ? path : "";
    setenv("PATH", folder_.c_str(), 1);
}

FakeOpener::~FakeOpener() {
    setenv("PATH", saved_path_.c_str(), 1);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string FakeOpener::wait_for(int calls) const {
    // The opener runs in a process of its own that nobody waits for.
    std::string text;
    for (int tries = 0; tries < 500; ++tries) {
        std::ifstream file(folder_ + "/calls");
        std::stringstream content;
        content << file.rdbuf();
        text = content.str();
        if (std::count(text.begin(), text.end(), '\n') >= calls) break;
        SDL_Delay(10);
    }
    // After 500 waits of 10 ms this is whatever was recorded, so a missing call fails the caller's
    // comparison instead of hanging the test.
    return text;
}
