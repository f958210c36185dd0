// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Empties the desktop and the input state between tests: every window closed with what it
// holds, no status text, no periodic callback, no pending event and no modifier held.
#pragma once

#include "SDL.h"
#include "tests/support/event_script.h"
#include "widgets/desktop.h"
#include "widgets/window.h"

inline void reset_desktop() {
    ui_desktop_set_periodic_callback(nullptr, nullptr, 0);
    while (Window *top = ui_desktop_top_window())
        ui_window_close(top);
    ui_desktop_set_status(nullptr);
    events::flush();
    SDL_SetModState(KMOD_NONE);
}
