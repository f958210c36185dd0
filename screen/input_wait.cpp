// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "SDL.h"
#include "screen/controller.h"
#include "screen/input.h"
#include "screen/render.h"
#include "screen/surface.h"

namespace {

// A held controller direction repeats like a held key: the wait ends at its next repeat.
// Nothing shortens the wait while no direction is held.
Uint32 until_repeat(Uint32 wait) {
    const int repeat = scr_controller_repeat_wait();
    if (repeat < 0) return wait;
    // At least 1 ms, since 0 means no limit.
    const Uint32 until = repeat > 0 ? static_cast<Uint32>(repeat) : 1;
    return wait == 0 || until < wait ? until : wait;
}

// SDL 2.26 cannot sleep in the window system's queue while a joystick is connected: it reads
// joysticks by polling and would wake every millisecond. Steps of 8 ms answer within half a
// frame with an eighth of the wake-ups.
bool joysticks_need_polling() {
    return SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_NumJoysticks() > 0;
}

void wait_polling(Uint32 wait) {
    constexpr Uint32 step = 8;
    const Uint64 start = SDL_GetTicks64();
    for (;;) {
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
        const Uint64 waited = SDL_GetTicks64() - start;
        if (wait != 0 && waited >= wait) return;
        SDL_Delay(wait != 0 && wait - waited < step ? static_cast<Uint32>(wait - waited) : step);
    }
}

} // namespace

void scr_sleep(int milliseconds) {
    if (milliseconds < 0) return;
    // The controllers start after the first frame is on the screen, so that looking for
    // their devices delays nothing the user sees.
    scr_controller_start();
    Uint32 wait = until_repeat(static_cast<Uint32>(milliseconds));
    if (scr_any_blinking()) {
        // Wake 1 ms after the blink phase changes, so the next redraw shows the new phase.
        const Uint32 into_phase = SDL_GetTicks() % SCR_BLINK_PERIOD_MS;
        if (wait == 0 || wait > SCR_BLINK_PERIOD_MS - into_phase)
            wait = SCR_BLINK_PERIOD_MS + 1 - into_phase;
    }
    // Both waits sleep in the event queue; SDL polls only where its driver cannot wait.
    if (joysticks_need_polling())
        wait_polling(wait);
    else if (wait == 0)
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
