#include "app/interface.h"

#include "app/config.h"
#include "app/menus.h"
#include "app/terminal.h"
#include "screen/textscreen.h"
#include "widgets/toolkit.h"

namespace {

// "Kyvane Setup ver 1.2", 30 blanks, then 28 characters: 78 in all.
constexpr const char *desktop_banner =
    "Kyvane Setup ver 1.2                              Sound, music & control setup";

// The panel lies beneath the menu; a first run starts the guided chain instead of the menu.
void open_first_windows() {
    setup_open_config_panel();
    if (setup_config.first_run)
        setup_controller_type_menu(nullptr, nullptr);
    else
        setup_main_menu(nullptr, nullptr);
}

} // namespace

int setup_run_interface() {
    scr_set_fullscreen_flag(setup_config.txt_fullscreen != 0);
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
