// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The utility's real entry and main loop under a benchmark: a preference folder of its own with
// a settings file, and a callback after every wait of the loop that feeds it keys.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "SDL.h"
#include "app/entry.h"
#include "screen/surface.h"
#include "widgets/desktop.h"

namespace bench {

// A key press (or with pressed false, its release) at the screen's window, as the keyboard's
// driver would queue it.
inline void push_key(SDL_Scancode scancode, bool pressed = true) {
    SDL_Event event{};
    event.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = scr_get_window() ? SDL_GetWindowID(scr_get_window()) : 0;
    event.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    SDL_PushEvent(&event);
}

class AppRun {
  public:
    explicit AppRun(const std::string &settings) {
        char pattern[] = "/tmp/kyvane-bench-XXXXXX";
        if (!mkdtemp(pattern)) return;
        data_ = pattern;
        std::filesystem::create_directories(data_ / "Kyvane");
        std::ofstream(data_ / "Kyvane" / "SETUP.INI", std::ios::binary) << settings;
        setenv("XDG_DATA_HOME", data_.c_str(), 1);
    }
    ~AppRun() {
        std::error_code ignored;
        if (!data_.empty()) std::filesystem::remove_all(data_, ignored);
    }
    AppRun(const AppRun &) = delete;
    AppRun &operator=(const AppRun &) = delete;

    // setup_main with step called after every wait, each wait at most 1 ms.
    int run(PeriodicCallback step, void *data) {
        if (data_.empty()) return -1;
        ui_desktop_set_periodic_callback(step, data, 1);
        char name[] = "kyvane-setup";
        char *argv[] = {name, nullptr};
        const int status = setup_main(1, argv);
        ui_desktop_set_periodic_callback(nullptr, nullptr, 0);
        return status;
    }

  private:
    std::filesystem::path data_;
};

} // namespace bench
