// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/screen_dump.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/checkbox.h"
#include "widgets/conditional.h"
#include "widgets/spacer.h"

namespace {

// Checks the wrapper that shows its child only while an int variable equals a given value. Probes
// stand in for children: they record keys, clicks and focus, and counted probes add to this
// counter when destroyed, so the tests can tell who frees what. The wrapper reads the variable
// through its address, so tests change it between calls and the variable must outlive the wrapper.
// Tests that compare the counter reset it first.
int probes_destroyed = 0;

// A probe that counts its destruction.
const WidgetClass counted_probe_class = [] {
    WidgetClass widget_class = probe_class;
    // Only destroy is replaced in the copy, so the probe behaves as usual otherwise; the lambda
    // captures nothing and so converts to a plain function pointer.
    widget_class.destroy = [](Widget *) { ++probes_destroyed; };
    return widget_class;
}();

Probe *counted_probe(unsigned int w = 5, unsigned int h = 2, int can_select = 1) {
    Probe *probe = probe_new('#', w, h, can_select);
    // The class object has static storage, so the pointer stays valid for the life of any probe.
    probe->widget_class = &counted_probe_class;
    return probe;
}

// The variable and the value it is tested against, then the size and selectability the wrapper
// should report.
struct ShowCase {
    int variable;
    int value;
    int child_selectable;
    unsigned int w, h;
    int selectable;
};

std::ostream &operator<<(std::ostream &out, const ShowCase &c) {
    return out << "variable " << c.variable << " value " << c.value << " child selectable "
               << c.child_selectable;
}

class ConditionalShow : public ::testing::TestWithParam<ShowCase> {};

using Conditional = WidgetFixture;

} // namespace

TEST_P(ConditionalShow, ShownWrapperHasItsChildsSizeAndSelectability) {
    const ShowCase &c = GetParam();
    int variable = c.variable;
    ConditionalWidget *wrapper =
        ui_conditional_new(&variable, c.value, counted_probe(5, 2, c.child_selectable));
    EXPECT_EQ(wrapper->child->parent, wrapper);

    ui_widget_size_calc(wrapper);

    EXPECT_EQ(wrapper->w, c.w);
    EXPECT_EQ(wrapper->h, c.h);
    EXPECT_EQ(ui_widget_selectable(wrapper), c.selectable);
    ui_widget_destroy(wrapper);
}

// The test is for equality, not truth: variable 2 with value 1 hides the child and gives size 0 by
// 0, while 0 with 0 and -1 with -1 show it at 5 by 2. A shown child that cannot be selected makes
// the wrapper unselectable too.
INSTANTIATE_TEST_SUITE_P(Variables, ConditionalShow,
                         ::testing::Values(ShowCase{1, 1, 1, 5, 2, 1}, ShowCase{1, 1, 0, 5, 2, 0},
                                           ShowCase{0, 1, 1, 0, 0, 0}, ShowCase{2, 1, 1, 0, 0, 0},
                                           ShowCase{0, 0, 1, 5, 2, 1},
                                           ShowCase{-1, -1, 1, 5, 2, 1}));

TEST_F(Conditional, TestsTheVariableAnewInEveryOperation) {
    int variable = 1;
    Probe *probe = counted_probe(3, 1);
    probe->consumes = 'k';
    ConditionalWidget *wrapper = ui_conditional_new(&variable, 1, probe);
    ui_widget_size_calc(wrapper);
    place_widget(wrapper, 4, 6, 20, 3);

    ui_widget_layout(wrapper);
    EXPECT_EQ(probe->x, 4);
    EXPECT_EQ(probe->y, 6);
    // Not stretched to the cell the wrapper was given.
    EXPECT_EQ(probe->w, 3u);
    EXPECT_EQ(probe->h, 1u);
    ui_widget_draw(wrapper);
    EXPECT_EQ(dump_screen_text(3, 6, 8, 7), " ### \n");
    EXPECT_EQ(ui_widget_key_press(wrapper, 'k'), 1);
    ui_widget_mouse_press(wrapper, 5, 6, Key::MouseRight);
    EXPECT_EQ(probe->clicks, 1);
    EXPECT_EQ(probe->last_button, Key::MouseRight);
    ui_widget_set_focus(wrapper, 1);
    EXPECT_EQ(probe->focused, 1);
    // Clears the focus while the child is still shown, so that the later focus call on the hidden
    // wrapper has something to prove.
    ui_widget_set_focus(wrapper, 0);

    variable = 0;
    // Removes the ### drawn earlier, which the search for '#' would otherwise find.
    scr_clear();
    place_widget(wrapper, 10, 8, 20, 3);
    ui_widget_layout(wrapper);
    ui_widget_draw(wrapper);
    EXPECT_EQ(ui_widget_key_press(wrapper, 'k'), 0);
    ui_widget_mouse_press(wrapper, 5, 6, Key::MouseLeft);
    ui_widget_set_focus(wrapper, 1);

    // Still the old column: the layout at 10, 8 did not reach the hidden child. The counters below
    // likewise keep their values from the shown phase.
    EXPECT_EQ(probe->x, 4);
    EXPECT_EQ(dump_screen_text().find('#'), std::string::npos);
    EXPECT_EQ(probe->keys_seen, 1);
    EXPECT_EQ(probe->clicks, 1);
    EXPECT_EQ(probe->focused, 0);
    ui_widget_destroy(wrapper);
}

