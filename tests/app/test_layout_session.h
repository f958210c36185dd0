// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// A whole run of the utility on a normal start, with the steps that reach the layout windows
// and the additional features window, screen snapshots and the saved sections.
#pragma once

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/app_session.h"

// The sections of a file that the test writes; the Setup section makes the start a normal one.
inline std::string settings_file(const std::string &sections = "") {
    return "\r\n[Setup]\r\nDetail=1\r\n" + sections;
}

// Steps built in the order the user acts; each key is one pass of the main loop.
class Script {
  public:
    Script &keys(std::initializer_list<SDL_Scancode> scancodes) {
        for (SDL_Scancode scancode : scancodes)
            key(scancode);
        return *this;
    }
    Script &key(SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
        return then(press(scancode, mod));
    }
    // The key pressed while Shift is held, as SDL's modifier state reports it.
    Script &shifted(SDL_Scancode scancode) {
        steps_.push_back([=] {
            SDL_SetModState(KMOD_LSHIFT);
            events::key(scancode, KMOD_LSHIFT);
        });
        steps_.push_back([] { SDL_SetModState(KMOD_NONE); });
        return *this;
    }
    Script &then(AppStep step) {
        steps_.push_back(std::move(step));
        return *this;
    }
    // Down to the labelled entry of the top window, then ENTER.
    Script &enter_entry(const char *label) {
        return then(select_entry(label)).key(SDL_SCANCODE_RETURN);
    }
    // Columns x0..x1-1 of rows y0..y1-1 as the previous step's input left them.
    Script &shot(std::string &into, int x0 = 0, int y0 = 0, int x1 = SCR_COLUMNS,
                 int y1 = SCR_ROWS) {
        return then([&into, x0, y0, x1, y1] { into = dump_screen_text(x0, y0, x1, y1); });
    }
    // The top window with its frame, as the previous step's input left it.
    Script &top_window_shot(std::string &into) {
        return then([&into] {
            const Window *top = ui_desktop_top_window();
            into = dump_screen_text(top->window_x, top->window_y,
                                    top->window_x + static_cast<int>(top->window_w),
                                    top->window_y + static_cast<int>(top->window_h));
        });
    }
    // The text in columns x0..x1-1 of one row, without the blanks that pad it.
    Script &text_at(std::string &into, int x0, int y, int x1) {
        return then([&into, x0, y, x1] {
            into = dump_screen_text(x0, y, x1, y + 1);
            into.erase(into.find_last_not_of(" \n") + 1);
        });
    }
    // Typed characters, one text event each, as an entry field being edited takes them.
    Script &typed(const char *text) {
        for (const char *c = text; *c != 0; ++c)
            then([character = std::string(1, *c)] { events::text(character.c_str()); });
        return *this;
    }
    // A click on a screen cell. The pointer's move ends one pass of the main loop, so the
    // button is handled in the pass after it.
    Script &click(int column, int row, Uint8 button = SDL_BUTTON_LEFT) {
        return then([=] { events::mouse_click_cell(column, row, button); }).then([] {});
    }
    // A left click on the centre of a window action of the top window.
    Script &click_action(int slot) {
        then([slot] {
            const Widget *action = ui_desktop_top_window()->actions[slot];
            events::mouse_click_cell(action->x + static_cast<int>(action->w) / 2, action->y);
        });
        return then([] {});
    }

    // From the main menu on a normal start ("Select Music Card" selected).
    Script &controller_config() { return enter_entry("Controller Config"); }
    Script &keyboard_window() { return controller_config().key(SDL_SCANCODE_RETURN); }
    Script &mouse_window() { return controller_config().enter_entry("Mouse"); }
    Script &joystick_window() { return controller_config().enter_entry("Joystick"); }
    Script &features_window() { return enter_entry("Additional Features"); }
    // From "Controller Configuration" on top: back to the main menu and "Save Settings".
    Script &save_from_controller_config() {
        return key(SDL_SCANCODE_ESCAPE).enter_entry("Save Settings");
    }
    // From the additional features window on top.
    Script &save_from_features() { return key(SDL_SCANCODE_ESCAPE).enter_entry("Save Settings"); }

    std::vector<AppStep> steps() const { return steps_; }

  private:
    std::vector<AppStep> steps_;
};

class LayoutSession : public AppSession {
  protected:
    void TearDown() override {
        free_soundfont();
        AppSession::TearDown();
    }

    // The additional features window leaves the name in a heap copy for the whole run.
    static void free_soundfont() {
        if (setup_config.soundfont != setup_config.soundfont_buffer)
            std::free(setup_config.soundfont);
        setup_config.soundfont = nullptr;
    }

    // Runs the script to the end of the program, which its last step must reach.
    void run_script(const Script &script) {
        ASSERT_EQ(run(script.steps()), 0);
        EXPECT_FALSE(ran_out()) << "the script did not reach the end of the program";
    }

    // The key lines of the saved file's section of that name, each ended by "\n".
    std::string section(const std::string &name) const {
        std::istringstream file(settings());
        std::string line, lines;
        bool inside = false;
        while (std::getline(file, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.starts_with('['))
                inside = line == "[" + name + "]";
            else if (inside && !line.empty())
                lines += line + "\n";
        }
        return lines;
    }
};

// A table of cases, each run as a test of its own.
template <typename Case>
class LayoutCases : public LayoutSession, public testing::WithParamInterface<Case> {};

// Names each test after its case's name, without the characters that test names cannot hold.
struct CaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case> &info) const {
        std::string name = info.param.name;
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    }
};
