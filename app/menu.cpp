// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "app/menu.h"

#include <cstring>
#include <string>

#include "app/config.h"
#include "widgets/toolkit.h"

void setup_place(Window *window, Placement placement) {
    ui_window_set_position(window, 1, 0, placement.column, placement.row);
}

// Text already as long as width comes back whole. The length is counted in bytes, so "None" padded
// to 8 gains four blanks.
std::string setup_pad(const char *text, std::size_t width) {
    std::string padded = text;
    if (padded.size() < width) padded.append(width - padded.size(), ' ');
    return padded;
}

Window *setup_new_window(const char *title, std::size_t title_width) {
    return ui_window_new(setup_pad(title, title_width).c_str());
}

Window *setup_new_colored_window(const char *title, const WindowColors &c) {
    return ui_window_new_colored(title, c.title_fg, c.bg_focused, c.bg_unfocused, c.fg_focused,
                                 c.fg_unfocused, c.frame_fg, c.separator_fg);
}

void setup_feed_enter(Widget *, void *window) {
    ui_widget_key_press(static_cast<Window *>(window), Key::Enter);
}

void setup_close_window(Widget *, void *window) {
    ui_window_close(static_cast<Window *>(window));
}

// Accept neither stores a choice nor closes the window; it passes ENTER to the window, and the
// handlers of the entry pressed there do both.
KeyAction *setup_new_accept_action(Window *window) {
    KeyAction *accept = ui_key_action_new(Key::Enter, "Accept");
    ui_signal_connect(accept, "pressed", setup_feed_enter, window);
    ui_widget_set_help_text(accept, " Press ENTER to Accept");
    return accept;
}

// Closing is connected first. Callers add their own handlers to the returned action, and these
// come after it.
KeyAction *setup_new_abort_action(Window *window) {
    KeyAction *abort = ui_key_action_new(Key::Escape, "Abort");
    ui_signal_connect(abort, "pressed", setup_close_window, window);
    ui_widget_set_help_text(abort, " Press ESC to Abort");
    return abort;
}

void setup_set_menu_actions(Window *window, KeyAction *abort, KeyAction *accept) {
    ui_window_set_action(window, ActionSlot::left, abort);
    ui_window_set_action(window, ActionSlot::right, accept);
}

// A main menu that is just being opened is not affected: its pointer is stored only after
// setup_open_menu returns, and cleared when it closes.
void setup_keep_main_menu_focus() {
    if (setup_config.main_menu != nullptr) ui_widget_set_focus(setup_config.main_menu, 1);
}

Window *setup_message_box(const char *title, const char *message, const WindowColors &c) {
    // The message goes in as an argument of "%s", so a percent sign in it, as a file path may
    // hold, is shown and not read as a format.
    return ui_message_box_colored(title, "%s", c.title_fg, c.bg_focused, c.bg_unfocused,
                                  c.fg_focused, c.fg_unfocused, c.frame_fg, c.separator_fg,
                                  message);
}

Window *setup_error_box(const char *title, const char *message) {
    Window *box = setup_message_box(title, message, setup_error_colors);
    ui_window_set_action(box, ActionSlot::centre, setup_new_abort_action(box));
    return box;
}

namespace {

// An entry's own help text wins; otherwise the text is built from the menu's prefix and the
// entry's label. A null prefix counts as empty, because a std::string must not be built from null.
std::string entry_help(const Menu &menu, const MenuEntry &entry) {
    if (entry.help) return entry.help;
    return std::string(menu.help_prefix ? menu.help_prefix : "") + entry.text;
}

Button *menu_entry(const Menu &menu, const MenuEntry &entry, Window *window) {
    Button *button = ui_button_new(setup_pad(entry.text, menu.width).c_str());
    // The handlers get the entry's name, which outlives the window in the static tables.
    void *name = const_cast<char *>(entry.name ? entry.name : entry.text);
    // The order of connection matters: first the choice is stored or the entry's own handler runs,
    // then the next window opens, then this one closes. setup_open_menu may add the route's next
    // stage after these.
    ui_signal_connect(button, "pressed", entry.handler ? entry.handler : menu.setter, name);
    if (SignalHandler next = entry.next ? entry.next : menu.next)
        ui_signal_connect(button, "pressed", next, nullptr);
    if (!menu.stays_open) ui_signal_connect(button, "pressed", setup_close_window, window);
    ui_widget_set_help_text(button, entry_help(menu, entry).c_str());
    return button;
}

} // namespace

