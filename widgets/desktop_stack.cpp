// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <utility>
#include <vector>

#include "screen/input.h"
#include "widgets/desktop.h"
#include "widgets/window.h"

namespace {

// windows[0] is the bottom window; the vector grows past its reserved room.
struct DesktopStack {
    std::vector<Window *> windows;
    // The desktop keeps its own copies of both texts, null until first set; a pointer handed out
    // by the getters holds only until the next set of the same text.
    char *title = nullptr;
    char *status = nullptr;

    DesktopStack() { windows.reserve(UI_DESKTOP_MAX_WINDOWS); }
};

// Built on the first call, so the stack is ready, its room reserved, whichever function is called
// first.
DesktopStack &desktop() {
    static DesktopStack instance;
    return instance;
}

// The indices are neighbours, upper being lower + 1. Focus moves only when the swap changes the
// top window: with A, B, C stacked, raising B gives A, C, B, so C loses the focus and B gains it;
// raising A gives B, A, C and C keeps it.
void swap_and_refocus(std::vector<Window *> &windows, size_t lower, size_t upper) {
    std::swap(windows[lower], windows[upper]);
    if (upper + 1 == windows.size()) {
        ui_widget_set_focus(windows[lower], 0);
        ui_widget_set_focus(windows[upper], 1);
    }
}

} // namespace

void ui_desktop_add_window(Window *window) {
    std::vector<Window *> &windows = desktop().windows;
    if (!windows.empty()) ui_widget_set_focus(windows.back(), 0);
    windows.push_back(window);
    ui_widget_set_focus(window, 1);
}

// Only takes the window off the stack; it is not destroyed here. It loses the focus even when it
// was not on top, and the window now on top is given it even if it already had it.
void ui_desktop_remove_window(Window *window) {
    std::vector<Window *> &windows = desktop().windows;
    ui_widget_set_focus(window, 0);
    std::erase(windows, window);
    if (!windows.empty()) ui_widget_set_focus(windows.back(), 1);
}

int ui_desktop_raise_window(Window *window) {
    std::vector<Window *> &windows = desktop().windows;
    // The top window has nothing above it, so the search stops short of it and the result is 0.
    // Written as i + 1 because size() - 1 would wrap on an empty stack.
    for (size_t i = 0; i + 1 < windows.size(); ++i) {
        if (windows[i] == window) {
            swap_and_refocus(windows, i, i + 1);
            return 1;
        }
    }
    return 0;
}

int ui_desktop_lower_window(Window *window) {
    std::vector<Window *> &windows = desktop().windows;
    // Starts above the bottom window, which cannot go lower and yields 0 like a window not on the
    // stack.
    for (size_t i = 1; i < windows.size(); ++i) {
        if (windows[i] == window) {
            swap_and_refocus(windows, i - 1, i);
            return 1;
        }
    }
    return 0;
}

Window *ui_desktop_top_window() {
    const std::vector<Window *> &windows = desktop().windows;
    return windows.empty() ? nullptr : windows.back();
}

int ui_desktop_window_count() {
    return static_cast<int>(desktop().windows.size());
}

Window *ui_desktop_window_at(int index) {
    const std::vector<Window *> &windows = desktop().windows;
    if (index < 0 || index >= static_cast<int>(windows.size())) return nullptr;
    return windows[index];
}

void ui_desktop_set_title(const char *title) {
    ui_replace_text(&desktop().title, title);
    scr_set_window_title(title ? title : "");
}

void ui_desktop_set_status(const char *status) {
    ui_replace_text(&desktop().status, status);
}

const char *ui_desktop_title() {
    return desktop().title;
}

const char *ui_desktop_status() {
    return desktop().status;
}
