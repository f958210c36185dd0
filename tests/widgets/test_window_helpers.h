// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Shared pieces of the window, key action, desktop and main loop tests.
#pragma once

#include <string>

#include "tests/support/screen_dump.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/toolkit.h"

// The piece written times times over: rows of frame lines, shading and attribute pairs.
inline std::string repeat(const std::string &piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Counts the "pressed" emissions of the widget it is connected to.
inline void count_action_press(Widget *, void *count) {
    ++*static_cast<int *>(count);
}

// A key action that only counts its presses.
inline KeyAction *counting_action(KeyCode key, const char *label, int *count) {
    KeyAction *action = ui_key_action_new(key, label);
    ui_signal_connect(action, "pressed", count_action_press, count);
    return action;
}

// The worked example: a titled window whose content is 30 wide and 5 high (header row,
// the window's own rule and four one-row labels), with the default actions.
inline Window *music_window() {
    Window *window = ui_window_new("Music");
    ui_table_add_many(window,
                      {ui_label_new("Select the music playback card"), ui_label_new("General Midi"),
                       ui_label_new("Sound Blaster"), ui_label_new("None")});
    return window;
}

// Keeps the pointer off every window, so no test sees a hover it did not ask for.
class WindowFixture : public WidgetFixture {
  protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        point_at(0, 12);
    }

    static void point_at(int column, int row) {
        events::mouse_move_to_cell(column, row);
        events::flush();
    }
};

// Replaces the desktop's opener for the length of a test with a script that records how
// it was called, so opening an address can be watched without starting a browser.
class FakeOpener {
  public:
    FakeOpener();
    ~FakeOpener();
    FakeOpener(const FakeOpener &) = delete;
    FakeOpener &operator=(const FakeOpener &) = delete;

    // The recorded calls, one "argument count:first argument" line each, once at least
    // `calls` lines are there or a few seconds have passed.
    std::string wait_for(int calls) const;

  private:
    std::string folder_;
    std::string saved_path_;
};
