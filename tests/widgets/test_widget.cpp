// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <string>

#include <gtest/gtest.h>

#include "tests/widgets/widget_fixture.h"
#include "widgets/label.h"
#include "widgets/spacer.h"
#include "widgets/table.h"
#include "widgets/button.h"
#include "widgets/widget.h"

// A record that held another widget's state starts afresh: unfocused (focusing it tells the
// widget once) and with a signal table of its own that emissions reach.
TEST(Widget, InitStartsARecordAfreshWhateverItHeld) {
    Probe *probe = new Probe;
    probe->focused = 1;
    ui_widget_init(probe, &probe_class);

    ui_widget_set_focus(probe, 1);
    EXPECT_EQ(probe->focus_changes, 1);
    int emitted = 0;
    ui_signal_connect(
        probe, "changed", [](Widget *, void *count) { ++*static_cast<int *>(count); }, &emitted);
    ui_signal_emit(probe, "changed");
    EXPECT_EQ(emitted, 1);
    ui_widget_destroy(probe);
}

TEST(Widget, EmptySlotsGiveTheirDefaults) {
    // A Label has neither key_press, mouse_press, layout nor focus_change.
    Label *label = ui_label_new("text");
    label->x = 3;

    EXPECT_EQ(ui_widget_key_press(label, Key::Enter), 0);
    EXPECT_EQ(ui_widget_selectable(label), 0);
    ui_widget_mouse_press(label, 3, 0, Key::MouseLeft);
    ui_widget_layout(label);
    ui_widget_set_focus(label, 1);

    EXPECT_EQ(label->x, 3);
    EXPECT_EQ(label->focused, 1);
    ui_widget_destroy(label);
}

TEST(Widget, SetFocusTellsTheClassOnlyOnAChange) {
    Probe *probe = probe_new();

    ui_widget_set_focus(probe, 0);
    EXPECT_EQ(probe->focus_changes, 0);
    ui_widget_set_focus(probe, 1);
    ui_widget_set_focus(probe, 1);
    EXPECT_EQ(probe->focused, 1);
    EXPECT_EQ(probe->focus_changes, 1);
    ui_widget_set_focus(probe, 0);
    EXPECT_EQ(probe->focus_changes, 2);
    ui_widget_set_focus(nullptr, 1);
    ui_widget_destroy(probe);
}

TEST(Widget, HelpTextIsAnOwnCopyReplacedBySetter) {
    Probe *probe = probe_new();
    std::string text = " Press ESC to Abort";

    ui_widget_set_help_text(probe, text.c_str());
    text = "changed";
    EXPECT_STREQ(probe->help_text, " Press ESC to Abort");
    EXPECT_EQ(probe->help_text_owned, 1);
    ui_widget_set_help_text(probe, probe->help_text);
    EXPECT_STREQ(probe->help_text, " Press ESC to Abort");
    ui_widget_set_help_text(probe, "second");
    EXPECT_STREQ(probe->help_text, "second");
    ui_widget_destroy(probe);
}

TEST(Widget, ContainsFollowsTheParentChain) {
    Table *outer = ui_table_new(1);
    Table *inner = ui_table_new(1);
    Probe *leaf = probe_new();
    Probe *stranger = probe_new();
    ui_table_add(inner, leaf);
    ui_table_add(outer, inner);

    EXPECT_EQ(ui_widget_contains(leaf, leaf), 1);
    EXPECT_EQ(ui_widget_contains(outer, leaf), 1);
    EXPECT_EQ(ui_widget_contains(inner, leaf), 1);
    EXPECT_EQ(ui_widget_contains(leaf, outer), 0);
    EXPECT_EQ(ui_widget_contains(outer, stranger), 0);
    EXPECT_EQ(ui_widget_contains(outer, nullptr), 0);
    EXPECT_EQ(ui_widget_contains(nullptr, leaf), 0);
    ui_widget_destroy(outer);
    ui_widget_destroy(stranger);
}

// The shared answers as a user meets them: Tab passes over a label and a spacer, which are
// never selectable, and stops at the button, which always is, in either direction.
TEST(Widget, TabPassesOverTheKindsThatAreNeverSelectable) {
    Table *table = ui_table_new(1);
    ui_table_add_many(table, {ui_button_new("First"), ui_label_new("text"), ui_spacer_new(1, 1),
                              ui_button_new("Last")});
    const int first = 1;
    ui_table_set_selection(table, 0, first);
    ASSERT_EQ(ui_widget_key_press(table, Key::Tab), 1);
    EXPECT_EQ(table->sel_row, first + 3);
    SDL_SetModState(KMOD_SHIFT);
    EXPECT_EQ(ui_widget_key_press(table, Key::Tab), 1);
    SDL_SetModState(KMOD_NONE);
    EXPECT_EQ(table->sel_row, first);
    ui_widget_destroy(table);
}
