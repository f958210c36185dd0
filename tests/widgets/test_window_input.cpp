// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "tests/widgets/test_window_helpers.h"

namespace {

// What the two listeners below were given, in order of arrival. Both return `answer`: 0 declines
// the input and lets the routing go on, 1 takes it and ends the routing there.
struct Seen {
    std::vector<KeyCode> keys;
    std::vector<KeyCode> buttons;
    int answer = 0;
};

// The user pointer has to be a Seen that outlives the listener's use; the tests keep it on the
// stack and pass its address on registering.
int record_key(Window *, KeyCode key, void *seen) {
    static_cast<Seen *>(seen)->keys.push_back(key);
    return static_cast<Seen *>(seen)->answer;
}

int record_button(Window *, int, int, KeyCode button, void *seen) {
    static_cast<Seen *>(seen)->buttons.push_back(button);
    return static_cast<Seen *>(seen)->answer;
}

// A window of one selectable probe, 30 by 2, placed at the top left: frame (0, 0) to (33, 7),
// title bar row 1, probe at columns 2..31 of rows 3 and 4, the line above the actions on
// row 5, ESC=Close at columns 1..11 and ENTER=Select at 19..32 of row 6.
Probe *probe_window(Window **out) {
    Window *window = ui_window_new("Probe");
    Probe *probe = probe_new('#', 30, 2);
    ui_table_add(window, probe);
    ui_window_set_position(window, UI_ALIGN_LEFT, 0, 0, 0);
    // The drawing brings the frame, probe and actions to the cells listed above, which the tests
    // then aim the pointer at.
    ui_desktop_draw();
    *out = window;
    return probe;
}

} // namespace

using WindowKeys = WindowFixture;

TEST_F(WindowKeys, ListenerThatTakesEscapeKeepsItFromTheCloseAction) {
    Window *window = ui_window_new("Capture");
    Seen seen;
    seen.answer = 1;
    ui_window_set_key_listener(window, record_key, &seen);

    EXPECT_EQ(ui_window_key_press(window, Key::Escape), 1);
    // The window is still there, so the default ESC=Close action did not run after the listener
    // had answered 1.
    EXPECT_EQ(ui_desktop_top_window(), window);
    EXPECT_EQ(seen.keys, std::vector<KeyCode>{Key::Escape});
}

TEST_F(WindowKeys, KeyTheListenerDeclinesReachesTheActions) {
    Window *window = ui_window_new("Capture");
    Seen seen;
    ui_window_set_key_listener(window, record_key, &seen);

    // The listener answered 0, so this 1 comes from the close action, which also takes the only
    // window off the desktop.
    EXPECT_EQ(ui_window_key_press(window, Key::Escape), 1);
    EXPECT_EQ(seen.keys, std::vector<KeyCode>{Key::Escape});
    EXPECT_EQ(ui_desktop_window_count(), 0);
}

TEST_F(WindowKeys, ContentSeesEnterBeforeTheSelectAction) {
    Window *window = ui_window_new("Menu");
    Probe *probe = probe_new();
    probe->consumes = Key::Enter;
    ui_table_add(window, probe);
    ui_desktop_draw();

    EXPECT_EQ(ui_window_key_press(window, Key::Enter), 1);
    // Once from the content; the select action would have handed it over a second time.
    EXPECT_EQ(probe->keys_seen, 1);
}

TEST_F(WindowKeys, FirstActionThatTakesTheKeyEndsTheRouting) {
    Window *window = ui_window_new("Two");
    int left = 0, centre = 0;
    // Slot 0 replaces the default ESC=Close, so Escape no longer closes this window. Both slots
    // want the same key, and the lower slot is asked first and ends the search.
    ui_window_set_action(window, 0, counting_action(Key::Escape, "Back", &left));
    ui_window_set_action(window, 1, counting_action(Key::Escape, "Abort", &centre));

    EXPECT_EQ(ui_window_key_press(window, Key::Escape), 1);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(centre, 0);
}

