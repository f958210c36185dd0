// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/screen_dump.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/button.h"

namespace {

// Checks how buttons react to input, measure their labels and draw the focus. The handlers leave
// their trace in a counter passed as user data or in the shared press_log, which the tests then
// compare. Most tests drive a free-standing button through the generic widget calls and destroy it
// themselves; the drawing test places one in a window.
void count_press(Widget *, void *user_data) {
    ++*static_cast<int *>(user_data);
}

// Shared by both log handlers, so a test must clear it before it presses anything.
std::vector<std::string> press_log;

void log_first(Widget *, void *) {
    press_log.push_back("first");
}

void log_second(Widget *, void *) {
    press_log.push_back("second");
}

// One input and its expected result; code holds a key or a mouse button, and by_mouse chooses the
// call that receives it.
struct PressCase {
    const char *name;
    bool by_mouse;
    KeyCode code;
    int consumed; // key presses only
    int presses;
};

std::ostream &operator<<(std::ostream &out, const PressCase &c) {
    return out << c.name;
}

class ButtonPress : public ::testing::TestWithParam<PressCase> {};

} // namespace

TEST_P(ButtonPress, EnterAndTheLeftButtonEmitPressed) {
    const PressCase &c = GetParam();
    int presses = 0;
    // The handler gets the address of presses, so the counter must outlive the button.
    Button *button = ui_button_new_with_handler("Save Settings", count_press, &presses);

    if (c.by_mouse)
        ui_widget_mouse_press(button, 0, 0, c.code);
    else
        EXPECT_EQ(ui_widget_key_press(button, c.code), c.consumed);

    EXPECT_EQ(presses, c.presses);
    ui_widget_destroy(button);
}

// Enter is consumed and counts one press, while Space returns 0 and counts none. The mouse rows
// carry 0 in consumed only as a filler, since that branch does not compare it.
INSTANTIATE_TEST_SUITE_P(Inputs, ButtonPress,
                         ::testing::Values(PressCase{"enter", false, Key::Enter, 1, 1},
                                           PressCase{"space", false, Key::Space, 0, 0},
                                           PressCase{"escape", false, Key::Escape, 0, 0},
                                           PressCase{"left", true, Key::MouseLeft, 0, 1},
                                           PressCase{"right", true, Key::MouseRight, 0, 0},
                                           PressCase{"middle", true, Key::MouseMiddle, 0, 0}),
                         [](const ::testing::TestParamInfo<PressCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(Button, BothPressedHandlersRunInConnectionOrder) {
    press_log.clear();
    Button *button = ui_button_new_with_handler("OK", log_first, nullptr);
    ui_signal_connect(button, "pressed", log_second, nullptr);

    ui_widget_key_press(button, Key::Enter);

    EXPECT_EQ(press_log, (std::vector<std::string>{"first", "second"}));
    ui_widget_destroy(button);
}

TEST(Button, SizeIsTheLabelLengthInCharacters) {
    // Eight bytes but six characters, as two letters take two bytes each. The literal is split
    // because the following e is a hex digit and would otherwise extend the \x9f escape.
    Button *button = ui_button_new("Gr\xc3\xb6\xc3\x9f"
                                   "e ");
    ui_widget_size_calc(button);
    EXPECT_EQ(button->w, 6u);
    EXPECT_EQ(button->h, 1u);

    ui_button_set_label(button, "Abort");
    ui_widget_size_calc(button);
    EXPECT_EQ(button->w, 5u);
    EXPECT_TRUE(ui_widget_selectable(button));
    ui_widget_destroy(button);
}

TEST(Button, NoneLabelIsTheEmptyLabel) {
    Button *button = ui_button_new(nullptr);
    ui_widget_size_calc(button);
    EXPECT_STREQ(button->label, "");
    EXPECT_EQ(button->w, 0u);

    ui_button_set_label(button, "OK");
    // Starts from a real label, so the check shows that null clears the old text.
    ui_button_set_label(button, nullptr);
    ui_widget_size_calc(button);

    EXPECT_STREQ(button->label, "");
    EXPECT_EQ(button->w, 0u);
    ui_widget_destroy(button);
}

using ButtonDraw = WidgetFixture;

TEST_F(ButtonDraw, FocusedButtonHighlightsItsWholeWidth) {
    Window *window = stand_in_window();
    Button *button = ui_button_new("Sound");
    ui_table_add(window, button);
    ui_table_select(window, button);
    place_widget(window, 4, 3, 9, 1);
    ui_widget_layout(window);
    // Puts the pointer far from the button, so only the focus can account for the highlight.
    events::mouse_move_to_cell(70, 20);
    scr_set_fg(Color::White);
    scr_set_bg(Color::Blue, 0);

    ui_widget_draw(window);

    EXPECT_EQ(button->w, 9u);
    // Columns 3 to 13 take in one cell on either side of the button at 4 to 12. Its five letters
    // are padded with four blanks, and the nine 70 attributes lie between two 07 cells.
    EXPECT_EQ(dump_screen_text(3, 3, 14, 4), " Sound     \n");
    EXPECT_EQ(dump_screen_attrs(3, 3, 14, 4), "07707070707070707070"
                                              "07\n");
}
