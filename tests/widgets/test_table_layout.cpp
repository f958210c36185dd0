// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <ostream>

#include <gtest/gtest.h>

#include "tests/widgets/test_table_cells.h"
#include "widgets/label.h"
#include "widgets/separator.h"
#include "widgets/table.h"

namespace {

// Three columns 2, 3 and 4 wide (set in the header) show every column span in a widget's width.
struct SpanCase {
    const char *tokens;
    char mark;
    // Expected size in screen cells after layout, not a count of table cells.
    unsigned int w, h;
};

std::ostream &operator<<(std::ostream &out, const SpanCase &c) {
    return out << '"' << c.tokens << "\", widget " << c.mark;
}

class TableSpan : public ::testing::TestWithParam<SpanCase> {};

// The minimum widths have to be set before the size calculation that uses them. The one-wide
// probes fit inside them, so a probe's laid-out width tells which columns it covers.
Table *laid_out(const char *tokens) {
    Table *table = table_of(3, tokens);
    ui_table_set_column_widths(table, {2, 3, 4});
    ui_widget_size_calc(table);
    ui_widget_layout(table);
    return table;
}

} // namespace

TEST_P(TableSpan, WidgetCoversItsOverflowCells) {
    const SpanCase &c = GetParam();
    Table *table = laid_out(c.tokens);
    Probe *probe = probe_marked(table, c.mark);
    // Stops the test here, because the checks below read through the pointer.
    ASSERT_NE(probe, nullptr);

    // A widget ending a short row reaches the right edge without markers: B in "AB" gets 3 + 4 =
    // 7. An empty cell ends the span, so A in "A.B" keeps 2. Another widget below narrows it: in
    // "A>r vBr" A is 2 wide and 2 high, where "A>r v>r" gives 5 by 2.
    EXPECT_EQ(probe->w, c.w);
    EXPECT_EQ(probe->h, c.h);
    ui_widget_destroy(table);
}

// Lower-case r rulers give the rows of row-span cases their height of one.
INSTANTIATE_TEST_SUITE_P(
    Spans, TableSpan,
    ::testing::Values(SpanCase{"A|B", 'A', 9, 1}, SpanCase{"A|B", 'B', 9, 1},
                      SpanCase{"ABC", 'A', 2, 1}, SpanCase{"AB", 'B', 7, 1},
                      SpanCase{"A>B", 'A', 5, 1}, SpanCase{"A.B", 'A', 2, 1},
                      SpanCase{"A>r v>r", 'A', 5, 2}, SpanCase{"A>r vvr", 'A', 5, 2},
                      SpanCase{"A>r vBr", 'A', 2, 2}, SpanCase{"A>r v", 'A', 5, 1},
                      SpanCase{"ABr v.r", 'A', 2, 2}, SpanCase{"ABr .vr", 'A', 2, 1},
                      SpanCase{"ABr .vr", 'B', 3, 2}, SpanCase{"A>> v>> v>>", 'A', 9, 1}));

TEST(TableLayout, WideSpanWidensOnlyItsLeftmostColumn) {
    Table *table = table_of(3, "ABC|W");
    Probe *a = probe_marked(table, 'A'), *b = probe_marked(table, 'B');
    Probe *c = probe_marked(table, 'C'), *wide = probe_marked(table, 'W');
    for (Probe *probe : {a, b, c})
        probe->natural_w = 2;
    // W covers three columns that need 2 + 2 + 2 = 6. The missing 4 go to the first one, which
    // becomes 6 wide, so B starts at 5 + 6 = 11 and C at 13.
    wide->natural_w = 10;
    table->x = 5;

    ui_widget_size_calc(table);
    ui_widget_layout(table);

    EXPECT_EQ(table->w, 10u);
    EXPECT_EQ(a->w, 6u);
    EXPECT_EQ(b->w, 2u);
    EXPECT_EQ(b->x, 11);
    EXPECT_EQ(c->x, 13);
    EXPECT_EQ(wide->w, 10u);
    ui_widget_destroy(table);
}

TEST(TableLayout, TallSpanRaisesOnlyItsTopRow) {
    Table *table = table_of(2, "TA vB");
    Probe *tall = probe_marked(table, 'T'), *a = probe_marked(table, 'A');
    Probe *b = probe_marked(table, 'B');
    // T covers two rows of height 1 and lacks one line. The top row takes it and becomes 2 high,
    // so B starts at 4 + 2 = 6 and keeps its height of 1.
    tall->natural_h = 3;
    table->y = 4;

    ui_widget_size_calc(table);
    ui_widget_layout(table);

    EXPECT_EQ(table->h, 3u);
    EXPECT_EQ(tall->h, 3u);
    EXPECT_EQ(a->h, 2u);
    EXPECT_EQ(b->y, 6);
    EXPECT_EQ(b->h, 1u);
    ui_widget_destroy(table);
}

