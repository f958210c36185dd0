// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Shared pieces of the check box, entry field and conditional widget tests.
#pragma once

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "SDL.h"
#include "tests/widgets/test_window_helpers.h"
#include "widgets/toolkit.h"

// Runs the real main loop over the events pushed so far. It returns once the queue is empty,
// with the screen as the last pass drew it, or when the last window has closed.
inline void run_pushed_events() {
    ui_desktop_set_periodic_callback(
        [](void *) {
            SDL_PumpEvents();
            if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 0)
                ui_desktop_quit();
        },
        nullptr, 1);
    ui_desktop_main_loop();
    ui_desktop_set_periodic_callback(nullptr, nullptr, 0);
}

// Types each character of a UTF-8 text as its own text-input event.
inline void type_text(const char *utf8) {
    for (const char *pos = utf8; *pos != 0;) {
        const char *start = pos;
        if (scr_utf8_decode(&pos) == 0) break;
        events::text(std::string(start, pos).c_str());
    }
}

// Records, in order, the names given as user data of the "changed" emissions it is connected to.
inline std::vector<std::string> &change_log() {
    static std::vector<std::string> log;
    return log;
}

inline void log_change(Widget *, void *name) {
    change_log().push_back(static_cast<const char *>(name));
}

inline void log_changes(Widget *widget, const char *name) {
    ui_signal_connect(widget, "changed", log_change, const_cast<char *>(name));
}

// Owns a bound heap text the way the application does: malloc'd, replaced by the field.
struct HeapText {
    char *text;
    explicit HeapText(const char *initial) : text(initial ? strdup(initial) : nullptr) {}
    ~HeapText() { std::free(text); }
    HeapText(const HeapText &) = delete;
    HeapText &operator=(const HeapText &) = delete;
};

// Offers each key to the widget, expecting every one to be consumed.
inline void press_all(Widget *widget, const std::vector<KeyCode> &keys) {
    for (KeyCode key : keys)
        EXPECT_EQ(ui_widget_key_press(widget, key), 1) << "key " << key;
}

// The KeyCode that typing a code point gives in text input mode.
inline KeyCode typed(int code_point) {
    return code_point < 128 ? code_point : code_point + 384;
}
