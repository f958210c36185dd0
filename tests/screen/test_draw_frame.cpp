// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <gtest/gtest.h>

#include "tests/screen/test_draw_fixture.h"

namespace {

// Draws window frames, separator rows and plain boxes, then compares the text and the attributes
// of the cells around them. Most screens are first filled with dots, so a cell drawn by mistake
// stands out in a dump. Frame tests run on a blue background, which shows as a high hex digit of 1
// wherever the frame keeps the caller's background. Expected attributes are written as rows of key
// letters that attrs turns into hex. Clip areas left pushed by a test are popped by the reset in
// DrawTest::TearDown.
class Frame : public DrawTest {
  protected:
    void SetUp() override {
        // This has to come first: it resets the background to black and would undo the blue set
        // below.
        DrawTest::SetUp();
        fill_screen('.');
        // A window's background: the frame keeps it, the title bar does not.
        scr_set_bg(Color::Blue, 0);
    }
};

// The dump starts two columns left of the frame and one row above it. "Menu" is centred in 20
// columns, so it starts (20 - 4) / 2 = 8 columns in. The shadow lies two columns to the right and
// one row down: columns 30 and 31 beside rows 6 to 10, then columns 12 to 31 on row 11. It changes
// attributes alone, so the text dump still shows dots there.
TEST_F(Frame, TitledFrameHasTitleBarUnderlineAndShadow) {
    scr_draw_window_frame("Menu", 10, 5, 20, 6, Color::White, Color::Yellow, 0);
    EXPECT_EQ(dump_screen_text(8, 4, 34, 13), screen_lines({
                                                  "..........................",
                                                  "..┌──────────────────┐....",
                                                  "..│       Menu       │....",
                                                  "..├──────────────────┤....",
                                                  "..│                  │....",
                                                  "..│                  │....",
                                                  "..└──────────────────┘....",
                                                  "..........................",
                                                  "..........................",
                                              }));
    // Uncoloured: frame light cyan on the caller's blue, title blue on light grey.
    EXPECT_EQ(dump_screen_attrs(8, 4, 34, 13),
              attrs(
                  {
                      "..........................",
                      "..ffffffffffffffffffff....",
                      "..fttttttttttttttttttfss..",
                      "..ffffffffffffffffffffss..",
                      "..ffffffffffffffffffffss..",
                      "..ffffffffffffffffffffss..",
                      "..ffffffffffffffffffffss..",
                      "....ssssssssssssssssssss..",
                      "..........................",
                  },
                  {{'.', 0x07}, {'f', 0x1B}, {'t', 0x71}, {'s', 0x08}}));
}

TEST_F(Frame, UntitledFrameHasNoSeparatorRow) {
    scr_draw_window_frame(nullptr, 10, 5, 20, 6, Color::White, Color::Yellow, 0);
    EXPECT_EQ(dump_screen_text(10, 5, 30, 11), screen_lines({
                                                   "┌──────────────────┐",
                                                   "│                  │",
                                                   "│                  │",
                                                   "│                  │",
                                                   "│                  │",
                                                   "└──────────────────┘",
                                               }));
    // Row 6 would hold the title bar. Without a title it has the frame's colours, 1B, instead of
    // 71.
    EXPECT_EQ(cell(15, 6).attribute, 0x1B);
}

// The first colour is for the title and the second for the frame: white on light grey gives 7F,
// yellow on blue 1E. Row 7 is the line under the title and follows the frame.
TEST_F(Frame, ColouredFrameUsesTheGivenColours) {
    scr_draw_window_frame("Menu", 10, 5, 20, 6, Color::White, Color::Yellow, 1);
    EXPECT_EQ(cell(10, 5).attribute, 0x1E);
    EXPECT_EQ(cell(18, 6).attribute, 0x7F);
    EXPECT_EQ(cell(15, 7).attribute, 0x1E);
}

// Centring goes by code points, not bytes. The text has five bytes, which would put it (20 - 5) /
// 2 = 7 columns in, while its four code points give 8, column 18.
TEST_F(Frame, TitleOfFourCodePointsStartsEightColumnsIn) {
    scr_draw_window_frame("\xC3\x84nde", 10, 5, 20, 6, Color::White, Color::Yellow, 0);
    EXPECT_EQ(dump_screen_text(10, 6, 30, 7), "│       Ände       │\n");
    EXPECT_EQ(cell(18, 6).glyph, 142);
}

// The title has 18 letters for a frame of 8 columns. It starts at the left side and replaces both
// side lines, and nothing is written beyond column 17.
TEST_F(Frame, TitleWiderThanTheFrameIsCutAtItsSides) {
    scr_draw_window_frame("Configure controls", 10, 5, 8, 4, Color::White, Color::Yellow, 0);
    EXPECT_EQ(dump_screen_text(8, 5, 20, 8), screen_lines({
                                                 "..┌──────┐..",
                                                 "..Configur..",
                                                 "..├──────┤..",
                                             }));
}

TEST_F(Frame, LeavesTheCallersColoursUnchanged) {
    scr_set_fg(Color::LightMagenta);
    // Drawing switches between frame and title colours, so the caller's pair has to be restored at
    // the end.
    scr_draw_window_frame("Menu", 10, 5, 20, 6, Color::White, Color::Yellow, 1);
    SavedColors after;
    scr_save_colors(&after);
    EXPECT_EQ(after.foreground, Color::LightMagenta);
    EXPECT_EQ(after.background, Color::Blue);
}

// Visible are columns from 20 on and rows up to 7. The title keeps its place at columns 18 to 21,
// so "nu" remains, and the position is worked out from the whole frame, not from its visible part.
// The shadow is clipped in the same way and shows on rows 6 and 7.
TEST_F(Frame, OnlyCellsInsideTheClipAreaAreDrawn) {
    scr_push_clip_area(20, 80, 0, 8);
    scr_draw_window_frame("Menu", 10, 5, 20, 6, Color::White, Color::Yellow, 0);
    EXPECT_EQ(dump_screen_text(8, 4, 34, 12), screen_lines({
                                                  "..........................",
                                                  "............─────────┐....",
                                                  "............nu       │....",
                                                  "............─────────┤....",
                                                  "..........................",
                                                  "..........................",
                                                  "..........................",
                                                  "..........................",
                                              }));
    EXPECT_EQ(dump_screen_attrs(28, 5, 34, 9),
              attrs(
                  {
                      "ff....",
                      "tfss..",
                      "ffss..",
                      "......",
                  },
                  {{'.', 0x07}, {'f', 0x1B}, {'t', 0x71}, {'s', 0x08}}));
}

using Separator = DrawTest;

// The separator looks at what each cell holds: side lines become tees, spaces become line pieces
// and other glyphs stay. Changed cells take the separator's colour, 0F, while the letter at column
// 13 keeps its 07.
TEST_F(Separator, TurnsSidesAndBlanksIntoTheSeparatorAndKeepsText) {
    fill_screen('.');
    scr_goto(10, 8);
    scr_draw_cp_string("\xB3  ab  \xB3");
    scr_draw_hseparator(10, 8, 8, Color::White, 1);
    EXPECT_EQ(dump_screen_text(9, 8, 19, 9), ".├──ab──┤.\n");
    EXPECT_EQ(cell(11, 8).attribute, 0x0F);
    EXPECT_EQ(cell(13, 8).attribute, 0x07);
}

TEST_F(Separator, UncolouredSeparatorIsLightCyan) {
    scr_goto(0, 3);
    scr_draw_cp_string("\xB3 \xB3");
    scr_draw_hseparator(0, 3, 3, Color::White, 0);
    EXPECT_EQ(dump_screen_attrs(0, 3, 3, 4), "0B0B0B\n");
}

// Row 5 holds corners and row 7 the tees of the title underline. Neither has a plain side line or
// a space to convert, so a second pass over a finished frame leaves the text as it was.
TEST_F(Separator, LeavesCornersAndTitleUnderlinesAlone) {
    scr_draw_window_frame("Menu", 10, 5, 20, 6, Color::White, Color::Yellow, 0);
    const std::string before = dump_screen_text();
    scr_draw_hseparator(10, 5, 20, Color::White, 0);
    scr_draw_hseparator(10, 7, 20, Color::White, 0);
    EXPECT_EQ(dump_screen_text(), before);
}

TEST_F(Separator, RowOrColumnsOutsideTheClipAreaAreLeftAlone) {
    scr_draw_window_frame(nullptr, 10, 5, 20, 6, Color::White, Color::Yellow, 0);
    scr_push_clip_area(0, 15, 0, 25);
    scr_draw_hseparator(10, 7, 20, Color::White, 0);
    // The clip area ends before column 15, so columns 10 to 14 change and the right side line
    // stays.
    EXPECT_EQ(dump_screen_text(10, 7, 30, 8), "├────              │\n");
    // The column limit is removed first, so that the row limit alone decides the second half.
    scr_pop_clip_area();
    scr_push_clip_area(0, 80, 0, 7);
    scr_draw_hseparator(10, 8, 20, Color::White, 0);
    EXPECT_EQ(dump_screen_text(10, 8, 30, 9), "│                  │\n");
}

using Box = DrawTest;

TEST_F(Box, DrawsAFrameWithoutTitleOrShadow) {
    fill_screen('.');
    scr_draw_box(2, 1, 5, 3, Color::Yellow, 1);
    EXPECT_EQ(dump_screen_text(1, 0, 8, 5), screen_lines({
                                                ".......",
                                                ".┌───┐.",
                                                ".│   │.",
                                                ".└───┘.",
                                                ".......",
                                            }));
    // The inside of the box takes the box colour too, 0E for yellow on black. The cells around it
    // keep 07, which shows that no shadow was drawn.
    EXPECT_EQ(
        dump_screen_attrs(1, 0, 8, 5),
        attrs({".......", ".bbbbb.", ".bbbbb.", ".bbbbb.", "......."}, {{'.', 0x07}, {'b', 0x0E}}));
}

// The box covers rows 5 to 8 and the clip area begins at row 6. Nothing is drawn, not even the
// rows that are inside: a hidden top row drops the whole box.
TEST_F(Box, NothingWhenTheTopRowIsOutsideTheClipArea) {
    fill_screen('.');
    const std::string before = dump_screen_text();
    scr_push_clip_area(0, 80, 6, 25);
    scr_draw_box(2, 5, 5, 4, Color::Yellow, 1);
    EXPECT_EQ(dump_screen_text(), before);
}

// Here the top row is visible, so the box is drawn as far as row 2. The cut does not close it with
// a bottom line.
TEST_F(Box, BottomRowsOutsideTheClipAreaAreCut) {
    fill_screen('.');
    scr_push_clip_area(0, 80, 0, 3);
    scr_draw_box(2, 1, 5, 4, Color::Yellow, 0);
    EXPECT_EQ(dump_screen_text(1, 0, 8, 5), screen_lines({
                                                ".......",
                                                ".┌───┐.",
                                                ".│   │.",
                                                ".......",
                                                ".......",
                                            }));
    EXPECT_EQ(cell(2, 1).attribute, 0x0B);
}

} // namespace
