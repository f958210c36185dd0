// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "SDL.h"
#include "screen/input.h"
#include "screen/render.h"
#include "screen/surface.h"

void scr_sleep(int milliseconds) {
    if (milliseconds < 0) return;
    Uint32 wait = static_cast<Uint32>(milliseconds);
    if (scr_any_blinking()) {
        // Wake 1 ms after the blink phase changes, so the next redraw shows the new phase.
        const Uint32 into_phase = SDL_GetTicks() % SCR_BLINK_PERIOD_MS;
        if (wait == 0 || wait > SCR_BLINK_PERIOD_MS - into_phase)
            wait = SCR_BLINK_PERIOD_MS + 1 - into_phase;
    }
    // Both waits sleep in the event queue; SDL polls only where its driver cannot wait.
    if (wait == 0)
        SDL_WaitEvent(nullptr);
    else
        SDL_WaitEventTimeout(nullptr, static_cast<int>(wait));
    // Real video drivers leave their poll marker queued by these waits; the next poll would read
    // it as an empty queue and the event that woke us would wait one more pass.
    SDL_FlushEvent(SDL_POLLSENTINEL);
}

void scr_set_window_title(const char *title) {
    if (SDL_Window *window = scr_get_window()) SDL_SetWindowTitle(window, title ? title : "");
}
