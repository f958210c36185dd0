// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "SDL.h"
#include "screen/input.h"
#include "screen/render.h"
#include "screen/surface.h"

namespace {

// Keeps the input mode, the event hook and the last reported mouse cell in one shared state, and
// maps the pointer from window coordinates to screen cells. Changing the mode also switches SDL's
// text input, so the two stay in step. The mouse cell is computed anew for each query; only the
// change check stores it.
struct InputState {
    InputMode mode = SCR_INPUT_NORMAL;
    EventHook hook = nullptr;
    void *hook_data = nullptr;
    int cell_x = 0;
    int cell_y = 0;
};

InputState input;

int clamp(int v, int lo, int hi) {
    return v < lo ? lo : v > hi ? hi : v;
}

// The picture's size in window coordinates. The surface is drawn unscaled in output pixels,
// which are window coordinates scaled by output / window where the system scales.
void picture_size(int window_w, int window_h, int *pw, int *ph) {
    SDL_Surface *surface = scr_get_surface();
    int out_w = 0, out_h = 0;
    // With a 640 pixel surface, an 800 wide window and a 1600 pixel output, the picture is 640 *
    // 800 / 1600 = 320 window units wide.
    if (surface && SDL_GetRendererOutputSize(scr_get_renderer(), &out_w, &out_h) == 0 &&
        out_w > 0 && out_h > 0) {
        *pw = static_cast<int>(static_cast<long long>(surface->w) * window_w / out_w);
        *ph = static_cast<int>(static_cast<long long>(surface->h) * window_h / out_h);
        return;
    }
    scr_nominal_size(pw, ph);
}

} // namespace

void scr_reset_input() {
    input = InputState{};
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
}

void scr_set_event_hook(EventHook hook, void *user_data) {
    input.hook = hook;
    // Clearing the hook also drops its data pointer.
    input.hook_data = hook ? user_data : nullptr;
}

int scr_run_event_hook(SDL_Event *event) {
    return input.hook && input.hook(event, input.hook_data) != 0;
}

void scr_set_input_mode(InputMode mode) {
    if (mode == SCR_INPUT_TEXT && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (mode != SCR_INPUT_TEXT && SDL_IsTextInputActive())
        SDL_StopTextInput();
    input.mode = mode;
}

InputMode scr_get_input_mode() {
    return input.mode;
}

int scr_modifier_held(int which) {
    const SDL_Keymod mods = SDL_GetModState();
    switch (which) {
    case SCR_MOD_SHIFT:
        return (mods & KMOD_SHIFT) != 0;
    case SCR_MOD_CTRL:
        return (mods & KMOD_CTRL) != 0;
    case SCR_MOD_ALT:
        return (mods & KMOD_ALT) != 0;
    default:
        return 0;
    }
}

void scr_get_mouse_cell(int *x, int *y) {
    *x = 0;
    *y = 0;
    SDL_Window *window = scr_get_window();
    if (!window) return;
    int px = 0, py = 0, window_w = 0, window_h = 0, pw = 0, ph = 0;
    SDL_GetMouseState(&px, &py);
    SDL_GetWindowSize(window, &window_w, &window_h);
    picture_size(window_w, window_h, &pw, &ph);
    if (pw <= 0 || ph <= 0) return;
    // The picture is centred: 640 in an 800 wide window starts at 80, so pointer x 400 gives 320 *
    // SCR_COLUMNS / 640, the middle column. Positions in the border clamp to the nearest edge
    // cell.
    const int ox = (window_w - pw) / 2, oy = (window_h - ph) / 2;
    *x = clamp((px - ox) * SCR_COLUMNS / pw, 0, SCR_COLUMNS - 1);
    *y = clamp((py - oy) * SCR_ROWS / ph, 0, SCR_ROWS - 1);
}

int scr_mouse_cell_changed() {
    int x = 0, y = 0;
    scr_get_mouse_cell(&x, &y);
    // After a reset the stored cell is 0, 0, so a pointer already there reports no change.
    if (x == input.cell_x && y == input.cell_y) return 0;
    input.cell_x = x;
    input.cell_y = y;
    return 1;
}