Window *setup_open_menu(const Menu &menu) {
    Window *window = setup_new_window(menu.title, menu.width);
    setup_place(window, menu.placement);
    Table *table = ui_table_new(1);
    KeyAction *accept = setup_new_accept_action(window);
    KeyAction *abort = setup_new_abort_action(window);
    if (menu.on_abort) ui_signal_connect(abort, "pressed", menu.on_abort, nullptr);
    // Abort and every entry that opens nothing lead on along the route, once the window has
    // closed.
    const FirstRunStep *step = setup_first_run_step(menu.stage);
    // Null has two meanings here: no step at all, or the last stage of the route. The end of this
    // function tells them apart by step.
    const SignalHandler lead_on = step ? setup_first_run_leads_to(*step) : nullptr;
    const MenuEntry *preselected_entry = setup_preselected_entry(menu);
    Widget *preselected = nullptr;
    for (const MenuEntry &entry : menu.entries) {
        Button *button = menu_entry(menu, entry, window);
        ui_table_add(table, button);
        // Compared by address, so just one button matches even when several entries share a value.
        if (&entry == preselected_entry) preselected = button;
        // An entry with a next window already leads somewhere; connecting the route as well would
        // open two windows for one press.
        if (lead_on && !entry.next && !menu.next)
            ui_signal_connect(button, "pressed", lead_on, nullptr);
        // The route's selection overrides the one from the current value. On a first run this puts
        // the main menu on "Save Settings", so ENTER saves at once.
        if (step && step->selects && entry.handler == step->selects) preselected = button;
    }
    if (menu.first_help_as_status && !menu.entries.empty())
        ui_desktop_set_status(entry_help(menu, menu.entries.front()).c_str());
    if (preselected) ui_table_select(table, preselected);
    if (lead_on) ui_signal_connect(abort, "pressed", lead_on, nullptr);
    // Added last, so Abort closes the window, runs on_abort, opens the next stage and only then
    // stores the default choice.
    if (step && step->abort_choice)
        ui_signal_connect(abort, "pressed", menu.setter, const_cast<char *>(step->abort_choice));
    setup_keep_main_menu_focus();
    ui_table_add(window, table);
    setup_set_menu_actions(window, abort, accept);
    // Opening the last stage clears the flag, after step has served its purpose above. Menus
    // opened later find no step, so a music card chosen from the main menu no longer leads on to
    // the sound FX menu.
    if (step && !lead_on) setup_end_first_run();
    return window;
}

// The current value wins wherever it stands; the first entry with the default value is used only
// if no entry matches. With entries 1, 3, 5, default 3 and current 7, the entry for 3 is returned.
// Null means that nothing is preselected.
const MenuEntry *setup_preselected_entry(const Menu &menu) {
    if (!menu.current) return nullptr;
    const MenuEntry *fallback = nullptr;
    for (const MenuEntry &entry : menu.entries) {
        if (entry.value == *menu.current) return &entry;
        if (entry.value == menu.default_value && !fallback) fallback = &entry;
    }
    return fallback;
}

// Matches the visible label, not the entry's name, so text must be a label handed on unpadded. An
// unknown label leaves value as it was; if labels repeat, the last one decides.
void setup_set_from_entries(std::span<const MenuEntry> entries, const void *text, int *value) {
    for (const MenuEntry &entry : entries)
        if (std::strcmp(entry.text, static_cast<const char *>(text)) == 0) *value = entry.value;
}
