#include "app/config.h"
#include "app/menu.h"
#include "app/menus.h"
#include "widgets/toolkit.h"

namespace {

struct MenuItem {
    const char *label;
    const char *help;
    SignalHandler handler;
};

constexpr MenuItem control_types[] = {
    {"Keyboard", " Use Keyboard for All Controls", setup_set_control_type},
    {"Mouse", " Use Mouse for Main control", setup_set_control_type},
    {"Joystick", " Use Joystick for Main control", setup_set_control_type},
};

constexpr MenuItem layouts[] = {
    {"Keyboard", " Setup New Keyboard Layout", setup_keyboard_layout_menu},
    {"Mouse", "Configure Mouse Button Layout", setup_mouse_layout_menu},
    {"Joystick", "Configure Joystick Button Layout", setup_joystick_layout_menu},
};

// A first run always ends with a control type chosen: Abort leads on with the keyboard.
void first_run_keyboard(Widget *widget, void *) {
    setup_set_control_type(widget, const_cast<char *>("Keyboard"));
}

} // namespace

void setup_controller_type_menu(Widget *, void *) {
    constexpr std::size_t width = 28;
    Window *window = setup_new_window("Select Controller Type", width);
    setup_place(window, {40, 8});
    Table *table = ui_table_new(1);
    KeyAction *accept = setup_new_accept_action(window);
    KeyAction *abort = setup_new_abort_action(window);
    for (const MenuItem &item : control_types) {
        Button *button = ui_button_new(setup_pad(item.label, width).c_str());
        ui_signal_connect(button, "pressed", item.handler, const_cast<char *>(item.label));
        ui_signal_connect(button, "pressed", setup_close_window, window);
        ui_widget_set_help_text(button, item.help);
        if (setup_config.first_run) ui_signal_connect(button, "pressed", setup_music_menu, nullptr);
        ui_table_add(table, button);
    }
    ui_desktop_set_status(control_types[0].help);
    if (setup_config.first_run) {
        ui_signal_connect(abort, "pressed", setup_music_menu, nullptr);
        ui_signal_connect(abort, "pressed", first_run_keyboard, nullptr);
    }
    setup_keep_main_menu_focus();
    ui_table_add(window, table);
    setup_set_menu_actions(window, abort, accept);
}

// The layout windows open on top; this menu stays until Abort, so that the other layouts can
// be configured in turn.
void setup_controller_config_menu(Widget *, void *) {
    constexpr std::size_t width = 27;
    Window *window = setup_new_window("Controller Configuration", width);
    setup_place(window, {39, 8});
    Table *table = ui_table_new(1);
    KeyAction *accept = setup_new_accept_action(window);
    KeyAction *abort = setup_new_abort_action(window);
    for (const MenuItem &item : layouts) {
        Button *button = ui_button_new(setup_pad(item.label, width).c_str());
        ui_signal_connect(button, "pressed", item.handler, const_cast<char *>(item.label));
        ui_widget_set_help_text(button, item.help);
        ui_table_add(table, button);
    }
    setup_keep_main_menu_focus();
    ui_table_add(window, table);
    setup_set_menu_actions(window, abort, accept);
}