TEST_F(WindowKeys, KeyNobodyTakesIsNotHandled) {
    Window *window = ui_window_new("Menu");
    Probe *probe = probe_new();
    ui_table_add(window, probe);
    ui_desktop_draw();

    EXPECT_EQ(ui_window_key_press(window, Key::F1), 0);
    // The content was offered the key and declined it. With no action for F1 either, the result is
    // 0 and the window stays open.
    EXPECT_EQ(probe->keys_seen, 1);
    EXPECT_EQ(ui_desktop_top_window(), window);
}

// A key code and the listener expected to get it: the mouse listener if `as_button` is true,
// otherwise the key listener.
struct MouseCode {
    KeyCode key;
    bool as_button;
};

std::ostream &operator<<(std::ostream &out, const MouseCode &c) {
    return out << c.key;
}

class WindowMouseCodes : public WindowFixture, public ::testing::WithParamInterface<MouseCode> {};

TEST_P(WindowMouseCodes, MouseBlockGoesToTheMouseListenerInstead) {
    Window *window = ui_window_new("Codes");
    // Two separate records, so a code that reaches the wrong listener, or both, shows up as an
    // extra entry.
    Seen keys, buttons;
    ui_window_set_key_listener(window, record_key, &keys);
    ui_window_set_mouse_listener(window, record_button, &buttons);

    ui_window_key_press(window, GetParam().key);

    const std::vector<KeyCode> just_this{GetParam().key};
    EXPECT_EQ(buttons.buttons, GetParam().as_button ? just_this : std::vector<KeyCode>{});
    EXPECT_EQ(keys.keys, GetParam().as_button ? std::vector<KeyCode>{} : just_this);
}

// 271 is the last code here that counts as a mouse button and 272 the first above it that is a key
// again, so the pair pins the upper end of the block.
INSTANTIATE_TEST_SUITE_P(Codes, WindowMouseCodes,
                         ::testing::Values(MouseCode{Key::Pause, false},
                                           MouseCode{Key::MouseLeft, true},
                                           MouseCode{Key::WheelUp, true}, MouseCode{271, true},
                                           MouseCode{272, false}));

using WindowMouse = WindowFixture;

TEST_F(WindowMouse, ClickInsideTheContentReachesTheWidget) {
    Window *window = nullptr;
    Probe *probe = probe_window(&window);
    point_at(10, 4);

    EXPECT_EQ(ui_window_mouse_press(window, Key::MouseRight), 1);
    EXPECT_EQ(probe->clicks, 1);
    EXPECT_EQ(probe->last_button, Key::MouseRight);
}

TEST_F(WindowMouse, MouseListenerComesBeforeTheContent) {
    Window *window = nullptr;
    Probe *probe = probe_window(&window);
    Seen seen;
    // The click is on the probe, at column 10 of row 4, so only this answer keeps it from the
    // content.
    seen.answer = 1;
    ui_window_set_mouse_listener(window, record_button, &seen);
    point_at(10, 4);

    EXPECT_EQ(ui_window_mouse_press(window, Key::MouseLeft), 1);
    EXPECT_EQ(probe->clicks, 0);
    EXPECT_EQ(seen.buttons, std::vector<KeyCode>{Key::MouseLeft});
}

struct Cell {
    const char *what;
    int column;
    int row;
};

std::ostream &operator<<(std::ostream &out, const Cell &c) {
    return out << c.what << " (" << c.column << ", " << c.row << ")";
}

class WindowDeadCells : public WindowFixture, public ::testing::WithParamInterface<Cell> {};

