// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "SDL.h"
#include "screen/controller.h"
#include "screen/input.h"
#include "screen/render.h"
#include "screen/utf8.h"

namespace {

// Polls SDL's event queue until one event yields a KeyCode. A polled event may first request a
// repaint, then goes to the event hook, and is translated by its type only if the hook returns 0.
// The input mode decides whether characters come from key-down events or from text events. Once
// the queue is empty, the controller's repeat key is the result.
constexpr int last_mouse_button = 15;

KeyCode key_down(const SDL_KeyboardEvent &key) {
    const int scancode = key.keysym.scancode, symbol = key.keysym.sym;
    switch (scr_get_input_mode()) {
    case SCR_INPUT_RAW:
        return scr_scancode_to_key(scancode);
    case SCR_INPUT_TEXT:
        // Typed characters come as text events; only these keys end or edit the text.
        if (symbol == SDLK_ESCAPE || symbol == SDLK_BACKSPACE || symbol == SDLK_RETURN)
            return scr_translate_key(scancode, symbol);
        return Key::None;
    default:
        return scr_translate_key(scancode, symbol);
    }
}

KeyCode text_input(const SDL_TextInputEvent &text) {
    if (scr_get_input_mode() != SCR_INPUT_TEXT) return Key::None;
    const char *pos = text.text;
    const int code_point = scr_utf8_decode(&pos);
    // Codes from 128 up are shifted because special keys use that range: » is code point 187,
    // which the key name table lists as F1.
    return code_point < 128 ? code_point : code_point + Key::UnicodeBase;
}

KeyCode mouse_button(const SDL_MouseButtonEvent &button) {
    switch (button.button) {
    case SDL_BUTTON_LEFT:
        return Key::MouseLeft;
    case SDL_BUTTON_RIGHT:
        return Key::MouseRight;
    case SDL_BUTTON_MIDDLE:
        return Key::MouseMiddle;
    default:
        if (button.button == 0 || button.button > last_mouse_button) return Key::None;
        // SDL numbers the side buttons from 4, so button 4 gives 259 and button 15 gives 270.
        return button.button + 255;
    }
}

// The window system's requests to show the picture again: the drawing after them presents even
// an unchanged buffer.
void note_repaint(const SDL_Event &event) {
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        scr_request_repaint();
        return;
    }
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        scr_request_repaint();
        break;
    default:
        break;
    }
}

// The KeyCode of one event, or Key::None when the event yields none.
KeyCode translate(SDL_Event &event) {
    switch (event.type) {
    case SDL_QUIT:
        return Key::Escape;
    case SDL_KEYDOWN:
        return key_down(event.key);
    case SDL_TEXTINPUT:
        return text_input(event.text);
    case SDL_MOUSEMOTION:
        // The check also stores the new cell, so motion within one cell yields no key.
        return scr_mouse_cell_changed() ? Key::PointerMoved : Key::None;
    case SDL_MOUSEBUTTONDOWN:
        return mouse_button(event.button);
    case SDL_MOUSEWHEEL:
        return event.wheel.y > 0 ? Key::WheelUp : Key::WheelDown;
    default:
        return scr_controller_event(event);
    }
}

} // namespace

KeyCode scr_get_key() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Runs before the hook, so a hook that consumes the event cannot suppress the repaint.
        note_repaint(event);
        if (scr_run_event_hook(&event)) continue;
        const KeyCode key = translate(event);
        // Later events stay queued for the next call.
        if (key != Key::None) return key;
    }
    return scr_controller_repeat_key();
}
