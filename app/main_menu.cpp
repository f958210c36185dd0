// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "app/main_menu.h"

#include <cstring>
#include <span>
#include <string>

#include "app/additional_features.h"
#include "app/choices.h"
#include "app/config.h"
#include "app/controller_menus.h"
#include "app/menu.h"
#include "app/music_menus.h"
#include "app/sound_fx_menus.h"
#include "widgets/toolkit.h"

namespace {

constexpr std::size_t panel_name_width = 28;
// The longest tail of a path that the error box shows, so that it fits on the screen.
constexpr std::size_t shown_path_max = 72;

std::string panel_name(const char *name) {
    return setup_pad(name ? name : "None", panel_name_width);
}

// The panel name of the choice that a value read from SETUP.INI names. The file holds a chosen
// zero as 0, so a stored SETUP_CHOSEN_ZERO names nothing.
template <typename Kind> const char *stored_name(std::span<const Kind> choices, int stored) {
    if (stored == SETUP_CHOSEN_ZERO) return nullptr;
    const Kind *choice = setup_find_choice(choices, stored == 0 ? SETUP_CHOSEN_ZERO : stored);
    return choice ? choice->panel_name : nullptr;
}

void init_panel_names() {
    SetupConfig &c = setup_config;
    c.control_name = panel_name(stored_name(setup_control_types(), c.stored_control_type));
    c.music_name = panel_name(stored_name(setup_music_devices(), c.stored_music_card));
    c.sound_fx_name = panel_name(stored_name(setup_sound_fx_devices(), c.stored_sound_fx_card));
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

// The new table takes the old one's cell, and the old one goes with its labels, so that the
// window holds one table however many choices are made.
void rebuild_config_panel() {
    SetupConfig &c = setup_config;
    if (c.panel == nullptr) return;
    Table *table = new_panel_table();
    if (!ui_table_replace(c.panel, c.panel_table, table)) ui_table_add(c.panel, table);
    c.panel_table = table;
}

// Stores the code and the panel name of the choice whose name matches whole; an unknown name
// changes neither. The panel is rebuilt either way.
template <typename Kind>
void store_choice(std::span<const Kind> choices, const void *name, int &value, std::string &shown) {
    for (const Kind &choice : choices) {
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

// The path as the boxes show it: its tail, so that it fits on the screen.
std::string shown_path() {
    const char *path = setup_config.settings_path;
    const std::size_t length = std::strlen(path);
    return length > shown_path_max ? "..." + std::string(path + length - shown_path_max) : path;
}

std::string shown_cause(const ProfileStatus &status) {
    return profile_status_text(status, setup_config.settings_path).substr(0, shown_path_max);
}

// Ending as though the settings were kept would lose them without a word: on a failed write
// the menus stay, so that the user can mend the cause and save again, or leave with Abort.
void finish_save(Widget *, void *) {
    if (setup_last_save_ok()) {
        close_main_windows();
        return;
    }
    // After a failed write into the file itself, whether its old bytes are back.
    const std::string undo =
        profile_undo_text(setup_last_save_status(), setup_config.settings_path);
    const std::string message = "The settings could not be saved to\n" + shown_path() + "\n" +
                                setup_last_save_cause().substr(0, shown_path_max) + "." +
                                (undo.empty() ? "" : "\n" + undo) +
                                "\n\nCheck that the file and its folder can be written,\n"
                                "then save again, or leave with Abort.";
    setup_error_box("Error", message.c_str());
}

void save_and_finish() {
    setup_save_config(nullptr, nullptr);
    // The file now holds what the windows show: later saves need not ask.
    if (setup_last_save_ok()) setup_config.load_failure = {};
    finish_save(nullptr, nullptr);
}

void overwrite(Widget *, void *) {
    save_and_finish();
}

// The file that could not be read may still hold the player's settings: a save replaces them
// only once the user has said so.
void ask_before_overwrite() {
    const std::string message = "The settings could not be read from\n" + shown_path() +
                                "\nwhen Kyvane Setup started.\n\n"
                                "Saving replaces them with the settings shown.";
    Window *box = setup_message_box("Warning", message.c_str(), setup_error_colors);
    KeyAction *save = ui_key_action_new(Key::Enter, "Overwrite");
    // The box closes last: a failed save opens its error box above it first.
    ui_signal_connect(save, "pressed", overwrite, nullptr);
    ui_signal_connect(save, "pressed", setup_close_window, box);
    ui_widget_set_help_text(save, " Press ENTER to Overwrite");
    ui_window_set_action(box, ActionSlot::centre, nullptr);
    setup_set_menu_actions(box, setup_new_abort_action(box), save);
}

constexpr MenuEntry main_menu_entries[] = {
    {.text = "Select Music Card",
     .help = " Select Sound Card that will play Music",
     .handler = setup_music_menu},
    {.text = "Select Sound FX Card",
     .help = " Select Sound Card that will play Sound FX",
     .handler = setup_sound_fx_menu},
    {.text = "Select Controller Type",
     .help = " Select Controller Type ( Mouse / Joystick / Keyboard )",
     .handler = setup_controller_type_menu},
    {.text = "Controller Config",
     .help = " Configure Keyboard / Mouse / Joystick Layout",
     .handler = setup_controller_config_menu},
    {.text = "Additional Features",
     .help = " Configure Additional Features Video / Audio / Input",
     .handler = setup_additional_features},
    {.text = "Save Settings",
     .help = " Save Current Settings as Defaults",
     .handler = setup_save_settings},
};

// No entry closes the main menu: each opens its window on top, and the main menu is on top
// again when that window closes.
constexpr Menu main_menu = {
    .title = "Main Menu",
    .width = 27,
    .placement = {39, 10},
    .entries = main_menu_entries,
    .on_abort = close_panel,
    .stays_open = true,
    .first_help_as_status = true,
    .stage = FirstRunStage::main_menu,
};

} // namespace

void setup_open_config_panel() {
    SetupConfig &c = setup_config;
    init_panel_names();
    c.panel = setup_new_colored_window(setup_pad("Current Configuration:", 44).c_str(),
                                       setup_panel_colors);
    ui_window_set_action(c.panel, ActionSlot::left, nullptr);
    ui_window_set_action(c.panel, ActionSlot::right, nullptr);
    setup_place(c.panel, {40, 2});
    c.panel_table = new_panel_table();
    ui_table_add(c.panel, c.panel_table);
    ui_signal_connect(c.panel, "closed", forget_panel, nullptr);
}

void setup_set_control_type(Widget *, void *name) {
    store_choice(setup_control_types(), name, setup_config.control_type, setup_config.control_name);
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
    c.main_menu = setup_open_menu(main_menu);
    ui_signal_connect(c.main_menu, "closed", forget_main_menu, nullptr);
}

void setup_save_settings(Widget *, void *) {
    if (setup_config.load_failure.ok())
        save_and_finish();
    else
        ask_before_overwrite();
}

void setup_report_load_failure() {
    const ProfileStatus &failure = setup_config.load_failure;
    if (failure.ok()) return;
    const std::string message = "The settings could not be read from\n" + shown_path() + "\n" +
                                shown_cause(failure) + ".\n\nThe values shown are the defaults.";
    setup_error_box("Error", message.c_str());
}
