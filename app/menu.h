// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The small menu layer that every window of the utility is built from: named colour sets and
// placements, padded texts, the standard Accept and Abort actions, the error box, and the one
// builder of every menu.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "app/first_run.h"
#include "widgets/widget.h"

struct Window;
struct KeyAction;
struct Table;

// The seven colours of ui_window_new_colored, in its argument order.
struct WindowColors {
    int title_fg;
    int bg_focused;
    int bg_unfocused;
    int fg_focused;
    int fg_unfocused;
    int frame_fg;
    int separator_fg;
};

// Dark grey on light grey, never highlighted: the configuration panel.
inline constexpr WindowColors setup_panel_colors = {8, 7, 7, 8, 8, 8, 7};
// White on red: errors and missing devices.
inline constexpr WindowColors setup_error_colors = {15, 4, 4, 15, 15, 15, 15};
// Blue on light grey: the boxes that wait for a key or a button.
inline constexpr WindowColors setup_capture_colors = {1, 7, 7, 1, 1, 1, 1};

// A window centred horizontally on column, its top edge on row.
struct Placement {
    int column;
    int row;
};

void setup_place(Window *window, Placement placement);

// text followed by blanks up to width characters; a longer text stays whole.
std::string setup_pad(const char *text, std::size_t width);

Window *setup_new_window(const char *title, std::size_t title_width);
Window *setup_new_colored_window(const char *title, const WindowColors &colors);

// The handlers that every menu connects to its key actions; user data is the window.
void setup_feed_enter(Widget *widget, void *window);
void setup_close_window(Widget *widget, void *window);

// Accept (ENTER) feeds ENTER to the window, Abort (ESC) closes it; both get their help texts.
KeyAction *setup_new_accept_action(Window *window);
KeyAction *setup_new_abort_action(Window *window);
// Abort in the left slot, Accept in the right one.
void setup_set_menu_actions(Window *window, KeyAction *abort, KeyAction *accept);

// Keeps the main menu drawn as focused beneath a new window, once it exists.
void setup_keep_main_menu_focus();

// A message box with the message as its text, in the colours; ESC=Close in the centre slot.
Window *setup_message_box(const char *title, const char *message, const WindowColors &colors);
// A message box in the error colours at the default placement, closed by its one Abort action.
Window *setup_error_box(const char *title, const char *message);

// One entry of a menu. The entry text is shown padded and handed to the handler.
struct MenuEntry {
    const char *text;
    int value = 0;                   // compared with the current value for the preselection
    const char *help = nullptr;      // none: the menu's help prefix and the entry text
    SignalHandler handler = nullptr; // none: the menu's setter
    SignalHandler next = nullptr;    // run after the handler; none: the menu's next, if any
    const char *name = nullptr;      // handed to the handler; none: the entry text
};

// Every menu of the utility: a titled column of entries with Abort on the left and Accept on
// the right. What tells one menu from another is a field here, not a builder of its own.
struct Menu {
    const char *title = nullptr;
    std::size_t width = 0; // of the title and of every entry label
    Placement placement = {40, 12};
    std::span<const MenuEntry> entries;
    const int *current = nullptr; // none: the table's own start selects the first entry
    int default_value = 0;        // selected when no entry has the current value
    const char *help_prefix = nullptr;
    SignalHandler setter = nullptr;    // the handler of an entry that has none of its own
    SignalHandler next = nullptr;      // what follows an entry that names nothing to follow it
    SignalHandler on_abort = nullptr;  // run after Abort has closed the window
    bool stays_open = false;           // an entry leaves the window open beneath what it opens
    bool first_help_as_status = false; // the status line until the first drawing replaces it
    FirstRunStage stage = FirstRunStage::none; // where the first-run route passes the menu
};

Window *setup_open_menu(const Menu &menu);

// The entry that the menu selects as it opens: the one of the current value, else the one of
// the default value; none when the menu has no current value or neither is there.
const MenuEntry *setup_preselected_entry(const Menu &menu);

// Sets *value from the entry whose text equals text exactly; any other text changes nothing.
void setup_set_from_entries(std::span<const MenuEntry> entries, const void *text, int *value);
