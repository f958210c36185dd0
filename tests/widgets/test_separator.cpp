// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/screen_dump.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/separator.h"

namespace {

// A caption and the width it must lead to. A null caption stands for a plain rule, which asks for
// no width of its own and takes what its container gives it.
struct SizeCase {
    const char *caption;
    unsigned int w;
};

// Streaming a null char pointer is undefined, so the case without a caption needs a text of its
// own.
std::ostream &operator<<(std::ostream &out, const SizeCase &c) {
    return out << (c.caption ? c.caption : "(none)");
}

class SeparatorSize : public ::testing::TestWithParam<SizeCase> {};

} // namespace

TEST_P(SeparatorSize, IsTheCaptionWithTwoBlanksByOneRow) {
    Separator *plain = ui_separator_new(GetParam().caption);
    // The 4 and 6 enlarge only the box that is drawn. The requested size must match the plain
    // separator's, which is why both go through the same checks.
    Separator *framed = ui_separator_new_framed(GetParam().caption, 4, 6, Color::Yellow);
    for (Separator *separator : {plain, framed}) {
        ui_widget_size_calc(separator);
        EXPECT_EQ(separator->w, GetParam().w);
        EXPECT_EQ(separator->h, 1u);
        ui_widget_destroy(separator);
    }
}

// Two blanks are added to whatever the caption holds: " Movement " already has its own and grows
// from 10 to 12. "Änderung" counts 8 characters, not its 9 bytes, and gives 10.
INSTANTIATE_TEST_SUITE_P(Captions, SeparatorSize,
                         ::testing::Values(SizeCase{nullptr, 0}, SizeCase{"Video", 7},
                                           SizeCase{" Movement ", 12},
                                           SizeCase{"\xc3\x84nderung", 10}));

TEST(Separator, SetCaptionReplacesOrRemovesIt) {
    Separator *separator = ui_separator_new("Audio");
    ui_separator_set_caption(separator, "Video Options");
    EXPECT_STREQ(separator->caption, "Video Options");
    ui_separator_set_caption(separator, nullptr);
    // The caption really becomes null here, unlike a label's text, where null turns into the empty
    // text.
    EXPECT_EQ(separator->caption, nullptr);
    ui_widget_destroy(separator);
}

using SeparatorDraw = WidgetFixture;

TEST_F(SeparatorDraw, RuleJoinsTheSideBordersAndKeepsText) {
    scr_set_fg(Color::White);
    scr_set_bg(Color::Blue, 0);
    scr_draw_window_frame(nullptr, 10, 5, 20, 4, 0, 0, 0);
    // The text has to be on the screen before the rule is drawn, because the test is about the
    // rule leaving it alone.
    scr_goto(14, 6);
    scr_draw_string("ab");
    Separator *rule = ui_separator_new(nullptr);
    Separator *captioned = ui_separator_new("Video");
    // The separator covers columns 12 to 27 while the frame's sides are at 10 and 29. The rule
    // must therefore reach two cells beyond the widget on both sides to join them.
    place_widget(rule, 12, 6, 16, 1);
    place_widget(captioned, 12, 7, 16, 1);

    ui_widget_draw(rule);
    ui_widget_draw(captioned);

    EXPECT_EQ(dump_screen_text(10, 5, 30, 9), screen_lines({
                                                  "┌──────────────────┐",
                                                  "├───ab─────────────┤",
                                                  "├─ Video ──────────┤",
                                                  "└──────────────────┘",
                                              }));
    // Rule in light cyan, the caption in light green on the window's background.
    EXPECT_EQ(dump_screen_attrs(10, 7, 20, 8), "1B1B1A1A1A1A1A1A1A1B\n");
    ui_widget_destroy(rule);
    ui_widget_destroy(captioned);
}

TEST_F(SeparatorDraw, RuleOverARowWithoutBlanksShowsOnlyTheCaption) {
    scr_draw_window_frame(nullptr, 10, 5, 20, 4, 0, 0, 0);
    Separator *separator = ui_separator_new("Keys");
    // Row 5 is the frame's top border, whose cells already hold line characters, so there are no
    // blanks for the rule to fill.
    place_widget(separator, 12, 5, 16, 1);

    ui_widget_draw(separator);

    // The dump takes in columns 0 to 31 to show that the blanks outside the frame stay blank and
    // that its corners are not turned into joints.
    EXPECT_EQ(dump_screen_text(0, 5, 32, 6), "          ┌─ Keys ───────────┐  \n");
    ui_widget_destroy(separator);
}

TEST_F(SeparatorDraw, FrameBoxReachesItsExtraWidthAndHeight) {
    scr_set_fg(Color::White);
    scr_set_bg(Color::Blue, 0);
    Separator *box = ui_separator_new_framed(" Move ", 4, 3, Color::Yellow);
    // The widget is 8 cells wide, 6 for the caption and 2 blanks. The extra 4 make the box 12
    // wide, columns 2 to 13, and the height of 3 covers rows 1 to 3.
    place_widget(box, 2, 1, 8, 1);

    ui_widget_draw(box);

    EXPECT_EQ(dump_screen_text(1, 1, 15, 4), screen_lines({
                                                 " ┌ Move ────┐ ",
                                                 " │          │ ",
                                                 " └──────────┘ ",
                                             }));
    // The corner has the yellow (E) given for the frame, while the caption keeps the light green
    // (A) it also has on a plain rule.
    EXPECT_EQ(dump_screen_attrs(2, 1, 5, 2), "1E1A1A\n");
    ui_widget_destroy(box);
}
