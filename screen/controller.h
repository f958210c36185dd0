// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Game controllers as a second keyboard: the D-pad and the left stick give the arrow keys,
// A ENTER, B ESC, Start F10 and X BACKSP, through scr_get_key like every other input. Every
// connected controller drives the screen; one plugged in or pulled out is taken or dropped.
#pragma once

#include <cstdint>
#include <string>

#include "screen/types.h"

union SDL_Event;

// The device index that a joystick button capture opens, which the controller list names.
inline constexpr int SCR_CAPTURE_DEVICE = 0;

// Starts SDL's game controller subsystem once; a failure leaves the keyboard and the mouse.
void scr_controller_start();
// Closes every controller and gives the subsystem back; the next start begins afresh.
void scr_controller_stop();
// The KeyCode of a controller event (device, button or axis), or Key::None.
KeyCode scr_controller_event(const SDL_Event &event);
// The held direction's repeat when it is due, else Key::None.
KeyCode scr_controller_repeat_key();
// Milliseconds until the held direction repeats (0 when due), or -1 while none is held.
int scr_controller_repeat_wait();

// A joystick button capture takes the controllers' buttons from its start to its end. At
// its end the joystick events it switched off come back, and the buttons navigate nothing
// until every one of them has been released, so that the captured press is not also ENTER.
void scr_controller_capture_started();
void scr_controller_capture_ended();

// One line per connected joystick: device index, name, GUID (as a mapping of
// SDL_GAMECONTROLLERCONFIG names it), buttons, axes, whether SDL has
// a game controller mapping, and which one a joystick capture opens; "No controllers." when
// there is none. Needs no display. 1 with the lines in out, or 0 with the cause in out when
// SDL cannot start its game controller subsystem.
int scr_controller_list(std::string &out);

// How long a direction is held before it repeats, and the time between repeats.
inline constexpr int SCR_REPEAT_DELAY_MS = 400;
inline constexpr int SCR_REPEAT_INTERVAL_MS = 40;

// The repeat of one held direction: which controller input holds it and when it is due.
struct DirectionRepeat {
    KeyCode key = Key::None;
    int pad = -1;    // the controller's instance id
    int source = -1; // which of its inputs holds the direction
    uint64_t due = 0;
};

// A newly held direction replaces any earlier one; its first repeat comes after the delay.
void scr_repeat_start(DirectionRepeat &repeat, KeyCode key, int pad, int source, uint64_t now);
// Ends the repeat when that input holds it.
void scr_repeat_release(DirectionRepeat &repeat, int pad, int source);
// The key when due, scheduling the next; a late caller gets one key, not a burst.
KeyCode scr_repeat_take(DirectionRepeat &repeat, uint64_t now);
int scr_repeat_wait(const DirectionRepeat &repeat, uint64_t now);
