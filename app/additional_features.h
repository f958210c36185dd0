// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The additional features window: video, audio and controller options bound to their values.
#pragma once

struct Widget;

// The widths of the window's number fields, in digits.
inline constexpr unsigned int setup_winmm_device_chars = 3;
inline constexpr unsigned int setup_core_midi_port_chars = 3;
inline constexpr unsigned int setup_alsa_client_chars = 4;
inline constexpr unsigned int setup_alsa_port_chars = 1;

// Ignores both arguments.
void setup_additional_features(Widget *widget, void *user_data);
