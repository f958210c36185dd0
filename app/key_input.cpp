// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "app/key_input.h"

#include "screen/textscreen.h"
#include "widgets/toolkit.h"

// The game stores keys as scan codes. Both Shift keys share one KeyCode, and so do the two
// minus keys; Num Lock has no entry because scan code 69 is the game's Pause.
const KeyCode setup_scan_code_keys[SETUP_SCAN_CODES] = {
    // 0 to 15
    0, Key::Escape, '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '-', '=', Key::Backspace,
    Key::Tab,
    // 16 to 31
    'q', 'w', 'e', 'r', 't', 'y', 'u', 'i', 'o', 'p', '[', ']', Key::Enter, Key::Ctrl, 'a', 's',
    // 32 to 47
    'd', 'f', 'g', 'h', 'j', 'k', 'l', ';', '\'', '`', Key::Shift, '\\', 'z', 'x', 'c', 'v',
    // 48 to 63
    'b', 'n', 'm', ',', '.', '/', Key::Shift, '*', Key::Alt, Key::Space, Key::CapsLock, Key::F1,
    Key::F1 + 1, Key::F1 + 2, Key::F1 + 3, Key::F1 + 4,
    // 64 to 79
    Key::F1 + 5, Key::F1 + 6, Key::F1 + 7, Key::F1 + 8, Key::F10, Key::Pause, Key::ScrollLock,
    Key::Home, Key::Up, Key::PageUp, '-', Key::Left, Key::Num5, Key::Right, '+', Key::End,
    // 80 to 95
    Key::Down, Key::PageDown, Key::Insert, Key::Delete, 0, 0, 0, Key::F11, Key::F12, 0, 0, 0, 0, 0,
    0, 0,
    // 96 to 127: only 126 has a key
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    Key::PrintScreen, 0};

namespace {

constexpr const char *capture_text = "        Press New Key         ";

void key_name(int key, char *buffer, std::size_t size) {
    if (key == 0)
        scr_copy_string(buffer, "(none)", size);
    else
        scr_key_name(key, buffer, size);
}

// However the box closes: by a key, by ESC or by a click on Abort.
void capture_closed(Widget *, void *) {
    scr_set_input_mode(SCR_INPUT_NORMAL);
}

// ESC is left to the box's Abort action; every other key, F10 and ENTER too, is the new one.
int capture_listener(Window *box, KeyCode key, void *data) {
    if (key == Key::Escape) return 0;
    auto *input = static_cast<CaptureInput *>(data);
    *input->variable = key;
    if (input->check_duplicates == 1) ui_signal_emit(input, "set");
    ui_window_close(box);
    return 1;
}

void key_capture(CaptureInput *input) {
    setup_capture_note_shift(input);
    Window *box = setup_message_box(nullptr, capture_text, setup_capture_colors);
    ui_window_set_key_listener(box, capture_listener, input);
    // Keys by their position, and Ctrl, Shift and Alt as keys of their own.
    scr_set_input_mode(SCR_INPUT_RAW);
    ui_signal_connect(box, "closed", capture_closed, nullptr);
    ui_widget_set_focus(box, 0);
    setup_finish_capture_box(box, {40, 11}, input);
}

constexpr CaptureKind key_kind = {
    .width = 8, .cleared = 0, .name = key_name, .capture = key_capture};

} // namespace

const WidgetClass setup_key_input_class = setup_capture_class();

KeyInput *setup_key_input_new(int *binding) {
    return setup_capture_new<KeyInput>(&setup_key_input_class, &key_kind, binding);
}
