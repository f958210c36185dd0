// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The sound FX chain: the device window and the card-setting windows that a device opens. The
// openers have the signal-handler form, ignore both arguments and are also called directly.
#pragma once

#include "app/menu.h"

void setup_sound_fx_menu(Widget *widget, void *user_data);
void setup_sound_fx_port_menu(Widget *widget, void *user_data);
void setup_sound_fx_midi_port_menu(Widget *widget, void *user_data);
void setup_sound_fx_irq_menu(Widget *widget, void *user_data);
void setup_sound_fx_dma_menu(Widget *widget, void *user_data);
void setup_channels_menu(Widget *widget, void *user_data);

// The card-setting windows as the menus that their openers open, so that a choice can be made
// as theirs without a window.
Menu setup_sound_fx_port_window();
Menu setup_sound_fx_irq_window();
Menu setup_sound_fx_dma_window();
Menu setup_sound_fx_midi_port_window();
Menu setup_channels_window();
