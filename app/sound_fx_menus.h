// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The sound FX chain: the device window and the card-setting windows that a device opens. The
// openers have the signal-handler form, ignore both arguments and are also called directly.
#pragma once

struct Widget;

void setup_sound_fx_menu(Widget *widget, void *user_data);
void setup_sound_fx_port_menu(Widget *widget, void *user_data);
void setup_sound_fx_midi_port_menu(Widget *widget, void *user_data);
void setup_channels_menu(Widget *widget, void *user_data);
