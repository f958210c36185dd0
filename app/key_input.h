// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The keyboard's capture input, and the scan codes as which the game stores keys.
#pragma once

#include "app/capture_input.h"

// The KeyCode of each PC keyboard scan code (set 1) 0..127; 0 where a scan code has none.
inline constexpr int SETUP_SCAN_CODES = 128;
extern const KeyCode setup_scan_code_keys[SETUP_SCAN_CODES];

// A working KeyCode; 0 is no key. Its capture is a box that takes the next key in raw mode.
struct KeyInput : CaptureInput {};

extern const WidgetClass setup_key_input_class;

KeyInput *setup_key_input_new(int *binding);
