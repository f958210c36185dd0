#include <span>

#include "app/config.h"
#include "app/menu.h"
#include "app/menus.h"
#include "widgets/toolkit.h"

namespace {

struct MenuItem {
    const char *label;
    const char *help;
    SignalHandler handler; // gets the label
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

struct ItemMenu {
    Window *window;
    KeyAction *abort;
};

// A one-column menu of the items. Each entry runs its handler; then, when closing, it closes the
// window, and during the first run it leads on to next.
ItemMenu open_item_menu(const char *title, std::size_t width, Placement placement,
                        std::span<const MenuItem> items, bool closing, SignalHandler next) {
    Window *window = setup_new_window(title, width);
    setup_place(window, placement);
    Table *table = ui_table_new(1);
    KeyAction *accept = setup_new_accept_action(window);
    KeyAction *abort = setup_new_abort_action(window);
    for (const MenuItem &item : items) {
        Button *button = ui_button_new(setup_pad(item.label, width).c_str());
        ui_signal_connect(button, "pressed", item.handler, const_cast<char *>(item.label));
        if (closing) ui_signal_connect(button, "pressed", setup_close_window, window);
        ui_widget_set_help_text(button, item.help);
        if (next) ui_signal_connect(button, "pressed", next, nullptr);
        ui_table_add(table, button);
    }
    setup_keep_main_menu_focus();
    ui_table_add(window, table);
    setup_set_menu_actions(window, abort, accept);
    return {window, abort};
}

} // namespace

void setup_controller_type_menu(Widget *, void *) {
    const bool first_run = setup_config.first_run != 0;
    const ItemMenu menu = open_item_menu("Select Controller Type", 28, {40, 8}, control_types, true,
                                         first_run ? setup_music_menu : nullptr);
    ui_desktop_set_status(control_types[0].help);
    if (first_run) {
        ui_signal_connect(menu.abort, "pressed", setup_music_menu, nullptr);
        ui_signal_connect(menu.abort, "pressed", first_run_keyboard, nullptr);
    }
}

// The layout windows open on top; this menu stays until Abort, so that the other layouts can
// be configured in turn.
void setup_controller_config_menu(Widget *, void *) {
    open_item_menu("Controller Configuration", 27, {39, 8}, layouts, false, nullptr);
}
