// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Runs of the program entry with command-line options beside whole window sessions, on the
// same starting files.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/app/test_config_fixture.h"
#include "tests/app/test_layout_session.h"
#include "tests/support/run_entry.h"

// What lies in the preference folder before a run.
enum class Start { none, first_run_file, odd_file, lower_case };

// A hand-edited file: a comment, blanks around "=", a key and a section that the utility does
// not know, a section name in lower case, a line ended by LF alone and no last line end.
inline const std::string odd_settings_file =
    "; Kyvane settings, edited by hand\r\n\r\n[Setup]\r\nDetail=1\r\nControl=1\r\n"
    "Haptic = 0\r\nLauncher=lutris\r\n\r\n[music]\r\nCardType=8\r\nMidiPort=330\r\n\r\n"
    "[Notes]\r\nnote=keep me\r\n\r\n[SoundFX]\r\nCardType=5\r\nBasePort=220\r\nIrq=5\r\n"
    "Dma=1\r\nChannels=8\n[Mouse]\r\nFire=2\r\nFireSp=0\r\nChangeSp=1";

class CommandLineSession : public LayoutSession {
  protected:
    // The file that the start leaves, where the utility will find it; none for no file.
    std::string start_path(Start start) const {
        return folder() + (start == Start::lower_case ? "/setup.ini" : "/SETUP.INI");
    }

    // The path that the last run used, which its messages name. Windows spells it with its own
    // separator and may find the file under the other case of its name.
    std::string used_path(Start start) const {
        const std::string used = setup_config.settings_path;
#ifndef _WIN32
        EXPECT_EQ(used, start_path(start));
#else
        (void)start;
#endif
        return used;
    }

    // Empties the run state and the folder, then lays out the start.
    void begin(Start start) {
        if (setup_config.soundfont != setup_config.soundfont_buffer)
            std::free(setup_config.soundfont);
        setup_config.soundfont = nullptr;
        reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder(), ignored);
        if (start == Start::none) return;
        std::filesystem::create_directories(folder());
        write_bytes(start_path(start),
                    start == Start::odd_file ? odd_settings_file : setup_first_run_file);
    }

    // The program entry with the arguments; what it printed goes to out and err.
    int run_command(std::vector<std::string> arguments, std::string *out = nullptr,
                    std::string *err = nullptr) {
        std::string printed, errors;
        const int status = run_entry(std::move(arguments), &printed, &errors);
        if (out) *out = printed;
        if (err) *err = errors;
        return status;
    }
};

// A step that selects the labelled entry of the top window: up to the top first, then down.
inline AppStep pick(std::string label) {
    return [label = std::move(label), presses = 0, up = true, last = std::string()]() mutable {
        const std::string now = selected_entry_label();
        if (now == label) return;
        if (up && presses > 0 && now == last) up = false;
        if (presses++ == 3 * entry_press_limit) {
            ADD_FAILURE() << "no entry \"" << label << "\" reached; \"" << now << "\" is selected";
            return;
        }
        last = now;
        events::key(up ? SDL_SCANCODE_UP : SDL_SCANCODE_DOWN);
        step_again() = true;
    };
}

// ENTER on each labelled entry in turn; an empty label takes the entry that is selected.
inline Script &choose(Script &script, std::initializer_list<const char *> labels) {
    for (const char *label : labels) {
        if (*label) script.then(pick(label));
        script.key(SDL_SCANCODE_RETURN);
    }
    return script;
}
