// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "SDL.h"
#include "screen/input.h"

namespace {

// By SDL scancode, which is the key's position on a US keyboard.
constexpr KeyCode scancode_keys[] = {
    // 0 .. 3, then A .. Z
    0, 0, 0, 0, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q',
    'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z',
    // 1 .. 9, 0, Return, Escape, Backspace, Tab, Space
    '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', Key::Enter, Key::Escape, Key::Backspace,
    Key::Tab, ' ',
    // 45 .. 56: punctuation; 50 is the non-US hash key
    '-', '=', '[', ']', '\\', 0, ';', '\'', '`', ',', '.', '/',
    // 57 .. 72: Caps Lock, F1 .. F12, Print Screen, Scroll Lock, Pause
    Key::CapsLock, Key::F1, Key::F1 + 1, Key::F1 + 2, Key::F1 + 3, Key::F1 + 4, Key::F1 + 5,
    Key::F1 + 6, Key::F1 + 7, Key::F1 + 8, Key::F10, Key::F11, Key::F12, Key::PrintScreen,
    Key::ScrollLock, Key::Pause,
    // 73 .. 82: the editing block and the arrows
    Key::Insert, Key::Home, Key::PageUp, Key::Delete, Key::End, Key::PageDown, Key::Right,
    Key::Left, Key::Down, Key::Up,
    // 83 .. 88: Num Lock, keypad / * - + Enter
    Key::NumLock, '/', '*', '-', '+', Key::Enter,
    // 89 .. 98: keypad 1 .. 9, 0 as their cursor keys
    Key::End, Key::Down, Key::PageDown, Key::Left, Key::Num5, Key::Right, Key::Home, Key::Up,
    Key::PageUp, Key::Insert,
    // 99 .. 103: keypad period, non-US backslash, application, power, keypad equals
    0, 0, 0, 0, '='};
static_assert(sizeof scancode_keys / sizeof scancode_keys[0] == SCR_SCANCODE_KEYS);

constexpr int scancode_lctrl = 224, scancode_rgui = 231;
// Left Ctrl, Shift, Alt, GUI, then the right ones.
constexpr KeyCode modifier_keys[scancode_rgui - scancode_lctrl] = {
    Key::Ctrl, Key::Shift, Key::Alt, 0, Key::Ctrl, Key::Shift, Key::Alt};

} // namespace

KeyCode scr_scancode_to_key(int scancode) {
    if (scancode >= 0 && scancode < SCR_SCANCODE_KEYS) return scancode_keys[scancode];
    if (scancode >= scancode_lctrl && scancode < scancode_rgui)
        return modifier_keys[scancode - scancode_lctrl];
    return 0;
}

KeyCode scr_translate_key(int scancode, int symbol) {
    const KeyCode key = scr_scancode_to_key(scancode);
    // Keypad operators carry symbols that are no characters (SDL marks them with the
    // scancode bit); those keep the character of their position.
    if (key >= 32 && key <= 126 && !(symbol & SDLK_SCANCODE_MASK)) return symbol;
    return key;
}
