// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "app/keyboard_layout.h"

#include "app/config.h"
#include "app/key_input.h"
#include "app/layouts.h"
#include "widgets/toolkit.h"

namespace {

// Labels are padded to this width and never cut, so a longer label would widen its row.
constexpr std::size_t label_width = 19;
// The first four bindings form the Movement group and the rest the Action group, so a change in
// the order of the bindings must keep this split.
constexpr int movement_rows = 4;

// In the order of the bindings. The second and third action rows edit FireSp and ChangeSp,
// whatever their labels say; the help texts are the game's own.
constexpr LayoutRow key_rows[SETUP_KEY_COUNT] = {
    {" Up", "Move ship forward"},
    {" Down", "Move ship backwards"},
    {" Left", "Move ship to the left"},
    {" Right", "Move ship to the right"},
    {" Fire", "Fire main weapons"},
    {" Change Special", "Fire special weapons the you pickup/buy"},
    {" Mega Bomb", "Change to next available special weapon"},
};

// Runs on an input's "set" signal, when the new key is already stored: binding points at it, and
// its value is what the others are compared with. If Fire takes 'w' while Up holds it, Up becomes
// 0 and shows "(none)". A pointer from outside key_codes is ignored.
void clear_duplicate_keys(Widget *, void *binding) {
    std::span<KeyCode> codes = setup_config.key_codes;
    auto *own = static_cast<KeyCode *>(binding);
    if (own < codes.data() || own >= codes.data() + codes.size()) return;
    setup_clear_other_bindings(codes, own, *own, 0);
}

// Rows first up to but not including end. The index picks both the label and the binding, so
// key_rows and key_codes must stay in step.
void add_group(Window *window, const char *caption, int height, int first, int end) {
    ui_table_add(window, ui_separator_new_framed(caption, 6, height, Color::LightBlue));
    for (int i = first; i < end; ++i)
        setup_add_capture_row(
            window, ui_label_new_indented(setup_pad(key_rows[i].label, label_width).c_str()),
            setup_key_input_new(&setup_config.key_codes[i]), key_rows[i].help,
            clear_duplicate_keys);
}

} // namespace

// The result 0 means no key, either for a code out of range or for an empty table entry; scan code
// 17 gives 'w'.
KeyCode setup_key_for_scan_code(int scan_code) {
    if (scan_code < 0 || scan_code >= SETUP_SCAN_CODES) return 0;
    return setup_scan_code_keys[scan_code];
}

// Converts once per run. A second pass would replace keys bound since then with those from the
// stored scan codes.
void setup_load_key_codes() {
    SetupConfig &c = setup_config;
    if (c.key_codes_loaded) return;
    c.key_codes_loaded = 1;
    for (int i = 0; i < SETUP_KEY_COUNT; ++i)
        c.key_codes[i] = setup_key_for_scan_code(c.stored_scan_codes[i]);
}

// A KeyCode that no scan code gives (Num Lock) keeps the scan code of the last accept.
void setup_keyboard_accept(Widget *, void *) {
    SetupConfig &c = setup_config;
    c.keyboard_accepted = 1;
    for (int i = 0; i < SETUP_KEY_COUNT; ++i) {
        // The lowest matching scan code wins, so Shift is saved as 42 and not 54, and '-' as 12
        // and not 74. An unbound key, 0, matches entry 0 at once and is saved as 0.
        for (int scan_code = 0; scan_code < SETUP_SCAN_CODES; ++scan_code) {
            if (setup_scan_code_keys[scan_code] != c.key_codes[i]) continue;
            c.save_scan_codes[i] = scan_code;
            break;
        }
    }
}

void setup_keyboard_layout_menu(Widget *, void *) {
    setup_load_key_codes();
    Window *window = setup_new_window("Keyboard Configuration", 33);
    setup_place(window, {39, 3});
    ui_table_add(window, UI_CELL_EMPTY);
    ui_table_set_columns(window, 2);
    ui_table_set_column_widths(window, {4, 3});
    add_group(window, " Movement ", 6, 0, movement_rows);
    ui_table_add(window, ui_spacer_new(0, 2));
    add_group(window, " Action ", 5, movement_rows, SETUP_KEY_COUNT);
    ui_table_add(window, ui_spacer_new(0, 1));
    setup_set_layout_actions(window, setup_keyboard_accept);
}
