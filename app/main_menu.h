// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The configuration panel, the main menu, and the setters that store a choice and show it in
// the panel. All have the signal-handler form (widget, user data).
#pragma once

struct Widget;

void setup_open_config_panel();
// Ignores both arguments; also called directly.
void setup_main_menu(Widget *widget, void *user_data);

// user data: a name as the menus hand it on; an unknown name changes nothing.
void setup_set_control_type(Widget *widget, void *name);
void setup_set_music_card(Widget *widget, void *name);
void setup_set_sound_fx_card(Widget *widget, void *name);

// "Save Settings": saves and closes the main windows, or shows why the save failed. After a
// start that could not read SETUP.INI it first asks whether to overwrite the file.
void setup_save_settings(Widget *widget, void *user_data);

// Shows why SETUP.INI could not be read at start, over the first windows; nothing when it was.
void setup_report_load_failure();
