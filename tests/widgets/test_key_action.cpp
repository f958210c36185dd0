// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/widgets/test_window_helpers.h"

// Checks key actions, the "ESC=Close" items in a window's bottom line, from their size to their
// effect. Two tables of cases drive the width and key matching tests, where an action stands alone
// and the test destroys it. The later tests cover mouse buttons and drawing, then actions placed
// in a window's slots, where the window owns them and destroys an old one when a slot is refilled.
// Presses are counted through an int whose address is handed to the action, so that int must
// outlive the last press.
struct ActionWidth {
    KeyCode key;
    const char *label;
    unsigned int w;
};

// Google Test finds this operator through the type and uses it to name the failing case; without
// it the report would show raw bytes.
std::ostream &operator<<(std::ostream &out, const ActionWidth &c) {
    return out << c.key << "=" << c.label;
}

class KeyActionWidth : public ::testing::TestWithParam<ActionWidth> {};

TEST_P(KeyActionWidth, NameAndLabelWithTheirBlanksAndEqualsSign) {
    KeyAction *action = ui_key_action_new(GetParam().key, GetParam().label);
    ui_widget_size_calc(action);

    EXPECT_EQ(action->w, GetParam().w);
    EXPECT_EQ(action->h, 1u);
    ui_widget_destroy(action);
}

// The width is name, equals sign and label plus a blank on each side: "ESC=Close" is 3 + 1 + 5 + 2
// = 11. Labels count in characters, so "Übernehmen" adds 10 although it takes 11 bytes in UTF-8.
INSTANTIATE_TEST_SUITE_P(Actions, KeyActionWidth,
                         ::testing::Values(ActionWidth{Key::Escape, "Close", 11},
                                           ActionWidth{Key::Enter, "Select", 14},
                                           ActionWidth{Key::F10, "Accept", 12},
                                           ActionWidth{Key::Backspace, "Übernehmen", 19}));

// The value of takes serves twice: as the expected return value of the key press and as the
// expected number of "pressed" signals, so a key that is refused must not fire the handler.
struct ActionKey {
    KeyCode action;
    KeyCode pressed;
    int takes;
};

std::ostream &operator<<(std::ostream &out, const ActionKey &c) {
    return out << "action " << c.action << " pressed by " << c.pressed;
}

class KeyActionMatch : public ::testing::TestWithParam<ActionKey> {};

TEST_P(KeyActionMatch, LettersMatchInEitherCaseAndNothingElseFolds) {
    int presses = 0;
    KeyAction *action = counting_action(GetParam().action, "Label", &presses);

    EXPECT_EQ(ui_widget_key_press(action, GetParam().pressed), GetParam().takes);
    EXPECT_EQ(presses, GetParam().takes);
    ui_widget_destroy(action);
}

// Upper and lower case letters differ by 32, and the last three cases are pairs with that same
// distance that are not letters. '@' lies just before 'A' and '[' just after 'Z', so they also
// catch a letter range that is one too wide.
INSTANTIATE_TEST_SUITE_P(Keys, KeyActionMatch,
                         ::testing::Values(ActionKey{'a', 'a', 1}, ActionKey{'a', 'A', 1},
                                           ActionKey{'A', 'a', 1}, ActionKey{'a', 'b', 0},
                                           ActionKey{Key::F1, Key::F1, 1},
                                           ActionKey{Key::F1, Key::F1 + 32, 0},
                                           ActionKey{'[', '{', 0}, ActionKey{'@', '`', 0}));

using KeyActionClick = WindowFixture;

TEST_F(KeyActionClick, LeftButtonPressesOnceOtherButtonsDoNothing) {
    int presses = 0;
    KeyAction *action = counting_action(Key::F10, "Accept", &presses);

    ui_widget_mouse_press(action, 0, 0, Key::MouseRight);
    ui_widget_mouse_press(action, 0, 0, Key::MouseMiddle);
    // This is checked before the left click, as a total of 1 at the end could also come from one
    // of the other buttons.
    EXPECT_EQ(presses, 0);
    ui_widget_mouse_press(action, 0, 0, Key::MouseLeft);
    EXPECT_EQ(presses, 1);
    ui_widget_destroy(action);
}

