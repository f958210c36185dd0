// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/screen_dump.h"
#include "tests/widgets/test_editing_helpers.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/button.h"
#include "widgets/checkbox.h"

namespace {

// Checks the size, look and toggling of check boxes. A box works on an int owned by the test
// through its address, so that variable must outlive the box, and writing or reading it is how the
// tests set and verify the state. The look cases place a box by hand and compare text and
// attributes; the input cases also count change signals; the last test sends real key events
// through a window.
struct LookCase {
    const char *name;
    int value;
    bool inverted;
    bool focused;
    const char *text;
    const char *attrs; // the fixture's container colours are light grey on black (07)
};

std::ostream &operator<<(std::ostream &out, const LookCase &c) {
    return out << c.name << " value " << c.value << (c.inverted ? " inverted" : "")
               << (c.focused ? " focused" : "");
}

class CheckBoxLook : public WidgetFixture, public ::testing::WithParamInterface<LookCase> {};

using CheckBoxes = WidgetFixture;

} // namespace

TEST_F(CheckBoxes, FullscreenIsFifteenCellsWide) {
    int value = 0;
    CheckBox *box = ui_checkbox_new("Fullscreen", &value);
    ui_widget_size_calc(box);
    // Three cells for the mark, one blank, ten for the label and one trailing blank make 15.
    EXPECT_EQ(box->w, 15u);
    EXPECT_EQ(box->h, 1u);
    ui_widget_destroy(box);
}

TEST_F(CheckBoxes, NoLabelIsTheEmptyLabel) {
    int value = 1;
    CheckBox *box = ui_checkbox_new(nullptr, &value);
    ui_widget_size_calc(box);
    // With no label characters, the mark and the two blanks remain: 3 + 1 + 1.
    EXPECT_EQ(box->w, 5u);
    ui_widget_destroy(box);
}

// Only the label takes the focus colours; the box keeps the container's background.
TEST_P(CheckBoxLook, BoxThenLabelWithOneTrailingBlank) {
    const LookCase &c = GetParam();
    int value = c.value;
    CheckBox *box = c.inverted ? ui_checkbox_new_inverted("Fullscreen", &value)
                               : ui_checkbox_new("Fullscreen", &value);
    ui_widget_size_calc(box);
    place_widget(box, 3, 2, box->w, 1);
    ui_widget_set_focus(box, c.focused ? 1 : 0);

    ui_widget_draw(box);

    // The box covers columns 3 to 17; the dump runs from 2 to 18 to show that the cells on both
    // sides stay blank.
    EXPECT_EQ(dump_screen_text(2, 2, 19, 3), std::string(" ") + c.text + " \n");
    EXPECT_EQ(dump_screen_attrs(3, 2, 18, 3), std::string(c.attrs) + "\n");
    ui_widget_destroy(box);
}

// Each attribute string has 15 cells: four for the mark and its blank, then eleven for the label
// and its trailing blank. Focus turns just those eleven from 07 to 70. The value -3 shows that a
// set box is any non-zero value, not only 1, and the inverted rows swap the two marks.
INSTANTIATE_TEST_SUITE_P(
    Marks, CheckBoxLook,
    ::testing::Values(
        LookCase{"on", 1, false, false, "(•) Fullscreen ", "0B0F0B0B0707070707070707070707"},
        LookCase{"off", 0, false, false, "( ) Fullscreen ", "0B0F0B0B0707070707070707070707"},
        LookCase{"any_non_zero_is_on", -3, false, false, "(•) Fullscreen ",
                 "0B0F0B0B0707070707070707070707"},
        LookCase{"inverted_off", 0, true, false, "(•) Fullscreen ",
                 "0B0F0B0B0707070707070707070707"},
        LookCase{"inverted_on", 1, true, false, "( ) Fullscreen ",
                 "0B0F0B0B0707070707070707070707"},
        LookCase{"focused", 1, false, true, "(•) Fullscreen ", "0B0F0B0B7070707070707070707070"}),
    [](const ::testing::TestParamInfo<LookCase> &info) { return std::string(info.param.name); });

TEST_F(CheckBoxes, WidenedByItsTablePadsTheLabel) {
    int value = 1;
    CheckBox *box = ui_checkbox_new("Haptic", &value);
    // Wider than the 12 cells the label needs, as when a table stretches its column.
    place_widget(box, 0, 4, 20, 1);
    ui_widget_set_focus(box, 1);

    ui_widget_draw(box);

    EXPECT_EQ(dump_screen_text(0, 4, 21, 5), "(•) Haptic           \n");
    std::string label_attrs;
    // The 20 cells less the four of the mark and its blank leave 16 highlighted; column 20,
    // outside the box, stays 07.
    for (int cell = 0; cell < 16; ++cell)
        label_attrs += "70";
    EXPECT_EQ(dump_screen_attrs(4, 4, 21, 5), label_attrs + "07\n");
    ui_widget_destroy(box);
}

