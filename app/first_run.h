// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The first-run route: the windows that a user without SETUP.INI is led through, one stage
// after another, and where each way out of a stage leads. The menus name their stage; this
// route alone says what follows it.
#pragma once

#include "widgets/widget.h"

// A chain of windows on the route; none for a menu off the route.
enum class FirstRunStage { none, controller_type, music, sound_fx, main_menu };

struct FirstRunStep {
    FirstRunStage stage;
    SignalHandler opens;                // the stage's first window
    const char *abort_choice = nullptr; // handed to the menu's setter once Abort has led on
    SignalHandler selects = nullptr;    // the entry with this handler is selected
};

// The step of the stage while the first run goes on; none after it and off the route.
const FirstRunStep *setup_first_run_step(FirstRunStage stage);

// What Abort and every entry that opens nothing lead to from the step's stage; none from the
// last stage, whose opening ends the first run.
SignalHandler setup_first_run_leads_to(const FirstRunStep &step);

// Clears the first-run flag; the write-defaults flag stays set for the whole run.
void setup_end_first_run();

// The route's first window on a first run, otherwise its last: the main menu.
void setup_open_first_window();
