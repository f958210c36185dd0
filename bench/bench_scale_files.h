// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The big settings files that the scale benchmarks load and save: the game's 40 keys followed by
// notes to a given size, all in one section or in many small ones, in a folder of their own.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/config.h"
#include "bench/bench_save_setup.h"
#include "tests/profile/temp_folder.h"

namespace bench {

// The keyboard's keys given the codes 16 to 22.
inline constexpr int scale_key_codes[SETUP_KEY_COUNT] = {16, 17, 18, 19, 20, 21, 22};

// The configuration whose save turns the changed file into the final one.
inline void choose_scale_config() {
    setup_config = SetupConfig{};
    choose_everything(scale_key_codes);
}

class ScaleFiles {
  public:
    ScaleFiles() {
        std::snprintf(folder_, sizeof folder_, "/tmp/kyvane-bench-XXXXXX");
        if (mkdtemp(folder_) == nullptr) return;
        path = std::string(folder_) + "/SETUP.INI";
        floor_path = std::string(folder_) + "/floor.ini";
    }
    ScaleFiles(const ScaleFiles &) = delete;
    ScaleFiles &operator=(const ScaleFiles &) = delete;
    ~ScaleFiles() {
        for (const std::string &name : {path, floor_path})
            std::remove(name.c_str());
        rmdir(folder_);
    }

    // The file of the game's keys with notes to kilobytes in sections of keys_per_section keys
    // (0: one section), and the same with every game value changed, which the save mends.
    void make(long kilobytes, int keys_per_section) {
        setup_use_settings_file(path.c_str());
        std::remove(path.c_str());
        setup_load_config();
        choose_scale_config();
        setup_save_config(nullptr, nullptr);
        const std::string game = read_bytes(path);
        const std::string notes =
            notes_to(static_cast<std::size_t>(kilobytes) * 1024, game.size(), keys_per_section);
        final_bytes = game + notes;
        changed_bytes = with_every_value_changed(game) + notes;
    }

    std::string path;
    std::string floor_path;
    std::string final_bytes;
    std::string changed_bytes;

  private:
    char folder_[32] = "";
};

} // namespace bench
