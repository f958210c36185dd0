// Key names and default bindings that the load and the save share.
#pragma once

#include "app/config.h"

inline constexpr const char *setup_keyboard_keys[SETUP_KEY_COUNT] = {
    "MoveUp", "MoveDn", "MoveLeft", "MoveRight", "Fire", "FireSp", "ChangeSp"};
// The arrow keys, Ctrl, Alt and Space.
inline constexpr int setup_default_scan_codes[SETUP_KEY_COUNT] = {72, 80, 75, 77, 29, 56, 57};

inline constexpr const char *setup_button_keys[SETUP_BUTTON_COUNT] = {"Fire", "FireSp", "ChangeSp"};
// Left, right and middle mouse button; the first three joystick buttons.
inline constexpr int setup_default_buttons[SETUP_BUTTON_COUNT] = {0, 1, 2};
