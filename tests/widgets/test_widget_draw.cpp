// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/screen_dump.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/button.h"
#include "widgets/label.h"

using WidgetDraw = WidgetFixture;

TEST_F(WidgetDraw, DrawerColoursAreUndoneForTheNextSibling) {
    Label *label = ui_label_new("Hi");
    ui_label_set_fg(label, Color::Yellow);
    ui_label_set_bg(label, Color::Red);
    place_widget(label, 7, 3, 2, 1);
    scr_set_fg(Color::White);
    scr_set_bg(Color::Blue, 0);

    ui_widget_draw(label);

    EXPECT_EQ(dump_screen_text(7, 3, 9, 4), "Hi\n");
    // Each cell dumps as two hex digits, background before foreground: red is 4 and yellow is E,
    // so the two letters give 4E4E. The end column and row of the dumped area are exclusive, so 7
    // to 9 covers two cells.
    EXPECT_EQ(dump_screen_attrs(7, 3, 9, 4), "4E4E\n");
    SavedColors colors;
    scr_save_colors(&colors);
    EXPECT_EQ(colors.foreground, Color::White);
    EXPECT_EQ(colors.background, Color::Blue);
    ui_widget_destroy(label);
}

namespace {

// A top window at columns 10..29, rows 5..7: the focused button "Alpha" on row 5, the button
// "Beta" on row 6 and a label on row 7.
struct StatusCase {
    const char *name;
    int column, row;       // pointer cell
    const char *beta_help; // none: Beta has no help text
    const char *status;    // after one drawing that started from "stale"
    const char *alpha_attrs, *beta_attrs;
};

std::ostream &operator<<(std::ostream &out, const StatusCase &c) {
    return out << c.name << " pointer (" << c.column << ", " << c.row << ")";
}

class WidgetStatusLine : public WidgetFixture, public ::testing::WithParamInterface<StatusCase> {};

// Builds the dump expected of one row in a single colour: the pair once for each cell, then the
// newline that ends a dumped row, so "1F" and 3 give 1F1F1F and a newline.
std::string attrs(const char *pair, int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += pair;
    return out + "\n";
}

} // namespace

TEST_P(WidgetStatusLine, FollowsThePointerOverTheTopWindowElseTheFocus) {
    const StatusCase &c = GetParam();
    Window *window = stand_in_window();
    Button *alpha = ui_button_new("Alpha");
    Button *beta = ui_button_new("Beta");
    ui_widget_set_help_text(alpha, " Help Alpha");
    if (c.beta_help) ui_widget_set_help_text(beta, c.beta_help);
    ui_table_add_many(window, {alpha, beta, ui_label_new("plain")});
    place_widget(window, 10, 5, 20, 3);
    ui_widget_layout(window);
    events::mouse_move_to_cell(c.column, c.row);
    // The old text tells a drawing that writes no status from one that writes an empty status: the
    // label case keeps "stale", while the button without help text turns it into an empty string.
    ui_desktop_set_status("stale");
    scr_set_fg(Color::White);
    scr_set_bg(Color::Blue, 0);

    ui_widget_draw(window);

    EXPECT_TRUE(alpha->focused);
    EXPECT_STREQ(ui_desktop_status(), c.status);
    // Both buttons fill the window's 20 columns, 10 to 29. Alpha shows 70 with or without the
    // pointer over it; Beta shows 3F under the pointer and otherwise 1F, the white on blue set
    // before drawing.
    EXPECT_EQ(dump_screen_attrs(10, 5, 30, 6), attrs(c.alpha_attrs, 20));
    EXPECT_EQ(dump_screen_attrs(10, 6, 30, 7), attrs(c.beta_attrs, 20));
}

INSTANTIATE_TEST_SUITE_P(
    PointerPlaces, WidgetStatusLine,
    ::testing::Values(
        StatusCase{"outside the window", 60, 20, " Help Beta", " Help Alpha", "70", "1F"},
        StatusCase{"over the focused button", 12, 5, " Help Beta", " Help Alpha", "70", "1F"},
        StatusCase{"over the other button", 29, 6, " Help Beta", " Help Beta", "70", "3F"},
        StatusCase{"over a label in the window", 10, 7, " Help Beta", "stale", "70", "1F"},
        StatusCase{"over a button without help text", 15, 6, nullptr, "", "70", "3F"}),
    [](const ::testing::TestParamInfo<StatusCase> &info) {
        // GoogleTest does not accept spaces in a parameter name, so "outside the window" becomes
        // outside_the_window.
        std::string name;
        for (const char *p = info.param.name; *p; ++p)
            name += *p == ' ' ? '_' : *p;
        return name;
    });

TEST_F(WidgetDraw, WidgetOfALowerWindowClearsTheStatus) {
    Window *lower = stand_in_window();
    Button *button = ui_button_new("Lower");
    ui_widget_set_help_text(button, " Lower help");
    ui_table_add(lower, button);
    place_widget(lower, 0, 2, 10, 1);
    ui_widget_layout(lower);
    // This second window goes on top. The pointer at (3, 2) is within the lower button's cells,
    // columns 0 to 9 of row 2, and still must not count as hovering.
    stand_in_window();
    events::mouse_move_to_cell(3, 2);
    ui_desktop_set_status("stale");

    ui_widget_draw(lower);

    EXPECT_FALSE(ui_widget_hovered(button));
    EXPECT_STREQ(ui_desktop_status(), "");
}

TEST_F(WidgetDraw, FirstDrawingGivesAWidgetItsOwnEmptyHelpText) {
    Window *window = stand_in_window();
    Button *button = ui_button_new("OK");
    ui_table_add(window, button);
    place_widget(window, 0, 2, 10, 1);
    ui_widget_layout(window);

    ui_widget_draw(window);

    EXPECT_EQ(button->help_text_owned, 1);
    EXPECT_STREQ(button->help_text, "");
}

TEST_F(WidgetDraw, HoveredNeedsTheWidgetInTheTopWindowUnderThePointer) {
    Probe *loose = probe_new();
    place_widget(loose, 0, 0, 80, 25);
    events::mouse_move_to_cell(40, 12);
    EXPECT_EQ(ui_widget_hovered(loose), 0); // no top window

    Window *window = stand_in_window();
    Probe *inside = probe_new();
    ui_table_add(window, inside);
    // The probe covers columns 39 and 40, so the pointer at 40 hits its last cell and at 41 is
    // just past it.
    place_widget(inside, 39, 12, 2, 1);
    EXPECT_EQ(ui_widget_hovered(inside), 1);
    EXPECT_EQ(ui_widget_hovered(loose), 0); // not in the top window
    events::mouse_move_to_cell(41, 12);
    EXPECT_EQ(ui_widget_hovered(inside), 0);
    // This probe was never added to a table, so no parent destroys it.
    ui_widget_destroy(loose);
}
