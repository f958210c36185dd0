// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The music chain: the device window and the port windows that a device opens. The openers have
// the signal-handler form, ignore both arguments and are also called directly.
#pragma once

#include "app/menu.h"

void setup_music_menu(Widget *widget, void *user_data);
void setup_music_midi_port_menu(Widget *widget, void *user_data);
void setup_music_port_menu(Widget *widget, void *user_data);

// The port windows as the menus that their openers open, so that a choice can be made as
// theirs without a window.
Menu setup_music_midi_port_window();
Menu setup_music_port_window();
