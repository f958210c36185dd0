// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "app/interface.h"

#include "SDL_hints.h"
#include "app/config.h"
#include "app/first_run.h"
#include "app/main_menu.h"
#include "app/terminal.h"
#include "screen/textscreen.h"
#include "widgets/toolkit.h"

namespace {

// "Kyvane Setup ver 1.2", 30 blanks, then 28 characters: 78 in all.
constexpr const char *desktop_banner =
    "Kyvane Setup ver 1.2                              Sound, music & control setup";

// The panel lies beneath the menu, on a first run beneath the first window of the route.
void open_first_windows() {
    setup_open_config_panel();
    setup_open_first_window();
    setup_report_load_failure();
}

} // namespace

int setup_run_interface() {
    scr_set_fullscreen_flag(setup_config.txt_fullscreen != 0);
    // SDL would turn SIGINT and SIGTERM into a quit request, which closes only the top window
    // as Escape does. With their default action a logout or a service manager ends the program
    // at once, without saving, as Abort does; a save cut short leaves the old file whole.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!scr_init()) {
        setup_report_failure("Failed to initialise GUI");
        return -1;
    }
    scr_set_palette_entry(1, 4, 20, 64);
    ui_desktop_set_title(desktop_banner);
    scr_set_window_title("Kyvane Setup");
    open_first_windows();
    ui_desktop_main_loop();
    scr_shutdown();
    return 0;
}
