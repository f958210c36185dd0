#include <cstring>
#include <span>
#include <string>

#include "app/config.h"
#include "app/devices.h"
#include "app/menu.h"
#include "app/menus.h"
#include "widgets/toolkit.h"

namespace {

constexpr std::size_t panel_name_width = 28;
constexpr std::size_t main_menu_width = 27;
// The longest tail of a path that the error box shows, so that it fits on the screen.
constexpr std::size_t shown_path_max = 72;

// The stored value, the chosen value and the name, which is also the panel name.
struct ControlType {
    int stored;
    int code;
    const char *name;
    const char *panel_name;
};

constexpr ControlType control_types[] = {
    {0, SETUP_CHOSEN_ZERO, "Keyboard", "Keyboard"},
    {1, 1, "Mouse", "Mouse"},
    {2, 2, "Joystick", "Joystick"},
};

std::string panel_name(const char *name) {
    return setup_pad(name ? name : "None", panel_name_width);
}

void init_panel_names() {
    SetupConfig &c = setup_config;
    const char *control = nullptr;
    for (const ControlType &type : control_types)
        if (type.stored == c.stored_control_type) control = type.name;
    c.control_name = panel_name(control);
    const MusicDevice *music = setup_music_device(c.stored_music_card);
    c.music_name = panel_name(music ? music->panel_name : nullptr);
    const SoundFxDevice *sound_fx = setup_sound_fx_device(c.stored_sound_fx_card);
    c.sound_fx_name = panel_name(sound_fx ? sound_fx->panel_name : nullptr);
}

Table *new_panel_table() {
    const SetupConfig &c = setup_config;
    Table *table = ui_table_new(2);
    ui_table_add_many(table,
                      {ui_label_new("Control Type  : "), ui_label_new(c.control_name.c_str()),
                       ui_label_new("Music Card    : "), ui_label_new(c.music_name.c_str()),
                       ui_label_new("Sound FX Card : "), ui_label_new(c.sound_fx_name.c_str())});
    return table;
}

// The emptied tables of earlier rebuilds stay in the window; they take no room.
void rebuild_config_panel() {
    SetupConfig &c = setup_config;
    if (c.panel == nullptr) return;
    ui_table_clear(c.panel_table);
    c.panel_table = new_panel_table();
    ui_table_add(c.panel, c.panel_table);
}

// Stores the code and the panel name of the choice whose name matches whole; an unknown name
// changes neither. The panel is rebuilt either way.
template <typename Choice>
void store_choice(std::span<const Choice> choices, const void *name, int &value,
                  std::string &shown) {
    for (const Choice &choice : choices) {
        if (std::strcmp(choice.name, static_cast<const char *>(name)) != 0) continue;
        value = choice.code;
        shown = panel_name(choice.panel_name);
    }
    rebuild_config_panel();
}

void forget_panel(Widget *, void *) {
    setup_config.panel = nullptr;
    setup_config.panel_table = nullptr;
}

void forget_main_menu(Widget *, void *) {
    setup_config.main_menu = nullptr;
}

void close_panel(Widget *, void *) {
    if (setup_config.panel != nullptr) ui_window_close(setup_config.panel);
}

void close_main_windows() {
    ui_window_close(setup_config.main_menu);
    close_panel(nullptr, nullptr);
}

// Ending as though the settings were kept would lose them without a word: on a failed write
// the menus stay, so that the user can mend the cause and save again, or leave with Abort.
void finish_save(Widget *, void *) {
    if (setup_last_save_ok()) {
        close_main_windows();
        return;
    }
    const char *path = setup_config.settings_path;
    const std::size_t length = std::strlen(path);
    const std::string shown =
        length > shown_path_max ? "..." + std::string(path + length - shown_path_max) : path;
    const std::string cause =
        profile_status_text(setup_last_save_status(), setup_config.settings_path);
    const std::string message = "The settings could not be saved to\n" + shown + "\n" +
                                cause.substr(0, shown_path_max) +
                                ".\n\nCheck that the file and its folder can be written,\n"
                                "then save again, or leave with Abort.";
    setup_error_box("Error", message.c_str());
}

struct MainMenuEntry {
    const char *label;
    SignalHandler handler;
    const char *help;
};

constexpr MainMenuEntry main_menu_entries[] = {
    {"Select Music Card", setup_music_menu, " Select Sound Card that will play Music"},
    {"Select Sound FX Card", setup_sound_fx_menu, " Select Sound Card that will play Sound FX"},
    {"Select Controller Type", setup_controller_type_menu,
     " Select Controller Type ( Mouse / Joystick / Keyboard )"},
    {"Controller Config", setup_controller_config_menu,
     " Configure Keyboard / Mouse / Joystick Layout"},
    {"Additional Features", setup_additional_features,
     " Configure Additional Features Video / Audio / Input"},
    {"Save Settings", setup_save_config, " Save Current Settings as Defaults"},
};

} // namespace

void setup_open_config_panel() {
    SetupConfig &c = setup_config;
    init_panel_names();
    c.panel = setup_new_colored_window(setup_pad("Current Configuration:", 44).c_str(),
                                       setup_panel_colors);
    ui_window_set_action(c.panel, 0, nullptr);
    ui_window_set_action(c.panel, 2, nullptr);
    setup_place(c.panel, {40, 2});
    c.panel_table = new_panel_table();
    ui_table_add(c.panel, c.panel_table);
    ui_signal_connect(c.panel, "closed", forget_panel, nullptr);
}

void setup_set_control_type(Widget *, void *name) {
    store_choice(std::span<const ControlType>(control_types), name, setup_config.control_type,
                 setup_config.control_name);
}

void setup_set_music_card(Widget *, void *name) {
    store_choice(setup_music_devices(), name, setup_config.music_card, setup_config.music_name);
}

void setup_set_sound_fx_card(Widget *, void *name) {
    store_choice(setup_sound_fx_devices(), name, setup_config.sound_fx_card,
                 setup_config.sound_fx_name);
}

void setup_main_menu(Widget *, void *) {
    SetupConfig &c = setup_config;
    Window *window = setup_new_window("Main Menu", main_menu_width);
    c.main_menu = window;
    setup_place(window, {39, 10});
    Table *table = ui_table_new(1);
    Button *save = nullptr;
    for (const MainMenuEntry &entry : main_menu_entries) {
        Button *button = ui_button_new(setup_pad(entry.label, main_menu_width).c_str());
        ui_signal_connect(button, "pressed", entry.handler, nullptr);
        ui_widget_set_help_text(button, entry.help);
        ui_table_add(table, button);
        if (entry.handler == setup_save_config) save = button;
    }
    ui_signal_connect(save, "pressed", finish_save, nullptr);
    KeyAction *accept = setup_new_accept_action(window);
    KeyAction *abort = setup_new_abort_action(window);
    ui_signal_connect(abort, "pressed", close_panel, nullptr);
    ui_desktop_set_status(main_menu_entries[0].help);
    if (c.first_run) ui_table_select(table, save);
    ui_table_add(window, table);
    setup_set_menu_actions(window, abort, accept);
    ui_signal_connect(window, "closed", forget_main_menu, nullptr);
    c.first_run = 0;
}
