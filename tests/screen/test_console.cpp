// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <climits>
#include <ostream>
#include <utility>

#include <gtest/gtest.h>

#include "tests/screen/test_draw_fixture.h"

namespace {

using Console = DrawTest;

// Needed for attribute dumps, where a cell takes two hex digits and std::string(count, char) does
// not help. Zero or negative times give an empty string.
std::string repeat(const std::string &text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// Row y holds the letter 'A' + y in every column.
void fill_rows_with_letters() {
    // The 25 rows run from 'A' to 'Y', so after a scroll by one the top row reads 'B'.
    for (int y = 0; y < SCR_ROWS; ++y)
        for (int x = 0; x < SCR_COLUMNS; ++x)
            scr_get_buffer()[y * SCR_COLUMNS + x] = {static_cast<uint8_t>('A' + y), 0x07};
}

// The glyph is written before the scroll. It replaces the last 'Y' of row 24 and then moves up
// with that row, which is why it is expected in row 23.
TEST_F(Console, GlyphAtTheLastCellScrollsTheScreenUp) {
    fill_rows_with_letters();
    scr_set_fg(Color::Yellow);
    scr_set_bg(Color::Blue, 0);
    scr_goto(79, 24);
    scr_put_glyph('#');

    EXPECT_EQ(dump_screen_row(0), std::string(80, 'B'));
    EXPECT_EQ(dump_screen_row(22), std::string(80, 'X'));
    EXPECT_EQ(dump_screen_row(23), std::string(79, 'Y') + "#");
    // Blue is 1 in the high digit and yellow is 14 in the low one. The blank row that scrolls in
    // takes these current colours too, not the 0x07 of the old rows.
    EXPECT_EQ(cell(79, 23).attribute, 0x1E);
    for (int x = 0; x < SCR_COLUMNS; ++x)
        ASSERT_EQ(cell(x, 24).glyph, ' ');
    EXPECT_EQ(dump_screen_attrs(0, 24, 80, 25), repeat("1E", 80) + "\n");
    EXPECT_EQ(cursor(), std::make_pair(0, 24));
}

TEST_F(Console, GlyphAtTheEndOfARowWrapsToTheNextRow) {
    scr_goto(79, 3);
    scr_put_glyph('x');
    EXPECT_EQ(cell(79, 3).glyph, 'x');
    EXPECT_EQ(cursor(), std::make_pair(0, 4));
}

TEST_F(Console, GlyphTakesTheLowByteAndTheCurrentColours) {
    scr_set_fg(Color::Yellow);
    scr_set_bg(Color::Blue, 1);
    scr_goto(5, 2);
    // The sum is 475, whose low byte is 219. In the attribute below, the blink bit 0x80 joins blue
    // 0x10 and yellow 0x0E to give 0x9E.
    scr_put_glyph(0x100 + 219);
    EXPECT_EQ(cell(5, 2).glyph, 219);
    EXPECT_EQ(cell(5, 2).attribute, 0x9E);
    EXPECT_EQ(cursor(), std::make_pair(6, 2));
}

TEST_F(Console, BackspaceMovesLeftButNotPastColumnZeroAndWritesNothing) {
    fill_screen('.');
    scr_goto(0, 7);
    scr_put_char('\b');
    EXPECT_EQ(cursor(), std::make_pair(0, 7));
    scr_goto(5, 7);
    scr_put_char('\b');
    EXPECT_EQ(cursor(), std::make_pair(4, 7));
    EXPECT_EQ(dump_screen_row(7), std::string(80, '.'));
}

TEST_F(Console, PutLineWritesEveryByteThenALineFeed) {
    fill_screen('.');
    scr_goto(3, 2);
    scr_put_line("ab\bc\xC4");
    // The a goes to column 3 and b to column 4; the backspace returns to 4, where c replaces b.
    // Byte 0xC4 follows in column 5 and is dumped as a line character, and the dots after it stay.
    EXPECT_EQ(dump_screen_text(0, 2, 8, 3), "...ac─..\n");
    EXPECT_EQ(cursor(), std::make_pair(0, 3));
}

TEST_F(Console, LineFeedOnTheLastRowScrolls) {
    fill_rows_with_letters();
    scr_goto(10, 24);
    scr_put_char('\n');
    EXPECT_EQ(dump_screen_row(23), std::string(80, 'Y'));
    EXPECT_EQ(dump_screen_row(24), std::string(80, ' '));
    EXPECT_EQ(cursor(), std::make_pair(0, 24));
}

// Unlike a line feed at column 10 of this row, one at column 80 only returns the cursor to column
// 0.
TEST_F(Console, LineFeedRightOfTheLastRowScrollsNothing) {
    fill_rows_with_letters();
    const std::string before = dump_screen_text();
    scr_goto(80, 24);
    scr_put_char('\n');
    EXPECT_EQ(dump_screen_text(), before);
    EXPECT_EQ(cursor(), std::make_pair(0, 24));
}

TEST_F(Console, ClearFillsBlanksInTheCurrentColoursAndHomesTheCursor) {
    fill_rows_with_letters();
    scr_set_fg(Color::White);
    scr_set_bg(Color::Red, 0);
    scr_goto(40, 12);
    scr_clear();
    for (int i = 0; i < SCR_CELLS; ++i) {
        ASSERT_EQ(scr_get_buffer()[i].glyph, ' ');
        ASSERT_EQ(scr_get_buffer()[i].attribute, 0x4F);
    }
    EXPECT_EQ(cursor(), std::make_pair(0, 0));
}

TEST_F(Console, SavedColoursComeBackWithTheirBlinkBit) {
    scr_set_fg(Color::LightGreen);
    scr_set_bg(Color::Cyan, 1);
    SavedColors saved;
    scr_save_colors(&saved);
    // Cyan is 3 and the blink bit adds 8, so the saved background is 11. Together with foreground
    // 10 it gives the attribute 0xBA below.
    EXPECT_EQ(saved.background, 11);
    EXPECT_EQ(saved.foreground, 10);
    // Both colours are changed in between, so that only the restore can bring the old ones back.
    scr_set_fg(Color::Black);
    scr_set_bg(Color::Black, 0);
    scr_restore_colors(&saved);
    scr_put_glyph('x');
    EXPECT_EQ(cell(0, 0).attribute, 0xBA);
}

struct OffScreenCase {
    int x, y;
    int after_x, after_y;
};

std::ostream &operator<<(std::ostream &os, const OffScreenCase &c) {
    return os << "cursor (" << c.x << ", " << c.y << ")";
}

class OffScreenWrite : public DrawTest, public ::testing::WithParamInterface<OffScreenCase> {};

// Both text and attributes are compared, as a stray write could change the colours alone. The
// cursor still moves on by one, and from column 79 or beyond it goes to column 0.
TEST_P(OffScreenWrite, WritesNoCellAndMovesTheCursorOn) {
    const OffScreenCase &c = GetParam();
    fill_screen('.');
    const std::string before = dump_screen_text() + dump_screen_attrs();
    scr_goto(c.x, c.y);
    scr_put_glyph('#');
    EXPECT_EQ(dump_screen_text() + dump_screen_attrs(), before);
    EXPECT_EQ(cursor(), std::make_pair(c.after_x, c.after_y));
}

// Rows above the screen do move down on a wrap, so (79, -1) leads to (0, 0). With INT_MAX neither
// coordinate may be increased, and with INT_MIN the cell index y * SCR_COLUMNS + x would overflow,
// so the range check has to come before it is computed.
INSTANTIATE_TEST_SUITE_P(
    Cursors, OffScreenWrite,
    ::testing::Values(OffScreenCase{-1, 0, 0, 0}, OffScreenCase{-3, 5, -2, 5},
                      OffScreenCase{80, 3, 0, 4}, OffScreenCase{0, -1, 1, -1},
                      OffScreenCase{79, -1, 0, 0}, OffScreenCase{0, 25, 1, 25},
                      // Below the screen a new line neither scrolls nor moves further down.
                      OffScreenCase{79, 25, 0, 25}, OffScreenCase{INT_MAX, INT_MAX, 0, INT_MAX},
                      // Right of the last row: the wrap keeps the row and scrolls nothing.
                      OffScreenCase{80, 24, 0, 24},
                      OffScreenCase{INT_MIN, INT_MIN, INT_MIN + 1, INT_MIN}));

// Row 30 would start at cell 2400, past the 2000 cells of the buffer. The 300 characters also pass
// the end of the row three times, so the wrap is covered too.
TEST_F(Console, LongLineBelowTheScreenLeavesTheBufferAlone) {
    fill_screen('.');
    const std::string before = dump_screen_text();
    scr_goto(0, 30);
    scr_put_line(std::string(300, 'x').c_str());
    EXPECT_EQ(dump_screen_text(), before);
}

} // namespace