TEST_F(KeyActionClick, LetterActionIsNamedAfterTheKeyOnItsScancode) {
    KeyAction *action = ui_key_action_new('a', "Add");
    // The size must be known before placing, because the next line passes action->w on as the
    // width to draw.
    ui_widget_size_calc(action);
    place_widget(action, 0, 0, action->w, 1);
    ui_widget_draw(action);

    // The action was made with a small 'a' but shows the capital A. The 7 cells are the two
    // blanks, the name, the equals sign and the three letters of the label.
    EXPECT_EQ(dump_screen_text(0, 0, 7, 1), " A=Add \n");
    ui_widget_destroy(action);
}

using KeyActionDraw = WindowFixture;

TEST_F(KeyActionDraw, GreenNameCyanEqualsWhiteLabelAndCyanWhenHovered) {
    Window *window = ui_window_new(nullptr);
    ui_window_set_position(window, UI_ALIGN_LEFT, 0, 0, 2);
    ui_desktop_draw();
    // Top border on row 2, the line on row 3, ESC=Close at columns 1..11 of row 4.
    ASSERT_EQ(dump_screen_text(1, 4, 12, 5), " ESC=Close \n");
    EXPECT_EQ(dump_screen_attrs(1, 4, 12, 5), "1F1A1A1A1B1F1F1F1F1F1F\n");

    // Moving the pointer alone does not repaint; the hover colours appear with the next drawing.
    // Column 4 of row 4 lies inside the action.
    point_at(4, 4);
    ui_desktop_draw();
    // The background turns from blue (1) to cyan (3) over the whole width and the name turns
    // white, while the equals sign keeps its light cyan (B).
    EXPECT_EQ(dump_screen_attrs(1, 4, 12, 5), "3F3F3F3F3B3F3F3F3F3F3F\n");
}

using ReadyActions = WindowFixture;

TEST_F(ReadyActions, CloseAndAbortCloseTheirWindow) {
    Window *window = ui_window_new("One");
    KeyAction *abort = ui_window_abort_action(window);
    EXPECT_STREQ(abort->label, "Abort");
    EXPECT_EQ(abort->key, Key::Escape);
    // The abort action is already tied to the window when it is made, but it answers ESC only once
    // it is in a slot. Here it takes the place of the default "Close" in slot 0.
    ui_window_set_action(window, 0, abort);

    EXPECT_EQ(ui_window_key_press(window, Key::Escape), 1);
    EXPECT_EQ(ui_desktop_window_count(), 0);

    window = ui_window_new("Two");
    KeyAction *close = static_cast<KeyAction *>(window->actions[0]);
    EXPECT_STREQ(close->label, "Close");
    // This press goes straight to the action and not through the window's key handling, so the
    // closing must come from the action's own handler.
    ui_widget_key_press(close, Key::Escape);
    EXPECT_EQ(ui_desktop_window_count(), 0);
}

namespace {

// Returning 0 lets the key travel on to the rest of the window, so the listener counts calls
// without changing what happens.
int refuse_and_count(Window *, KeyCode, void *count) {
    ++*static_cast<int *>(count);
    return 0;
}

} // namespace

TEST_F(ReadyActions, SelectHandsEnterStraightToTheContent) {
    Window *window = ui_window_new("Menu");
    Probe *probe = probe_new();
    ui_table_add(window, probe);
    int listener_calls = 0;
    ui_window_set_key_listener(window, refuse_and_count, &listener_calls);
    // The first drawing gives the focus to the probe, which must have it to receive the key.
    ui_desktop_draw();
    KeyAction *select = static_cast<KeyAction *>(window->actions[2]);
    EXPECT_STREQ(select->label, "Select");

    EXPECT_EQ(ui_widget_key_press(select, Key::Enter), 1);
    EXPECT_EQ(probe->keys_seen, 1);
    // Since the listener refuses every key, the probe would also see one that came through the
    // window. Only this zero shows that Select goes around the listener.
    EXPECT_EQ(listener_calls, 0);
}

TEST_F(ReadyActions, ReplacingASlotDestroysTheOldActionAndAdoptsTheNew) {
    Window *window = ui_window_new("Menu");
    int presses = 0;
    KeyAction *accept = counting_action(Key::F10, "Accept", &presses);
    ui_window_set_action(window, 2, accept);

    EXPECT_EQ(window->actions[2], accept);
    EXPECT_EQ(accept->parent, window);
    // Nothing takes ENTER any more, which shows that the default "Select" left the slot and was
    // not kept beside the new action.
    EXPECT_EQ(ui_window_key_press(window, Key::Enter), 0);
    EXPECT_EQ(ui_window_key_press(window, Key::F10), 1);
    EXPECT_EQ(presses, 1);
}
