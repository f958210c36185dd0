// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "app/controller_menus.h"

#include <vector>

#include "app/choices.h"
#include "app/keyboard_layout.h"
#include "app/main_menu.h"
#include "app/menu.h"
#include "app/mouse_joystick_layout.h"

namespace {

constexpr MenuEntry layouts[] = {
    {.text = "Keyboard",
     .help = " Setup New Keyboard Layout",
     .handler = setup_keyboard_layout_menu},
    {.text = "Mouse", .help = "Configure Mouse Button Layout", .handler = setup_mouse_layout_menu},
    {.text = "Joystick",
     .help = "Configure Joystick Button Layout",
     .handler = setup_joystick_layout_menu},
};

} // namespace

void setup_controller_type_menu(Widget *, void *) {
    const std::vector<MenuEntry> entries = setup_choice_entries(setup_control_types());
    setup_open_menu({
        .title = "Select Controller Type",
        .width = 28,
        .placement = {40, 8},
        .entries = entries,
        .setter = setup_set_control_type,
        .first_help_as_status = true,
        .stage = FirstRunStage::controller_type,
    });
}

// The layout windows open on top; this menu stays until Abort, so that the other layouts can
// be configured in turn.
void setup_controller_config_menu(Widget *, void *) {
    setup_open_menu({
        .title = "Controller Configuration",
        .width = 27,
        .placement = {39, 8},
        .entries = layouts,
        .stays_open = true,
    });
}