namespace {

struct AlignCase {
    int align;
    bool separator; // a captioned Separator instead of a 5-wide Label
    // Expected position and width of the child; the table itself covers columns 10 to 39.
    int x;
    unsigned int w;
};

std::ostream &operator<<(std::ostream &out, const AlignCase &c) {
    return out << "align " << c.align << (c.separator ? " separator" : " label");
}

class TableAlign : public ::testing::TestWithParam<AlignCase> {};

} // namespace

TEST_P(TableAlign, PlacesTheChildInAStretchedSingleColumn) {
    const AlignCase &c = GetParam();
    Widget *child = c.separator ? static_cast<Widget *>(ui_separator_new("Video"))
                                : static_cast<Widget *>(ui_label_new("Hello"));
    ui_widget_set_align(child, c.align);
    Table *table = ui_table_new_with(1, {child});
    table->x = 10;
    table->y = 3;
    // Set by hand with no ui_widget_size_calc afterwards, as that call would replace 30 by the
    // natural width and leave nothing to align in.
    table->w = 30;

    ui_widget_layout(table);

    EXPECT_EQ(child->x, c.x);
    EXPECT_EQ(child->y, 3);
    EXPECT_EQ(child->w, c.w);
    EXPECT_EQ(child->h, 1u);
    ui_widget_destroy(table);
}

// Centring rounds down: 10 + (30 - 5) / 2 = 22. Right alignment gives 10 + 30 - 5 = 35. An unknown
// value such as 7 acts like left, where the child fills the whole column. A separator with another
// alignment shrinks to its natural width but stays at the left edge.
INSTANTIATE_TEST_SUITE_P(Alignments, TableAlign,
                         ::testing::Values(AlignCase{UI_ALIGN_LEFT, false, 10, 30},
                                           AlignCase{UI_ALIGN_CENTER, false, 22, 5},
                                           AlignCase{UI_ALIGN_RIGHT, false, 35, 5},
                                           AlignCase{7, false, 10, 30},
                                           AlignCase{UI_ALIGN_LEFT, true, 10, 30},
                                           AlignCase{UI_ALIGN_CENTER, true, 10, 7},
                                           AlignCase{UI_ALIGN_RIGHT, true, 10, 7}));

// Stretching applies to a table with a single column. Here the columns keep 3 and 1, and the other
// 16 of the 20 stay unused.
TEST(TableLayout, SeveralColumnsLeaveExtraWidthEmptyAtTheRight) {
    Table *table = table_of(2, "AB");
    probe_marked(table, 'A')->natural_w = 3;
    table->x = 0;
    table->w = 20;

    ui_widget_layout(table);

    EXPECT_EQ(probe_marked(table, 'A')->w, 3u);
    EXPECT_EQ(probe_marked(table, 'B')->x, 3);
    EXPECT_EQ(probe_marked(table, 'B')->w, 1u);
    ui_widget_destroy(table);
}

TEST(TableLayout, NestedTablesLayOutTheirOwnChildren) {
    Probe *a = probe_new('A', 3, 1), *b = probe_new('B', 2, 1), *c = probe_new('C', 4, 2);
    Table *row = ui_table_new_row({a, b});
    Table *outer = ui_table_new_with(1, {c, row});
    outer->x = 5;
    outer->y = 2;
    outer->w = 20;

    ui_widget_size_calc(outer);
    // The calculation has replaced the 20 set before it by the wider child's 3 + 2 = 5; the height
    // is 2 + 1. That is why w is set again before layout.
    EXPECT_EQ(outer->w, 5u);
    EXPECT_EQ(outer->h, 3u);
    outer->w = 20;
    ui_widget_layout(outer);

    EXPECT_EQ(row->x, 5);
    EXPECT_EQ(row->y, 4);
    // The outer table has one column and stretches the row to 20, but the row has two columns, so
    // B inside it stays 2 wide.
    EXPECT_EQ(row->w, 20u);
    EXPECT_EQ(a->x, 5);
    EXPECT_EQ(b->x, 8);
    EXPECT_EQ(b->y, 4);
    EXPECT_EQ(b->w, 2u);
    EXPECT_EQ(c->w, 20u);
    ui_widget_destroy(outer);
}
