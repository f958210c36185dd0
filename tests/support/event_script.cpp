// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "tests/support/event_script.h"

#include <vector>

#include "screen/render.h"
#include "screen/surface.h"

namespace events {
namespace {

// Feeds scripted keyboard, text, mouse and quit input to the program by pushing SDL events, which
// wait in SDL's queue in the order of the calls. Input events carry the id of the current window,
// or 0 when there is none. A pushed event does not change the device state SDL keeps, so mouse
// moves also warp the real pointer.
Uint32 window_id() {
    SDL_Window *window = scr_get_window();
    return window ? SDL_GetWindowID(window) : 0;
}

// SDL copies the event into its queue, so callers can pass a local one.
void push(SDL_Event &event) {
    SDL_PushEvent(&event);
}

// Every pending event, in queue order, taken out of the queue.
std::vector<SDL_Event> take_pending() {
    // Collects input the system still holds, which could otherwise turn up later and be taken for
    // an effect of the warp.
    SDL_PumpEvents();
    std::vector<SDL_Event> pending;
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
        pending.push_back(event);
    return pending;
}

// Adds at the end of the queue, so the old order returns only if the queue was emptied before.
// Unlike SDL_PushEvent, this does not run event filters a second time.
void put_back(std::vector<SDL_Event> &pending) {
    for (SDL_Event &event : pending)
        SDL_PeepEvents(&event, 1, SDL_ADDEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
}

} // namespace

void key_down(SDL_Scancode scancode, SDL_Keycode symbol, Uint16 mod) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = window_id();
    event.key.state = SDL_PRESSED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = symbol;
    event.key.keysym.mod = mod;
    push(event);
}

void key(SDL_Scancode scancode, Uint16 mod) {
    key_down(scancode, SDL_GetKeyFromScancode(scancode), mod);
}

void key_up(SDL_Scancode scancode) {
    SDL_Event event{};
    event.type = SDL_KEYUP;
    event.key.windowID = window_id();
    event.key.state = SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    push(event);
}

void text(const char *utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = window_id();
    // Text longer than the event's array is cut by bytes, possibly inside a multi-byte character.
    SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
    push(event);
}

void mouse_move(int x, int y) {
    if (SDL_Window *window = scr_get_window()) {
        // The warp may queue a motion event of its own; only that one is dropped, so the
        // script's earlier events all stay, in their order.
        std::vector<SDL_Event> earlier = take_pending();
        // Updates the position that SDL_GetMouseState reports, which mouse_click_cell() reads
        // back.
        SDL_WarpMouseInWindow(window, x, y);
        std::vector<SDL_Event> from_warp = take_pending();
        std::erase_if(from_warp, [](const SDL_Event &e) { return e.type == SDL_MOUSEMOTION; });
        put_back(earlier);
        put_back(from_warp);
    }
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = window_id();
    event.motion.x = x;
    event.motion.y = y;
    push(event);
}

void mouse_move_to_cell(int column, int row) {
    int w = 0, h = 0, window_w = 0, window_h = 0;
    scr_nominal_size(&w, &h);
    if (SDL_Window *window = scr_get_window()) SDL_GetWindowSize(window, &window_w, &window_h);
    // The picture is centred in the window: with a width of 640 in a window of 1000, ox is 180,
    // and column 2 of 8-pixel cells gives x = 180 + 16 + 4 = 200, the middle of the cell.
    int ox = (window_w - w) / 2, oy = (window_h - h) / 2;
    int cw = w / SCR_COLUMNS, ch = h / SCR_ROWS;
    mouse_move(ox + column * cw + cw / 2, oy + row * ch + ch / 2);
}

void mouse_button(Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.windowID = window_id();
    event.button.button = button;
    event.button.state = SDL_PRESSED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    push(event);
}

// Queues the motion and then a press at the position SDL reports; no release follows.
void mouse_click_cell(int column, int row, Uint8 button) {
    mouse_move_to_cell(column, row);
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    mouse_button(button, x, y);
}

void wheel(int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = window_id();
    event.wheel.y = y;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    push(event);
}

void quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    push(event);
}

void flush() {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

} // namespace events
