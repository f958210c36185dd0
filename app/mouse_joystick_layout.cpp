// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "app/mouse_joystick_layout.h"

#include "app/button_inputs.h"
#include "app/config.h"
#include "app/layouts.h"
#include "widgets/toolkit.h"

namespace {

// Builds the mouse and joystick windows from the same steps: open the table, add one row per
// control, then finish with the window's accept handler. The inputs receive addresses inside
// setup_config, so they work on the shared settings and not on a copy. Accepting runs a range
// check whose result becomes the accepted flag, and a failed check opens an error box. The
// joystick window needs a fill-in first, because its check reads joystick_save_buttons while its
// inputs are bound to joystick_buttons.
constexpr std::size_t title_width = 33;
constexpr std::size_t mouse_label_width = 17;
// The longest joystick label has 18 characters with its indent, so 19 leaves one blank after it;
// setup_pad would not cut a longer one.
constexpr std::size_t joystick_label_width = 19;
// The game supports three mouse buttons and four joystick buttons.
constexpr int last_mouse_button = 2;
constexpr int last_joystick_button = 3;

// The second row edits FireSp and the third ChangeSp.
constexpr LayoutRow mouse_rows[SETUP_BUTTON_COUNT] = {
    {" Fire", "Fire main weapons"},
    {" Change Weapon", "Change to next available special weapon"},
    {" Mega Bomb", "Launch a Mega Bomb"},
};

constexpr LayoutRow joystick_rows[SETUP_BUTTON_COUNT] = {
    {"    Fire", "Fire main weapons"},
    {"    Change Special", "Change to the next available special weapon"},
    {"    Mega", "Fires a Mega Bomb"},
};

Window *open_layout_window(const char *title, Placement placement) {
    Window *window = setup_new_window(title, title_width);
    setup_place(window, placement);
    ui_table_add(window, ui_spacer_new(0, 1));
    ui_table_set_columns(window, 2);
    return window;
}

// Call it after the last add_row: the spacer is appended to the same table and has to end up below
// the rows.
void finish_layout_window(Window *window, SignalHandler accept) {
    ui_table_add(window, ui_spacer_new(0, 1));
    setup_set_layout_actions(window, accept);
}

// There is no lower bound, so an unbound -1 passes: with last = 2, the buttons 0, 2 and -1 give
// false, while a single 3 gives true.
bool any_beyond(const int (&buttons)[SETUP_BUTTON_COUNT], int last) {
    for (int button : buttons)
        if (button > last) return true;
    return false;
}

// A failed check also withdraws an earlier acceptance, so that Save leaves the keys alone.
int check_buttons(const char *fault) {
    if (fault == nullptr) return 1;
    setup_error_box("Error", fault);
    return 0;
}

// A row of either window, its label padded to the window's width.
void add_row(Window *window, const LayoutRow &row, std::size_t label_width, CaptureInput *input,
             SignalHandler on_set) {
    setup_add_capture_row(window, ui_label_new(setup_pad(row.label, label_width).c_str()), input,
                          row.help, on_set);
}

void clear_duplicate_buttons(Widget *, void *binding) {
    auto *own = static_cast<int *>(binding);
    // The new button is read through own, so it must already be stored when this handler runs; the
    // pointer also tells the edited element from the others.
    setup_clear_other_bindings(setup_config.mouse_buttons, own, *own, -1);
}

} // namespace

const char *setup_mouse_buttons_fault() {
    if (!any_beyond(setup_config.mouse_buttons, last_mouse_button)) return nullptr;
    return "Only LEFT BUTTON, RIGHT BUTTON and MID BUTTON are supported!\n"
           "Please reconfigure mouse buttons before save!";
}

const char *setup_joystick_buttons_fault() {
    if (!any_beyond(setup_config.joystick_save_buttons, last_joystick_button)) return nullptr;
    return "Only BUTTON 1, BUTTON 2, BUTTON 3 and BUTTON 4 are supported!\n"
           "Please reconfigure joystick/gamepad buttons before save!";
}

void setup_mouse_accept(Widget *, void *) {
    setup_config.mouse_accepted = check_buttons(setup_mouse_buttons_fault());
}

void setup_joystick_accept(Widget *, void *) {
    setup_config.joystick_accepted = check_buttons(setup_joystick_buttons_fault());
}

// Zero counts as not captured, so a nonzero entry stays as it is, even -1. A shown 2 is saved as
// 2, a negative value as -1, and a shown 0 leaves the 0 in place.
void setup_joystick_fill_in() {
    SetupConfig &c = setup_config;
    for (int i = 0; i < SETUP_BUTTON_COUNT; ++i)
        if (c.joystick_save_buttons[i] == 0)
            c.joystick_save_buttons[i] = c.joystick_buttons[i] < 0 ? -1 : c.joystick_buttons[i];
}

void setup_mouse_layout_menu(Widget *, void *) {
    Window *window = open_layout_window("Mouse Configuration", {40, 5});
    for (int i = 0; i < SETUP_BUTTON_COUNT; ++i)
        add_row(window, mouse_rows[i], mouse_label_width,
                setup_mouse_input_new(&setup_config.mouse_buttons[i]), clear_duplicate_buttons);
    finish_layout_window(window, setup_mouse_accept);
}

void setup_joystick_layout_menu(Widget *, void *) {
    SetupConfig &c = setup_config;
    // Needed before the check can run: with button 5 shown and 0 saved, the check would see only
    // the 0 and pass; after the fill-in it sees 5, which is above 3, and refuses.
    setup_joystick_fill_in();
    Window *window = open_layout_window("Joystick/Gamepad Config", {39, 7});
    // The capture clears joystick duplicates itself, so the input has no "set" handler.
    for (int i = 0; i < SETUP_BUTTON_COUNT; ++i)
        add_row(window, joystick_rows[i], joystick_label_width,
                setup_joystick_input_new(&c.joystick_buttons[i]), nullptr);
    finish_layout_window(window, setup_joystick_accept);
}
