// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// A text screen under the dummy video driver for widget tests, with the desktop left empty.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "SDL.h"
#include "screen/textscreen.h"
#include "tests/support/desktop_reset.h"
#include "tests/support/event_script.h"
#include "widgets/desktop.h"
#include "widgets/table.h"
#include "widgets/window.h"

// A bare Window record on top of the desktop, for tests that must not rely on the real
// window constructor: a one-column Table pushed on the stack.
inline Window *stand_in_window() {
    Window *window = new Window;
    ui_table_init(window, 1);
    ui_desktop_add_window(window);
    return window;
}

// A test widget kind whose size, selectability and key use are set by the test, and which
// records what reaches it. It draws its mark over its whole rectangle.
struct Probe : Widget {
    unsigned int natural_w = 1;
    unsigned int natural_h = 1;
    int can_select = 1;
    int consumes = 0; // KeyCode it consumes, 0 for none
    char mark = '#';
    int focus_changes = 0;
    int keys_seen = 0;
    int clicks = 0;
    KeyCode last_button = 0;
};

inline const WidgetClass probe_class = {
    .selectable = [](Widget *widget) { return static_cast<Probe *>(widget)->can_select; },
    .size_calc =
        [](Widget *widget) {
            Probe *probe = static_cast<Probe *>(widget);
            probe->w = probe->natural_w;
            probe->h = probe->natural_h;
        },
    .draw =
        [](Widget *widget) {
            const char mark[2] = {static_cast<Probe *>(widget)->mark, 0};
            for (unsigned int row = 0; row < widget->h; ++row) {
                scr_goto(widget->x, widget->y + static_cast<int>(row));
                for (unsigned int column = 0; column < widget->w; ++column)
                    scr_draw_string(mark);
            }
        },
    .key_press =
        [](Widget *widget, KeyCode key) {
            Probe *probe = static_cast<Probe *>(widget);
            ++probe->keys_seen;
            return probe->consumes != 0 && key == probe->consumes ? 1 : 0;
        },
    .destroy = [](Widget *) {},
    .mouse_press =
        [](Widget *widget, int, int, KeyCode button) {
            Probe *probe = static_cast<Probe *>(widget);
            ++probe->clicks;
            probe->last_button = button;
        },
    .layout = nullptr,
    .focus_change = [](Widget *widget, int) { ++static_cast<Probe *>(widget)->focus_changes; },
};

inline Probe *probe_new(char mark = '#', unsigned int w = 1, unsigned int h = 1,
                        int can_select = 1) {
    Probe *probe = new Probe;
    ui_widget_init(probe, &probe_class);
    probe->mark = mark;
    probe->natural_w = w;
    probe->natural_h = h;
    probe->can_select = can_select;
    return probe;
}

// Places a widget as a container's layout would, so it can be drawn on its own.
inline void place_widget(Widget *widget, int x, int y, unsigned int w, unsigned int h) {
    widget->x = x;
    widget->y = y;
    widget->w = w;
    widget->h = h;
}

class WidgetFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kyvane-widgets-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        data_home_ = pattern;
        setenv("XDG_DATA_HOME", data_home_.c_str(), 1);
        ASSERT_EQ(scr_init(), 1);
        scr_init_clip_area();
        scr_set_fg(Color::LightGrey);
        scr_set_bg(Color::Black, 0);
        scr_clear();
        events::flush();
        SDL_SetModState(KMOD_NONE);
    }

    void TearDown() override {
        reset_desktop();
        scr_shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(data_home_, ignored);
    }

  private:
    std::string data_home_;
};