TEST(ConditionalNesting, TwoWrappersShowTheirChildOnlyWhileBothHold) {
    struct Case {
        int outer, inner;
        unsigned int w;
        int selectable;
    };
    // The outer wrapper wants 1 and the inner one 0, so only the pair 1, 0 gives the probe's width
    // of 5; in the other pairs either wrapper alone brings it to 0.
    for (const Case &c : {Case{1, 0, 5, 1}, Case{1, 1, 0, 0}, Case{0, 0, 0, 0}, Case{0, 1, 0, 0}}) {
        SCOPED_TRACE(::testing::Message() << "outer " << c.outer << " inner " << c.inner);
        int system_midi = c.outer, dls_synth = c.inner;
        ConditionalWidget *inner = ui_conditional_new(&dls_synth, 0, counted_probe());
        ConditionalWidget *outer = ui_conditional_new(&system_midi, 1, inner);
        EXPECT_EQ(inner->parent, outer);

        ui_widget_size_calc(outer);

        EXPECT_EQ(outer->w, c.w);
        EXPECT_EQ(ui_widget_selectable(outer), c.selectable);
        ui_widget_destroy(outer);
    }
}

TEST(ConditionalLifetime, DestroyingAHiddenWrapperDestroysItsChild) {
    int variable = 0;
    probes_destroyed = 0;
    ConditionalWidget *inner = ui_conditional_new(&variable, 1, counted_probe());
    // The outer wrapper owns the inner one and that owns the probe, so one call frees the chain
    // even though both are hidden.
    ui_widget_destroy(ui_conditional_new(&variable, 1, inner));
    EXPECT_EQ(probes_destroyed, 1);
}

TEST(ConditionalLifetime, WidgetOrSpacerKeepsOrReplacesTheWidget) {
    probes_destroyed = 0;
    Probe *kept = counted_probe();
    EXPECT_EQ(ui_widget_or_spacer(1, kept), kept);
    EXPECT_EQ(probes_destroyed, 0);

    // A zero condition destroys the widget passed in and returns a spacer, so the caller must use
    // the result and drop the old pointer.
    Widget *spacer = ui_widget_or_spacer(0, counted_probe());

    EXPECT_EQ(probes_destroyed, 1);
    ASSERT_EQ(spacer->widget_class, &ui_spacer_class);
    ui_widget_size_calc(spacer);
    EXPECT_EQ(spacer->w, 0u);
    EXPECT_EQ(spacer->h, 0u);
    ui_widget_destroy(spacer);
    ui_widget_destroy(kept);
}

// A check box that hides its own row keeps no focus behind the wrapper, so it is not drawn
// highlighted next to the real selection when the row comes back.
TEST_F(Conditional, HiddenChildStillLosesTheFocus) {
    int variable = 1;
    CheckBox *box = ui_checkbox_new("Self", &variable);
    ConditionalWidget *wrapper = ui_conditional_new(&variable, 1, box);
    ui_widget_set_focus(wrapper, 1);
    ASSERT_EQ(box->focused, 1);

    // Enter clears the variable that also controls the wrapper, so the box hides itself while it
    // has the focus.
    ui_widget_key_press(wrapper, Key::Enter);
    ASSERT_EQ(variable, 0);
    ui_widget_set_focus(wrapper, 0);

    EXPECT_EQ(box->focused, 0);
    variable = 1;
    ui_widget_size_calc(wrapper);
    place_widget(wrapper, 0, 0, wrapper->w, 1);
    ui_widget_layout(wrapper);
    ui_widget_draw(wrapper);
    // Column 4 is the first label cell, which would be 70 if the focus had stayed.
    EXPECT_EQ(dump_screen_attrs(4, 0, 5, 1), "07\n");
    ui_widget_destroy(wrapper);
}