// A click on any of these cells must neither reach the probe nor close the window. The gap between
// the actions, for example, is columns 12 to 18, since ESC=Close ends at 11 and ENTER=Select
// starts at 19.
TEST_P(WindowDeadCells, ClickThatNoPartTakesGivesZero) {
    Window *window = nullptr;
    Probe *probe = probe_window(&window);
    point_at(GetParam().column, GetParam().row);

    EXPECT_EQ(ui_window_mouse_press(window, Key::MouseLeft), 0);
    EXPECT_EQ(probe->clicks, 0);
    EXPECT_EQ(ui_desktop_top_window(), window);
}

INSTANTIATE_TEST_SUITE_P(Cells, WindowDeadCells,
                         ::testing::Values(Cell{"title bar", 10, 1}, Cell{"top border", 5, 0},
                                           Cell{"left border", 0, 3}, Cell{"blank margin", 1, 3},
                                           Cell{"line above the actions", 10, 5},
                                           Cell{"between the actions", 15, 6},
                                           Cell{"bottom border", 5, 7}, Cell{"outside", 40, 20}));

TEST_F(WindowMouse, ClickOnAnActionCyclesTheFocusFirst) {
    Window *window = nullptr;
    Probe *probe = probe_window(&window);
    ASSERT_EQ(probe->focused, 1);
    const int changes_before = probe->focus_changes;
    // Static because the lambda below must convert to a plain function pointer and so cannot
    // capture; its one user pointer is already taken by the probe. The -1 set next shows when the
    // action was never pressed.
    static int changes_at_press;
    changes_at_press = -1;
    KeyAction *action = ui_key_action_new('m', "Mark");
    ui_signal_connect(
        action, "pressed",
        [](Widget *, void *probe) {
            changes_at_press = static_cast<Probe *>(probe)->focus_changes;
        },
        probe);
    ui_window_set_action(window, 1, action);
    // The new action has no position until the window is laid out again, and the click is aimed at
    // its x and y.
    ui_desktop_draw();
    point_at(action->x + 1, action->y);

    EXPECT_EQ(ui_window_mouse_press(window, Key::MouseLeft), 1);
    // The probe loses the focus and gets it back before the action is pressed, which makes two
    // changes: a count of 1 before the click is 3 when "pressed" is emitted.
    EXPECT_EQ(changes_at_press, changes_before + 2);
    EXPECT_EQ(probe->focused, 1);
}

TEST_F(WindowMouse, ClickOnCloseActionClosesTheWindow) {
    Window *window = nullptr;
    probe_window(&window);
    point_at(3, 6);

    EXPECT_EQ(ui_window_mouse_press(window, Key::MouseLeft), 1);
    // Only the desktop is asked here, because the window pointer must not be used once the window
    // has closed.
    EXPECT_EQ(ui_desktop_window_count(), 0);
}

namespace {

// Filled in by note_close. `window` has to be set before the signal is connected, as the listener
// compares both the emitter and the desktop's top window with it.
struct CloseLog {
    Window *window;
    int emissions = 0;
    int on_top_while_emitted = 0;
};

void note_close(Widget *widget, void *log_data) {
    auto *log = static_cast<CloseLog *>(log_data);
    ++log->emissions;
    // Becomes 1 only if the closing window is itself the emitter and still the top window at that
    // moment, so a signal sent after the removal would leave 0.
    log->on_top_while_emitted = ui_desktop_top_window() == log->window && widget == log->window;
}

} // namespace

TEST_F(WindowMouse, ClosingEmitsClosedOnceWhileStillOnTheDesktop) {
    Window *below = ui_window_new("Below");
    Window *window = ui_window_new("Closing");
    ui_table_add(window, ui_button_new("Content"));
    CloseLog log{window};
    ui_signal_connect(window, "closed", note_close, &log);

    ui_window_close(window);

    EXPECT_EQ(log.emissions, 1);
    EXPECT_EQ(log.on_top_while_emitted, 1);
    // With the closed window gone, the one below becomes the top window and has the focus again.
    EXPECT_EQ(ui_desktop_top_window(), below);
    EXPECT_EQ(below->focused, 1);
}
