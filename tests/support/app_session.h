// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// One whole run of the utility under the dummy video driver: a fresh preference folder, the
// configuration, the desktop and the input state reset around every test, and the real program
// entry driven by steps that run once per pass of the main loop.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SDL.h"
#include "app/config.h"
#include "app/entry.h"
#include "profile/profile.h"
#include "tests/profile/temp_folder.h"
#include "tests/support/desktop_reset.h"
#include "tests/support/event_script.h"
#include "tests/support/screen_dump.h"
#include "tests/support/screen_fixture.h"
#include "widgets/button.h"
#include "widgets/desktop.h"
#include "widgets/window.h"

// Owns the application's run state for one test: the configuration, the profile file's re-run,
// the desktop's windows, status and periodic callback, and the modifier state all start empty
// and are emptied again afterwards.
class AppStateFixture : public testing::Test {
  protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset() {
        reset_desktop();
        setup_reset_save();
        profile_set_rerun(nullptr);
        setup_config = SetupConfig{};
    }
};

using AppStep = std::function<void()>;

// A step that presses one key.
inline AppStep press(SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
    return [=] { events::key(scancode, mod); };
}

// A step that calls this runs again after the next pass instead of handing on to the step
// after it.
inline bool &step_again() {
    static bool again = false;
    return again;
}

// The label of the entry selected in the top window, without the blanks that pad it; empty
// when no entry is selected.
inline std::string selected_entry_label() {
    Window *top = ui_desktop_top_window();
    Widget *selected = top ? ui_table_selected_widget(top) : nullptr;
    if (selected == nullptr || selected->widget_class != &ui_button_class) return "";
    std::string label = static_cast<Button *>(selected)->label;
    label.erase(label.find_last_not_of(' ') + 1);
    return label;
}

// More presses than any menu has entries.
inline constexpr int entry_press_limit = 16;

// A step that presses key (DOWN unless said otherwise), one press a pass, until the top
// window's selected entry is the one labelled label; a test failure when it is still not
// selected after entry_press_limit presses.
inline AppStep select_entry(std::string label, SDL_Scancode key = SDL_SCANCODE_DOWN) {
    return [label = std::move(label), key, presses = 0]() mutable {
        if (selected_entry_label() == label) return;
        if (presses++ == entry_press_limit) {
            ADD_FAILURE() << "no entry \"" << label << "\" reached; \"" << selected_entry_label()
                          << "\" is selected";
            return;
        }
        events::key(key);
        step_again() = true;
    };
}

// Steps that press the same key one after another.
inline std::vector<AppStep> repeat(SDL_Scancode scancode, int times) {
    return std::vector<AppStep>(static_cast<std::size_t>(times), press(scancode));
}

// The status line's text, without the column before it and the blanks after it.
inline std::string status_line() {
    std::string row = dump_screen_row(24).substr(1);
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
}

inline std::vector<AppStep> chain(std::initializer_list<std::vector<AppStep>> parts) {
    std::vector<AppStep> steps;
    for (const auto &part : parts)
        steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

// The preference folder of a session. Windows takes it from the shell, not from XDG_DATA_HOME:
// there the sessions share the one of the Wine prefix they run in, emptied around every test.
inline std::string session_folder(const TempFolder &data) {
#ifdef _WIN32
    (void)data;
    char *path = SDL_GetPrefPath("", "Kyvane");
    std::string folder = path ? path : "";
    SDL_free(path);
    if (!folder.empty()) folder.pop_back();
    return folder;
#else
    return data.file("Kyvane");
#endif
}

class AppSession : public AppStateFixture {
  protected:
    void SetUp() override {
        AppStateFixture::SetUp();
        ASSERT_FALSE(data_.path().empty());
        empty_folder();
    }
    void TearDown() override {
        empty_folder();
        AppStateFixture::TearDown();
    }

    std::string folder() const { return session_folder(data_); }
    std::string settings_path() const { return folder() + "/SETUP.INI"; }

    void write_settings(const std::string &bytes) const {
        std::filesystem::create_directories(folder());
        write_bytes(settings_path(), bytes);
    }
    std::string settings() const { return read_bytes(settings_path()); }
    bool settings_exist() const { return std::filesystem::exists(settings_path()); }

    // Runs the program entry. Each step runs after a pass has drawn the screen, so it sees what
    // the previous step's input did; the events it pushes are handled by the next pass. When
    // the steps run out before the program ends, the windows are closed and ran_out() is true.
    int run(std::vector<AppStep> steps) {
        steps_ = std::move(steps);
        next_ = 0;
        ran_out_ = false;
        ui_desktop_set_periodic_callback(run_step, this, 1);
        char name[] = "kyvane-setup";
        char *argv[] = {name, nullptr};
        const int status = setup_main(1, argv);
        ui_desktop_set_periodic_callback(nullptr, nullptr, 0);
        return status;
    }
    bool ran_out() const { return ran_out_; }

  private:
    void empty_folder() const {
        std::error_code ignored;
        std::filesystem::remove_all(folder(), ignored);
    }

    static void run_step(void *session_data) {
        auto *session = static_cast<AppSession *>(session_data);
        if (session->next_ < session->steps_.size()) {
            step_again() = false;
            session->steps_[session->next_]();
            if (!step_again()) ++session->next_;
            return;
        }
        session->ran_out_ = true;
        while (Window *top = ui_desktop_top_window())
            ui_window_close(top);
    }

    TempFolder data_;
    ScopedEnv data_home_{"XDG_DATA_HOME", data_.path().string().c_str()};
    ScopedEnv font_{"TEXTSCREEN_FONT", nullptr};
    std::vector<AppStep> steps_;
    std::size_t next_ = 0;
    bool ran_out_ = false;
};
