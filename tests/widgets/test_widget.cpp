// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <string>

#include <gtest/gtest.h>

#include "tests/widgets/widget_fixture.h"
#include "widgets/label.h"
#include "widgets/spacer.h"
#include "widgets/widget.h"

TEST(Widget, InitFillsTheCommonPart) {
    Probe *probe = new Probe;
    probe->enabled = 0;
    probe->align = UI_ALIGN_RIGHT;
    probe->focused = 1;
    probe->x = 5;
    probe->w = 9;
    ui_widget_init(probe, &probe_class);

    EXPECT_EQ(probe->widget_class, &probe_class);
    ASSERT_NE(probe->signals, nullptr);
    EXPECT_EQ(probe->signals->refcount, 1);
    EXPECT_TRUE(probe->signals->connections.empty());
    EXPECT_EQ(probe->enabled, 1);
    EXPECT_EQ(probe->align, UI_ALIGN_LEFT);
    EXPECT_EQ(probe->focused, 0);
    EXPECT_EQ(probe->x, 0);
    EXPECT_EQ(probe->w, 0u);
    EXPECT_EQ(probe->parent, nullptr);
    EXPECT_EQ(probe->help_text, nullptr);
    EXPECT_EQ(probe->help_text_owned, 0);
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

TEST(Widget, SelectableAnswersOfTheSharedOperations) {
    Spacer *spacer = ui_spacer_new(1, 1);
    EXPECT_EQ(ui_selectable_always(spacer), 1);
    EXPECT_EQ(ui_selectable_never(spacer), 0);
    EXPECT_EQ(ui_widget_selectable(spacer), 0);
    ui_widget_destroy(spacer);
}
