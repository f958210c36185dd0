// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// "Select Controller Type" and "Controller Configuration". The openers have the signal-handler
// form, ignore both arguments and are also called directly.
#pragma once

struct Widget;

void setup_controller_type_menu(Widget *widget, void *user_data);
void setup_controller_config_menu(Widget *widget, void *user_data);
