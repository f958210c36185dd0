// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <string>

#include <gtest/gtest.h>

#include "tests/widgets/test_window_helpers.h"

namespace {

// Feeds every pending event to the desktop, across pointer moves.
void dispatch_all() {
    while (ui_desktop_dispatch_events() == Key::PointerMoved) {
    }
}

const char16_t help[] = u"https://example.org/kyvane help";

} // namespace

// The fake opener is a shell script named xdg-open on PATH; Windows opens through the shell.
class WindowHelp : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
#ifdef _WIN32
        GTEST_SKIP() << "needs a fake xdg-open on PATH";
#endif
    }
};

TEST_F(WindowHelp, AddressReachesTheOpenerUnchangedAsOneArgument) {
    FakeOpener opener;

    ui_open_address(u"https://example.org/a b;c&d|$(rm -rf x)'\"ü");

    EXPECT_EQ(opener.wait_for(1), "1:https://example.org/a b;c&d|$(rm -rf x)'\"ü\n");
}

TEST_F(WindowHelp, F1OpensTheTopWindowsAddressOnlyWhenItHasOne) {
    FakeOpener opener;
    Window *window = ui_window_new("Help");
    events::key(SDL_SCANCODE_F1);
    dispatch_all();
    // An empty address names nothing to open either.
    ui_window_set_help_address(window, u"");
    events::key(SDL_SCANCODE_F1);
    dispatch_all();
    ui_window_set_help_address(window, help);
    events::key(SDL_SCANCODE_F1);
    dispatch_all();

    EXPECT_EQ(opener.wait_for(1), "1:https://example.org/kyvane help\n");
}

TEST_F(WindowHelp, ClickOnTheIndicatorColumnsOpensTheAddress) {
    FakeOpener opener;
    Window *window = ui_window_new("Help");
    // The clicks that must not open anything have an address of their own, so that one
    // opened by mistake shows in the record instead of passing for the expected call.
    ui_window_set_help_address(window, u"https://example.org/not-opened");
    events::mouse_click_cell(70, 0);
    dispatch_all();
    events::mouse_click_cell(71, 0, SDL_BUTTON_RIGHT);
    dispatch_all();
    ui_window_set_help_address(window, help);
    events::mouse_click_cell(71, 0);
    dispatch_all();

    EXPECT_EQ(opener.wait_for(1), "1:https://example.org/kyvane help\n");
}

TEST_F(WindowHelp, ClickOnTheTitleBarFallsThroughToTheDesktop) {
    FakeOpener opener;
    Window *window = ui_window_new("Title on the top row");
    ui_window_set_help_address(window, help);
    // Right-aligned to column 79 with the frame's top row above the screen.
    ui_window_set_position(window, UI_ALIGN_RIGHT, 0, 79, -1);
    ui_desktop_draw();
    ASSERT_NE(dump_screen_row(0).find("Title on the top row"), std::string::npos);
    point_at(75, 0);

    EXPECT_EQ(ui_window_mouse_press(window, Key::MouseLeft), 0);
    events::mouse_click_cell(75, 0);
    dispatch_all();
    EXPECT_EQ(opener.wait_for(1), "1:https://example.org/kyvane help\n");
}
