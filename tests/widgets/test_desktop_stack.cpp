// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "screen/surface.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/desktop.h"
#include "widgets/window.h"

namespace {

// Stand-in windows taken off the desktop and destroyed at the end of the test.
class StandIns {
  public:
    Window *open() {
        windows_.push_back(stand_in_window());
        return windows_.back();
    }
    // A window leaves the desktop before it is destroyed, so the stack holds no pointer to freed
    // memory. A test may have removed one already, so ui_desktop_remove_window has to accept a
    // window that is no longer stacked.
    ~StandIns() {
        for (Window *window : windows_) {
            ui_desktop_remove_window(window);
            ui_widget_destroy(window);
        }
    }

  private:
    std::vector<Window *> windows_;
};

std::vector<Window *> stack() {
    std::vector<Window *> windows;
    for (int i = 0; i < ui_desktop_window_count(); ++i)
        windows.push_back(ui_desktop_window_at(i));
    return windows;
}

// The flags follow the order of the argument, not of the desktop, so a window already taken off
// can be asked about too.
std::vector<int> focus(const std::vector<Window *> &windows) {
    std::vector<int> flags;
    for (Window *window : windows)
        flags.push_back(window->focused);
    return flags;
}

} // namespace

TEST(DesktopStack, NewWindowTakesTheFocusFromThePreviousTop) {
    StandIns windows;
    // The desktop outlives a single test, so this holds only if the tests run before have left it
    // empty.
    EXPECT_EQ(ui_desktop_top_window(), nullptr);
    Window *p = windows.open();
    EXPECT_EQ(p->focused, 1);

    Window *q = windows.open();

    EXPECT_EQ(ui_desktop_top_window(), q);
    EXPECT_EQ(focus({p, q}), (std::vector<int>{0, 1}));
    EXPECT_EQ(ui_desktop_window_at(0), p);
    // With two windows the valid indexes are 0 and 1; one past the top and one below the bottom
    // both give null.
    EXPECT_EQ(ui_desktop_window_at(2), nullptr);
    EXPECT_EQ(ui_desktop_window_at(-1), nullptr);
}

TEST(DesktopStack, RemovingTheTopFocusesTheWindowBelow) {
    StandIns windows;
    Window *p = windows.open();
    Window *q = windows.open();

    ui_desktop_remove_window(q);

    EXPECT_EQ(ui_desktop_top_window(), p);
    // q is off the desktop but not yet destroyed, so its flag can still be read, and it must have
    // been cleared.
    EXPECT_EQ(focus({p, q}), (std::vector<int>{1, 0}));
    EXPECT_EQ(ui_desktop_window_count(), 1);
}

TEST(DesktopStack, RemovingALowerWindowKeepsTheOrderOfTheOthers) {
    StandIns windows;
    Window *p = windows.open();
    Window *q = windows.open();
    Window *r = windows.open();

    ui_desktop_remove_window(q);

    EXPECT_EQ(stack(), (std::vector<Window *>{p, r}));
    EXPECT_EQ(focus({p, r}), (std::vector<int>{0, 1}));
}

TEST(DesktopStack, RaiseAndLowerMoveTheFocusOnlyWhenTheTopChanges) {
    StandIns windows;
    Window *p = windows.open();
    Window *q = windows.open();
    Window *r = windows.open();

    // One raise moves a window by one place: p goes from index 0 to 1, and r on top keeps the
    // focus.
    EXPECT_EQ(ui_desktop_raise_window(p), 1);
    EXPECT_EQ(stack(), (std::vector<Window *>{q, p, r}));
    EXPECT_EQ(focus({q, p, r}), (std::vector<int>{0, 0, 1}));

    // This raise swaps p with r, so the top changes and the focus goes with it.
    EXPECT_EQ(ui_desktop_raise_window(p), 1);
    EXPECT_EQ(stack(), (std::vector<Window *>{q, r, p}));
    EXPECT_EQ(focus({q, r, p}), (std::vector<int>{0, 0, 1}));

    EXPECT_EQ(ui_desktop_lower_window(p), 1);
    EXPECT_EQ(stack(), (std::vector<Window *>{q, p, r}));
    EXPECT_EQ(focus({q, p, r}), (std::vector<int>{0, 0, 1}));
}

