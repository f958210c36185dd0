// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <ostream>

#include <gtest/gtest.h>

#include "tests/screen/test_draw_fixture.h"

namespace {

// Draws scrollbars in both directions and reads them back as text: an arrow at either end and a
// thumb on the track between. One case record serves both directions, whose results differ when
// the cursor lies past the range: the horizontal thumb stops at the last track cell, while the
// vertical one disappears. The remaining tests cover colours and clipping.
struct BarCase {
    int length, cursor, range;
    const char *track; // the bar read from its first cell to its last
};

std::ostream &operator<<(std::ostream &os, const BarCase &c) {
    return os << "length " << c.length << ", cursor " << c.cursor << ", range " << c.range;
}

class HorizontalScrollbar : public DrawTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(HorizontalScrollbar, ThumbSitsWhereTheCursorIs) {
    const BarCase &c = GetParam();
    fill_screen('.');
    scr_draw_hscrollbar(20, 4, c.length, c.cursor, c.range);
    EXPECT_EQ(dump_screen_text(20, 4, 20 + c.length, 5), std::string(c.track) + "\n");
}

// A bar of 10 has 8 track cells, numbered 0 to 7. Cursor 5 of 10 puts the thumb on cell 3, which
// fits 5 * 7 / 10 rounded down, and cursor 10 on cell 7. A range of 0 gives cell 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, HorizontalScrollbar,
    ::testing::Values(BarCase{10, 5, 10, "←▒▒▒█▒▒▒▒→"}, BarCase{10, 0, 10, "←█▒▒▒▒▒▒▒→"},
                      BarCase{10, 10, 10, "←▒▒▒▒▒▒▒█→"}, BarCase{10, 50, 10, "←▒▒▒▒▒▒▒█→"},
                      BarCase{10, 7, 0, "←█▒▒▒▒▒▒▒→"}, BarCase{3, 1, 2, "←█→"}));

class VerticalScrollbar : public DrawTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(VerticalScrollbar, ThumbSitsWhereTheCursorIs) {
    const BarCase &c = GetParam();
    fill_screen('.');
    scr_draw_vscrollbar(20, 4, c.length, c.cursor, c.range);
    std::string column;
    for (int y = 4; y < 4 + c.length; ++y) {
        column += dump_screen_text(20, y, 21, y + 1);
        // Each one-row dump ends in a newline, which is removed so that the cells join into one
        // string.
        column.pop_back();
    }
    EXPECT_EQ(column, c.track);
}

// The limit applies before the offset, so a cursor past the range leaves the track.
INSTANTIATE_TEST_SUITE_P(Cases, VerticalScrollbar,
                         ::testing::Values(BarCase{10, 5, 10, "↑▒▒▒█▒▒▒▒↓"},
                                           BarCase{10, 0, 10, "↑█▒▒▒▒▒▒▒↓"},
                                           BarCase{10, 10, 10, "↑▒▒▒▒▒▒▒█↓"},
                                           BarCase{10, 50, 10, "↑▒▒▒▒▒▒▒▒↓"},
                                           BarCase{10, 7, 0, "↑█▒▒▒▒▒▒▒↓"}));

using Scrollbar = DrawTest;

TEST_F(Scrollbar, BlackOnLightGreyAndTheCallersColoursKept) {
    scr_set_fg(Color::Yellow);
    scr_set_bg(Color::Blue, 1);
    scr_draw_hscrollbar(0, 0, 4, 0, 0);
    scr_draw_vscrollbar(79, 1, 3, 0, 0);
    EXPECT_EQ(dump_screen_attrs(0, 0, 4, 1), "70707070\n");
    EXPECT_EQ(dump_screen_attrs(79, 1, 80, 4), "70\n70\n70\n");
    SavedColors after;
    scr_save_colors(&after);
    EXPECT_EQ(after.foreground, Color::Yellow);
    // The second argument of scr_set_bg shows up as bit 8 in the saved background.
    EXPECT_EQ(after.background, Color::Blue | 8);
}

// The thumb stays at column 20 + 1 + 3 = 24, as in the unclipped bar, and the hidden cells keep
// their old attribute.
TEST_F(Scrollbar, PartlyHiddenBarKeepsItsVisibleCellsInPlace) {
    fill_screen('.');
    scr_push_clip_area(23, 80, 0, 25);
    scr_draw_hscrollbar(20, 4, 10, 5, 10);
    EXPECT_EQ(dump_screen_text(20, 4, 30, 5), "...▒█▒▒▒▒→\n");
    EXPECT_EQ(cell(22, 4).attribute, 0x07);
}

// Row 4 is just above the clip area, and column 30 is its exclusive right edge.
TEST_F(Scrollbar, HiddenRowOrColumnDrawsNothing) {
    fill_screen('.');
    const std::string before = dump_screen_text() + dump_screen_attrs();
    scr_push_clip_area(0, 30, 5, 25);
    scr_draw_hscrollbar(0, 4, 10, 0, 10);
    scr_draw_vscrollbar(30, 5, 10, 0, 10);
    EXPECT_EQ(dump_screen_text() + dump_screen_attrs(), before);
}

// The bar spans rows 4 to 9, and the clip area leaves 4 to 6: arrow, thumb and one track cell.
TEST_F(Scrollbar, VerticalBarCutAtTheClipAreaBottom) {
    fill_screen('.');
    scr_push_clip_area(0, 80, 0, 7);
    scr_draw_vscrollbar(20, 4, 6, 0, 10);
    EXPECT_EQ(dump_screen_text(20, 4, 21, 10), "↑\n█\n▒\n.\n.\n.\n");
}

} // namespace