namespace {

// One input with the variable before and after it; changes is the number of change signals
// expected.
struct InputCase {
    const char *name;
    bool by_mouse;
    KeyCode code;
    int before;
    int consumed; // key presses only
    int after;
    int changes;
};

std::ostream &operator<<(std::ostream &out, const InputCase &c) {
    return out << c.name;
}

class CheckBoxInput : public ::testing::TestWithParam<InputCase> {};

} // namespace

TEST_P(CheckBoxInput, EnterSpaceAndTheLeftButtonToggle) {
    const InputCase &c = GetParam();
    int value = c.before;
    CheckBox *box = ui_checkbox_new("Aspect Ratio", &value);
    // The log is shared between tests, so entries from an earlier case would spoil the count.
    change_log().clear();
    log_changes(box, "box");

    if (c.by_mouse)
        ui_widget_mouse_press(box, 0, 0, c.code);
    else
        EXPECT_EQ(ui_widget_key_press(box, c.code), c.consumed);

    EXPECT_EQ(value, c.after);
    EXPECT_EQ(change_log().size(), static_cast<size_t>(c.changes));
    ui_widget_destroy(box);
}

// A toggle stores 0 or 1 instead of flipping bits: a starting value of 2 becomes 0. Ignored input
// must leave both the value and the change log alone. For the mouse rows consumed is not compared.
INSTANTIATE_TEST_SUITE_P(
    Inputs, CheckBoxInput,
    ::testing::Values(InputCase{"enter_sets", false, Key::Enter, 0, 1, 1, 1},
                      InputCase{"space_clears", false, Key::Space, 1, 1, 0, 1},
                      InputCase{"any_non_zero_clears", false, Key::Enter, 2, 1, 0, 1},
                      InputCase{"letter", false, 'x', 0, 0, 0, 0},
                      InputCase{"tab", false, Key::Tab, 0, 0, 0, 0},
                      InputCase{"delete", false, Key::Delete, 1, 0, 1, 0},
                      InputCase{"left", true, Key::MouseLeft, 0, 0, 1, 1},
                      InputCase{"right", true, Key::MouseRight, 0, 0, 0, 0},
                      InputCase{"middle", true, Key::MouseMiddle, 1, 0, 1, 0}),
    [](const ::testing::TestParamInfo<InputCase> &info) { return std::string(info.param.name); });

TEST_F(CheckBoxes, InvertedLosesItsBulletOnEnter) {
    int value = 0;
    CheckBox *box = ui_checkbox_new_inverted("Joystick Menu", &value);
    place_widget(box, 0, 1, 18, 1);
    ui_widget_draw(box);
    // Inverted, so the value 0 shows the bullet; Enter stores 1 as for a plain box and the bullet
    // goes.
    EXPECT_EQ(dump_screen_text(0, 1, 3, 2), "(•)\n");

    EXPECT_EQ(ui_widget_key_press(box, Key::Enter), 1);
    ui_widget_draw(box);

    EXPECT_EQ(value, 1);
    EXPECT_EQ(dump_screen_text(0, 1, 3, 2), "( )\n");
    ui_widget_destroy(box);
}

namespace {

void count_press(Widget *, void *count) {
    ++*static_cast<int *>(count);
}

} // namespace

using CheckBoxWindow = WindowFixture;

TEST_F(CheckBoxWindow, SpaceTogglesACheckBoxButNotAButton) {
    int presses = 0;
    int fullscreen = 0;
    Window *window = ui_window_new("Options");
    Button *button = ui_button_new_with_handler("Save", count_press, &presses);
    CheckBox *box = ui_checkbox_new("Fullscreen", &fullscreen);
    ui_table_add_many(window, {button, box});

    // The button comes first in the window and holds the selection, so Space reaches it and must
    // change neither variable.
    events::key(SDL_SCANCODE_SPACE);
    run_pushed_events();
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(fullscreen, 0);

    // Down moves the selection to the check box before the second Space arrives.
    events::key(SDL_SCANCODE_DOWN);
    events::key(SDL_SCANCODE_SPACE);
    run_pushed_events();

    EXPECT_EQ(presses, 0);
    EXPECT_EQ(fullscreen, 1);
    EXPECT_TRUE(box->focused);
    // Reads from the position the window gave the box, 15 cells wide as its own size calculation
    // yields.
    EXPECT_EQ(dump_screen_text(box->x, box->y, box->x + 15, box->y + 1), "(•) Fullscreen \n");
}