TEST(DesktopStack, RaiseOfTheTopAndLowerOfTheBottomDoNothing) {
    StandIns windows;
    Window *p = windows.open();
    Window *q = windows.open();
    // This window is not put on the desktop and StandIns does not know it, so the test destroys it
    // itself.
    Window *absent = new Window;
    ui_table_init(absent, 1);

    EXPECT_EQ(ui_desktop_raise_window(q), 0);
    EXPECT_EQ(ui_desktop_lower_window(p), 0);
    EXPECT_EQ(ui_desktop_raise_window(absent), 0);
    EXPECT_EQ(ui_desktop_lower_window(absent), 0);
    EXPECT_EQ(stack(), (std::vector<Window *>{p, q}));
    EXPECT_EQ(focus({p, q}), (std::vector<int>{0, 1}));
    ui_widget_destroy(absent);
}

TEST(DesktopStack, WindowsBeyondTheReservedRoomAreStackedAndFocused) {
    StandIns windows;
    std::vector<Window *> opened;
    for (int i = 0; i < UI_DESKTOP_MAX_WINDOWS + 2; ++i)
        opened.push_back(windows.open());

    EXPECT_EQ(ui_desktop_window_count(), UI_DESKTOP_MAX_WINDOWS + 2);
    EXPECT_EQ(stack(), opened);
    EXPECT_EQ(ui_desktop_top_window(), opened.back());
    // The flags add up to one, and the last check shows that this one belongs to the top window.
    int focused = 0;
    for (Window *window : opened)
        focused += window->focused;
    EXPECT_EQ(focused, 1);
    EXPECT_EQ(opened.back()->focused, 1);
}

TEST(DesktopStack, FocusOfAWindowReachesItsSelectedLeaf) {
    StandIns windows;
    Window *p = windows.open();
    Probe *leaf = probe_new();
    ui_table_add(p, leaf);
    ui_table_select(p, leaf);
    EXPECT_EQ(leaf->focused, 1);

    // Nothing touches p or its leaf here; the new window takes the focus from p, and the loss has
    // to travel down to the selected leaf.
    windows.open();

    EXPECT_EQ(leaf->focused, 0);
}

TEST(DesktopStack, StatusIsReplacedByAnOwnCopy) {
    std::string text = " Press ESC to Abort";
    ui_desktop_set_status(text.c_str());
    // Overwriting the caller's string tells a copy from a stored pointer, which would no longer
    // read the old text.
    text = "gone";
    EXPECT_STREQ(ui_desktop_status(), " Press ESC to Abort");

    ui_desktop_set_status("second");
    EXPECT_STREQ(ui_desktop_status(), "second");
    ui_desktop_set_status(nullptr);
    EXPECT_EQ(ui_desktop_status(), nullptr);
}

using DesktopTitle = WidgetFixture;

TEST_F(DesktopTitle, SetsTheTitleLineTextAndTheWindowTitle) {
    std::string title = "Kyvane Setup v1.5";
    ui_desktop_set_title(title.c_str());
    title = "gone";

    EXPECT_STREQ(ui_desktop_title(), "Kyvane Setup v1.5");
    EXPECT_STREQ(SDL_GetWindowTitle(scr_get_window()), "Kyvane Setup v1.5");
    ui_desktop_set_title("Kyvane Setup");
    EXPECT_STREQ(ui_desktop_title(), "Kyvane Setup");
    ui_desktop_set_title(nullptr);
    EXPECT_EQ(ui_desktop_title(), nullptr);
}
