// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/widgets/test_window_helpers.h"

namespace {

// Checks the whole picture the desktop draws: title line, patterned background, windows with
// shadows, status line and help indicator. Each test sets up titles and windows, calls
// ui_desktop_draw and compares rows of text and attributes with the screen buffer.
std::string padded(const std::string &text) {
    // The size is in bytes, so the text must be ASCII and at most 80 characters long.
    return text + std::string(80 - text.size(), ' ');
}

} // namespace

class DesktopDraw : public WindowFixture {
  protected:
    void TearDown() override {
        // The title is desktop state and not part of a window, so it is cleared here to keep it
        // from the next test.
        ui_desktop_set_title(nullptr);
        WindowFixture::TearDown();
    }
};

TEST_F(DesktopDraw, BackgroundBetweenTitleAndStatusLines) {
    ui_desktop_set_title("Kyvane Setup");
    ui_desktop_set_status("Choose a card");
    ui_desktop_draw();

    EXPECT_EQ(dump_screen_row(0), padded(" Kyvane Setup"));
    EXPECT_EQ(dump_screen_row(1), repeat("▒", 80));
    EXPECT_EQ(dump_screen_row(23), repeat("▒", 80));
    EXPECT_EQ(dump_screen_row(24), padded(" Choose a card"));
    EXPECT_EQ(dump_screen_attrs(0, 0, 80, 2), repeat("70", 80) + "\n" + repeat("17", 80) + "\n");
    // The leading blank and the 13 characters of the status make 14 cells of 78; the remaining 66
    // are 70.
    EXPECT_EQ(dump_screen_attrs(0, 24, 80, 25), repeat("78", 14) + repeat("70", 66) + "\n");
}

TEST_F(DesktopDraw, NoTitleAndNoStatusLeaveBlankLines) {
    ui_desktop_draw();

    EXPECT_EQ(dump_screen_row(0), std::string(80, ' '));
    EXPECT_EQ(dump_screen_row(24), std::string(80, ' '));
    // Without a status only the leading blank keeps the attribute 78.
    EXPECT_EQ(dump_screen_attrs(0, 24, 80, 25), "78" + repeat("70", 79) + "\n");
}

TEST_F(DesktopDraw, TitleBeyondTheLineContinuesOnTheNextRow) {
    // After the leading blank, 79 letters fill columns 1 to 79, so the six others land in columns
    // 0 to 5 of the next row and leave 74 cells of background.
    const std::string title = std::string(79, 'T') + "abcdef";
    ui_desktop_set_title(title.c_str());
    ui_desktop_draw();

    EXPECT_EQ(dump_screen_row(0), " " + std::string(79, 'T'));
    EXPECT_EQ(dump_screen_row(1), "abcdef" + repeat("▒", 74));
}

TEST_F(DesktopDraw, StatusPostedWhileDrawingShowsInTheSameFrame) {
    Window *window = ui_window_new("Menu");
    Button *button = ui_button_new("Save Settings");
    // The text brings its own blank, which adds to the one the status line puts first, hence two
    // in the expected row.
    ui_widget_set_help_text(button, " Write SETUP.INI");
    ui_table_add(window, button);
    // Only the difference is compared, as frames may have been presented before.
    const unsigned long before = scr_presented_frames();

    ui_desktop_draw();
    EXPECT_EQ(dump_screen_row(24), padded("  Write SETUP.INI"));
    EXPECT_EQ(scr_presented_frames() - before, 1u);
    ui_desktop_draw();
    // A status drawn one frame late would make this second call present again.
    EXPECT_EQ(scr_presented_frames() - before, 1u) << "the status line was not behind";
}

TEST_F(DesktopDraw, UpperWindowAndItsShadowCoverTheLowerOne) {
    Window *lower = ui_window_new("Lower");
    ui_table_add(lower, ui_label_new("Some text in the lower window"));
    ui_window_set_position(lower, UI_ALIGN_LEFT, 0, 10, 4);
    Window *upper = ui_window_new("Upper");
    ui_window_set_position(upper, UI_ALIGN_LEFT, 0, 20, 7);
    ui_desktop_draw();

    // The upper frame's corner lies on the lower window's label row.
    EXPECT_EQ(dump_screen_text(18, 7, 22, 8), "ex┌─\n");
    EXPECT_EQ(dump_screen_attrs(18, 7, 22, 8), "0F0F1B1B\n");
    // The lower frame's top-left corner: not focused, black background.
    EXPECT_EQ(dump_screen_attrs(10, 4, 11, 5), "0B\n");
    // Shadow of the upper window, two columns right of its frame.
    const int shadow_x = upper->window_x + static_cast<int>(upper->window_w);
    // Row 8 is one below the top of the upper frame, and both cells right of it have the shadow
    // attribute 08.
    EXPECT_EQ(dump_screen_attrs(shadow_x, 8, shadow_x + 2, 9), "0808\n");
}

// A pointer position and the ten cells expected at the right end of the title line, columns 70 to
// 79.
struct Indicator {
    const char *name;
    bool help_address;
    int pointer_x;
    int pointer_y;
    const char *text;
    const char *attrs;
};

std::ostream &operator<<(std::ostream &out, const Indicator &c) {
    return out << c.name;
}

class DesktopHelpIndicator : public WindowFixture,
                             public ::testing::WithParamInterface<Indicator> {};

TEST_P(DesktopHelpIndicator, ShownForTheTopWindowsAddressAndInvertedUnderThePointer) {
    const Indicator &c = GetParam();
    Window *window = ui_window_new("Help");
    ui_window_set_position(window, UI_ALIGN_LEFT, 0, 2, 5);
    if (c.help_address) ui_window_set_help_address(window, u"https://example.org/help");
    point_at(c.pointer_x, c.pointer_y);
    ui_desktop_draw();

    EXPECT_EQ(dump_screen_text(70, 0, 80, 1), std::string(c.text) + "\n");
    EXPECT_EQ(dump_screen_attrs(70, 0, 80, 1), std::string(c.attrs) + "\n");
}

// The pointer cases sit on the edges: column 70 is still outside, while 71 and 79 are the first
// and last cells that invert. Inverting turns 7F into 0F and 70 into 07 in columns 71 to 79 and
// leaves column 70 as it was.
INSTANTIATE_TEST_SUITE_P(
    Pointer, DesktopHelpIndicator,
    ::testing::Values(
        Indicator{"NoAddress", false, 75, 0, "          ", "70707070707070707070"},
        Indicator{"PointerAway", true, 40, 12, "  F1=Help ", "707F7F7F707070707070"},
        Indicator{"PointerLeftOfIt", true, 70, 0, "  F1=Help ", "707F7F7F707070707070"},
        Indicator{"PointerOnIt", true, 71, 0, "  F1=Help ", "700F0F0F070707070707"},
        Indicator{"PointerOnItsEnd", true, 79, 0, "  F1=Help ", "700F0F0F070707070707"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DesktopDraw, HelpIndicatorFollowsOnlyTheTopWindow) {
    Window *lower = ui_window_new("Lower");
    ui_window_set_help_address(lower, u"https://example.org/help");
    // Opened last and so on top, with no address of its own; the lower window's address must then
    // not bring up the indicator.
    ui_window_new("Upper");
    ui_desktop_draw();

    EXPECT_EQ(dump_screen_text(70, 0, 80, 1), std::string(10, ' ') + "\n");
}
