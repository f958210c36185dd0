// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <utility>

#include <gtest/gtest.h>

#include "tests/screen/test_draw_fixture.h"

namespace {

using DrawString = DrawTest;

// The two bytes C3 84 are the UTF-8 form of U+00C4, which is glyph 142. They fill one cell, so the
// cursor goes from 10 to 13, not 14.
TEST_F(DrawString, WritesCodePage437GlyphsAndMovesTheCursorByItsLength) {
    scr_goto(10, 5);
    scr_draw_string("\xC3\x84=1");
    EXPECT_EQ(cell(10, 5).glyph, 142);
    EXPECT_EQ(cell(11, 5).glyph, '=');
    EXPECT_EQ(cell(12, 5).glyph, '1');
    EXPECT_EQ(cursor(), std::make_pair(13, 5));
}

// E2 82 AC encodes U+20AC, which code page 437 lacks; glyph 168 takes its cell and the text goes
// on.
TEST_F(DrawString, CodePointWithoutAGlyphShowsTheInvertedQuestionMark) {
    scr_goto(10, 5);
    scr_draw_string("\xE2\x82\xAC=1");
    EXPECT_EQ(cell(10, 5).glyph, 168);
    EXPECT_EQ(dump_screen_text(10, 5, 13, 6), "¿=1\n");
}

TEST_F(DrawString, WritesInTheCurrentColours) {
    scr_set_fg(Color::White);
    scr_set_bg(Color::Green, 0);
    scr_goto(0, 1);
    scr_draw_string("ok");
    // The background is the high hex digit: white (F) on green (2) gives 2F. The third cell was
    // not written and still has attribute 00.
    EXPECT_EQ(dump_screen_attrs(0, 1, 3, 2), "2F2F00\n");
}

TEST_F(DrawString, RowOutsideTheClipAreaWritesNothingButMovesTheCursor) {
    fill_screen('.');
    scr_push_clip_area(0, 80, 0, 5);
    scr_goto(3, 10);
    // The literal is split because b and c are hex digits, which would otherwise be read as part
    // of the \x84 escape.
    scr_draw_string("\xC3\x84"
                    "bc");
    EXPECT_EQ(dump_screen_row(10), std::string(80, '.'));
    EXPECT_EQ(cursor(), std::make_pair(6, 10));
}

// The right edge of a clip area is exclusive: 12 to 14 leaves columns 12 and 13, where c and d of
// a text starting at 10 fall. The cursor still moves by all six letters.
TEST_F(DrawString, ColumnsOutsideTheClipAreaAreSkipped) {
    fill_screen('.');
    scr_push_clip_area(12, 14, 0, 25);
    scr_goto(10, 5);
    scr_draw_string("abcdef");
    EXPECT_EQ(dump_screen_text(8, 5, 18, 6), "....cd....\n");
    EXPECT_EQ(cursor(), std::make_pair(16, 5));
}

// From column -2, a and b fall off the screen, and the cursor ends at -2 + 4 = 2.
TEST_F(DrawString, TextPastTheLeftEdgeShowsOnlyItsVisiblePart) {
    fill_screen('.');
    scr_goto(-2, 3);
    scr_draw_string("abcd");
    EXPECT_EQ(dump_screen_text(0, 3, 4, 4), "cd..\n");
    EXPECT_EQ(cursor(), std::make_pair(2, 3));
}

TEST_F(DrawString, InvalidSequenceEndsTheText) {
    fill_screen('.');
    scr_goto(0, 2);
    // FF cannot occur in UTF-8. Drawing stops there, so the cursor stays right after "ab" and the
    // split-off "cd" is not reached.
    scr_draw_string("ab\xFF"
                    "cd");
    EXPECT_EQ(dump_screen_text(0, 2, 5, 3), "ab...\n");
    EXPECT_EQ(cursor(), std::make_pair(2, 2));
}

// E2 opens a sequence of three bytes, but the string ends after two. Neither a glyph nor a cursor
// step comes of it.
TEST_F(DrawString, SequenceCutShortByTheEndIsNotShown) {
    fill_screen('.');
    scr_goto(0, 2);
    scr_draw_string("a\xE2\x94");
    EXPECT_EQ(dump_screen_text(0, 2, 3, 3), "a..\n");
    EXPECT_EQ(cursor(), std::make_pair(1, 2));
}

TEST_F(DrawString, CodePointsAboveTheEncodableRangeShowAsUnknown) {
    scr_goto(0, 0);
    scr_draw_code_point(0x200000);
    scr_draw_code_point(-5);
    EXPECT_EQ(cell(0, 0).glyph, 168);
    EXPECT_EQ(cell(1, 0).glyph, 168);
}

TEST_F(DrawString, CursorEndsAfterTheTextEvenPastTheLastColumn) {
    scr_goto(78, 3);
    scr_draw_string("xy");
    EXPECT_EQ(cell(79, 3).glyph, 'y');
    EXPECT_EQ(cursor(), std::make_pair(80, 3));
}

// The bytes are taken as glyph numbers without UTF-8 decoding. The fourth, at column 13, is hidden
// by the clip area but still counts for the cursor.
TEST_F(DrawString, CodePageStringWritesBytesAsGlyphs) {
    fill_screen('.');
    scr_push_clip_area(0, 13, 0, 25);
    scr_goto(10, 4);
    scr_draw_cp_string("\xDA\xC4\xBF\xB3");
    EXPECT_EQ(dump_screen_text(9, 4, 14, 5), ".┌─┐.\n");
    EXPECT_EQ(cursor(), std::make_pair(14, 4));
}

TEST_F(DrawString, CodePageStringOnAHiddenRowOnlyMovesTheCursor) {
    fill_screen('.');
    scr_push_clip_area(0, 80, 5, 10);
    scr_goto(0, 4);
    scr_draw_cp_string("abc");
    EXPECT_EQ(dump_screen_row(4), std::string(80, '.'));
    EXPECT_EQ(cursor(), std::make_pair(3, 4));
}

using Shadow = DrawTest;

// The shadow covers columns 3 to 6, of which the clip area leaves 3 and 4. The dump starts at
// column 2, so these are its second and third cells.
TEST_F(Shadow, DarkensCellsInsideTheClipAreaAndKeepsTheirGlyphs) {
    fill_screen('.');
    scr_push_clip_area(0, 5, 0, 25);
    scr_draw_shadow(3, 1, 4, 2);
    EXPECT_EQ(dump_screen_attrs(2, 0, 7, 4), "0707070707\n"
                                             "0708080707\n"
                                             "0708080707\n"
                                             "0707070707\n");
    EXPECT_EQ(dump_screen_text(2, 0, 7, 4), ".....\n.....\n.....\n.....\n");
}

// Of columns -3 to 1 and rows 23 to 27, just columns 0 and 1 on rows 23 and 24 are on the screen.
TEST_F(Shadow, OffScreenPartsAreSkipped) {
    fill_screen('.');
    scr_draw_shadow(-3, 23, 5, 5);
    EXPECT_EQ(dump_screen_attrs(0, 23, 3, 25), "080807\n080807\n");
}

} // namespace
