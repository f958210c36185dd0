// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <string>

#include <gtest/gtest.h>

#include "tests/widgets/test_window_helpers.h"

using MessageBox = WindowFixture;

namespace {

// Works only on a window built by ui_message_box or its coloured variant, since the cast is
// unchecked and relies on the message being the third cell.
Label *message_label(Window *window) {
    // The header cell, the window's own rule, then the message.
    return static_cast<Label *>(window->cells[2]);
}

} // namespace

TEST_F(MessageBox, TwoCharacterTextCentresTheOnlyActionBetweenTheBorders) {
    // Without a title there is no title bar, so the message row follows directly below the top
    // border.
    Window *window = ui_message_box(nullptr, "%s", "OK");
    ui_desktop_draw();

    EXPECT_EQ(window->actions[0], nullptr);
    EXPECT_EQ(window->actions[2], nullptr);
    // This one is an ASSERT because the action is dereferenced below.
    ASSERT_NE(window->actions[1], nullptr);
    // The action decides the width here: " ESC=Close " takes 11 cells and the borders 2, giving
    // 13. The content loses another blank on each side, which leaves 9 cells for a message of 2.
    EXPECT_EQ(window->window_w, 13u);
    EXPECT_EQ(window->w, 9u);
    EXPECT_EQ(window->actions[1]->x, window->window_x + 1);
    EXPECT_EQ(dump_screen_text(34, 10, 47, 15), screen_lines({
                                                    "┌───────────┐",
                                                    "│ OK        │",
                                                    "├───────────┤",
                                                    "│ ESC=Close │",
                                                    "└───────────┘",
                                                }));
}

TEST_F(MessageBox, EscapeClosesItAndEnterDoesNothing) {
    Window *below = ui_window_new("Menu");
    ui_message_box("Error", "Joystick %d has only %d buttons.", 1, 2);
    ui_desktop_draw();

    // The right slot, which holds "Select" in an ordinary window, is empty in a message box, so
    // ENTER is refused and does not reach the menu below either.
    EXPECT_EQ(ui_window_key_press(ui_desktop_top_window(), Key::Enter), 0);
    EXPECT_EQ(ui_desktop_window_count(), 2);
    EXPECT_EQ(ui_window_key_press(ui_desktop_top_window(), Key::Escape), 1);
    EXPECT_EQ(ui_desktop_top_window(), below);
}

TEST_F(MessageBox, TextIsFormattedAndCutAfter255Characters) {
    const std::string long_text(300, 'x');
    Window *window = ui_message_box("Long", "%s", long_text.c_str());
    // The cut is made silently: of 300 characters the first 255 remain and the box still opens.
    EXPECT_STREQ(message_label(window)->text, long_text.substr(0, 255).c_str());

    // The text is formatted before it is split, so the line feed in the format gives two lines.
    // The port is printed in hex without a prefix, 0x220 becoming "220".
    window = ui_message_box("Lines", "Port %X\nIRQ %d", 0x220, 7);
    EXPECT_EQ(message_label(window)->line_count, 2u);
    EXPECT_STREQ(message_label(window)->lines[0], "Port 220");
    EXPECT_STREQ(message_label(window)->lines[1], "IRQ 7");
}

TEST_F(MessageBox, ColouredBoxTakesItsArgumentsAfterTheColours) {
    // Seven colours stand between the format and its arguments. They must all be given, or the
    // first values meant for the format would be taken as colours.
    Window *window =
        ui_message_box_colored("Warning", "Button %d of %s", Color::White, Color::Red, Color::Red,
                               Color::White, Color::White, Color::White, Color::White, 3, "pad");
    // A fixed place at column 0 and row 2 makes the cell numbers below independent of how the box
    // would be centred.
    ui_window_set_position(window, UI_ALIGN_LEFT, 0, 0, 2);
    ui_desktop_draw();

    EXPECT_EQ(window->colored, 1);
    EXPECT_STREQ(message_label(window)->text, "Button 3 of pad");
    // Frame, then the label's first cell on row 5 (title bar, underline, content).
    EXPECT_EQ(dump_screen_attrs(0, 2, 1, 3), "4F\n");
    EXPECT_EQ(dump_screen_text(2, 5, 17, 6), "Button 3 of pad\n");
    EXPECT_EQ(dump_screen_attrs(2, 5, 3, 6), "4F\n");
    // Row 3 is the title bar. Its background is 7 and not the red 4 of the frame and content, so
    // it takes colours of its own.
    EXPECT_EQ(dump_screen_attrs(1, 3, 2, 4), "7F\n");
}
