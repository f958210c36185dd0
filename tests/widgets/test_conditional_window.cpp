// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <string>

#include <gtest/gtest.h>

#include "tests/support/screen_dump.h"
#include "tests/widgets/test_editing_helpers.h"

namespace {

// The audio part of an options window: rows that matter only while "System MIDI" is on, one
// of them only while the DLS synthesizer is off as well, and a row below them all.
class ConditionalWindow : public WindowFixture {
  protected:
    // Builds the window anew for each test after the base fixture has started. The widgets hold
    // the addresses of the int members, so a test can change a setting either by keys or by
    // assigning the member. The closing run draws the window once, which gives the rows the
    // positions that rows() reads.
    void SetUp() override {
        WindowFixture::SetUp();
        window = ui_window_new("Audio");
        system_box = ui_checkbox_new("System MIDI", &system_midi);
        dls_box = ui_checkbox_new("DLS Synthesizer", &dls_synth);
        port = ui_int_entry_field_new(&port_value, 3);
        haptic_box = ui_checkbox_new("Haptic", &haptic);
        Table *device_row =
            ui_table_new_row({ui_label_new("Device: "), ui_int_entry_field_new(&device, 3)});
        Table *port_row = ui_table_new_row({ui_label_new("Port: "), port});
        ui_table_add_many(window, {system_box, ui_conditional_new(&system_midi, 1, device_row),
                                   ui_conditional_new(&system_midi, 1, dls_box),
                                   ui_conditional_new(&system_midi, 1,
                                                      ui_conditional_new(&dls_synth, 0, port_row)),
                                   haptic_box});
        run_pushed_events();
    }

    // The content rows from the first check box down.
    std::string rows(int count) const {
        // Starts at the first check box, so the frame and title do not matter; each row is cut to
        // 20 cells, which is why the expected lines are padded.
        return dump_screen_text(window->x, system_box->y, window->x + 20, system_box->y + count);
    }

    int system_midi = 0;
    // Starts on, so turning on System MIDI alone still leaves the port row hidden.
    int dls_synth = 1;
    int device = 0;
    int port_value = 7;
    int haptic = 1;
    Window *window = nullptr;
    CheckBox *system_box = nullptr;
    CheckBox *dls_box = nullptr;
    EntryField *port = nullptr;
    CheckBox *haptic_box = nullptr;
};

} // namespace

TEST_F(ConditionalWindow, RowsFollowTheCheckBoxAtTheNextRedraw) {
    EXPECT_EQ(rows(2), screen_lines({"( ) System MIDI     ", "(•) Haptic          "}));
    // Kept to compare against, so the test does not depend on the height of the frame.
    const unsigned int closed_height = window->window_h;

    events::key(SDL_SCANCODE_SPACE);
    run_pushed_events();
    EXPECT_EQ(rows(4), screen_lines({"(•) System MIDI     ", "Device: 0           ",
                                     "(•) DLS Synthesizer ", "(•) Haptic          "}));
    // Two rows appear, Device and DLS Synthesizer; the port row stays hidden while dls_synth is 1.
    EXPECT_EQ(window->window_h, closed_height + 2);

    // The first Down stops at the device field and the second at the DLS box, where Space clears
    // dls_synth and so reveals the port row.
    events::key(SDL_SCANCODE_DOWN);
    events::key(SDL_SCANCODE_DOWN);
    events::key(SDL_SCANCODE_SPACE);
    run_pushed_events();
    EXPECT_TRUE(dls_box->focused);
    EXPECT_EQ(rows(5),
              screen_lines({"(•) System MIDI     ", "Device: 0           ", "( ) DLS Synthesizer ",
                            "Port: 7             ", "(•) Haptic          "}));

    // Back past the device field to the first box; clearing it hides all three dependent rows at
    // once.
    events::key(SDL_SCANCODE_UP);
    events::key(SDL_SCANCODE_UP);
    events::key(SDL_SCANCODE_SPACE);
    run_pushed_events();
    EXPECT_EQ(rows(2), screen_lines({"( ) System MIDI     ", "(•) Haptic          "}));
    EXPECT_EQ(window->window_h, closed_height);
}

TEST_F(ConditionalWindow, HiddenRowsCannotBeSelected) {
    // With the dependent rows hidden, one Down goes straight from the first box to the last.
    events::key(SDL_SCANCODE_DOWN);
    run_pushed_events();
    EXPECT_TRUE(haptic_box->focused);
    events::key(SDL_SCANCODE_UP);
    run_pushed_events();
    EXPECT_TRUE(system_box->focused);

    // A row that hides while selected hands the selection on at the next redraw.
    system_midi = 1;
    dls_synth = 0;
    // With every row shown, the three steps are the device field, the DLS box and the port field.
    events::key(SDL_SCANCODE_DOWN);
    events::key(SDL_SCANCODE_DOWN);
    events::key(SDL_SCANCODE_DOWN);
    run_pushed_events();
    ASSERT_TRUE(port->focused);
    // Changed behind the window's back, with no key pushed, so the redraw alone has to move the
    // selection.
    dls_synth = 1;
    run_pushed_events();

    EXPECT_TRUE(haptic_box->focused);
    EXPECT_FALSE(port->focused);
}

TEST_F(ConditionalWindow, RowInsideTwoWrappersWorksOnceBothHold) {
    system_midi = 1;
    dls_synth = 0;
    // Draws the newly shown row first, since the click below takes its cell from port->x and
    // port->y.
    run_pushed_events();
    events::mouse_click_cell(port->x, port->y);
    type_text("12");
    events::key(SDL_SCANCODE_RETURN);
    run_pushed_events();

    // The typed 12 replaces the starting 7 instead of being added to it.
    EXPECT_EQ(port_value, 12);
    EXPECT_TRUE(port->focused);
}
