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
    if (wait == 0) {
        SDL_WaitEvent(nullptr);
        // Real video drivers leave their poll marker queued by this wait; the next poll would
        // read it as an empty queue and the event that woke us would wait one more pass.
        SDL_FlushEvent(SDL_POLLSENTINEL);
        return;
    }
    const Uint32 start = SDL_GetTicks();
    while (SDL_GetTicks() - start < wait) {
        if (SDL_PollEvent(nullptr)) return;
        SDL_Delay(1);
    }
}

void scr_set_window_title(const char *title) {
    if (SDL_Window *window = scr_get_window()) SDL_SetWindowTitle(window, title ? title : "");
}
