#include "app/interface.h"

#include <cstdio>

#include "app/config.h"
#include "screen/textscreen.h"
#include "widgets/toolkit.h"

namespace {

// "Kyvane Setup ver 1.2", 30 blanks, then 28 characters: 78 in all.
constexpr const char *desktop_banner =
    "Kyvane Setup ver 1.2                              Sound, music & control setup";

// The menus are built in later steps; until then the run shows what exists and leaves
// SETUP.INI exactly as it was read.
void open_first_windows() {
    Window *window =
        ui_message_box("Kyvane Setup", "The setup menus are not part of this build yet.\n"
                                       "Your settings were read and are left unchanged.");
    ui_window_set_position(window, 1, 1, 40, 12);
}

} // namespace

int setup_run_interface() {
    scr_set_fullscreen_flag(setup_config.txt_fullscreen != 0);
    if (!scr_init()) {
        std::fputs("Failed to initialise GUI\n", stderr);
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
