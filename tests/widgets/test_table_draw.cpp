// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <gtest/gtest.h>

#include "tests/support/screen_dump.h"
#include "tests/widgets/test_table_cells.h"
#include "widgets/label.h"
#include "widgets/separator.h"
#include "widgets/spacer.h"
#include "widgets/table.h"

using TableDraw = WidgetFixture;

namespace {

// Gives the table a position and, if w is not 0, a width, then lays it out. The size calculation
// has to come first because it overwrites w; with w 0 the calculated width stays.
void lay_out_at(Table *table, int x, int y, unsigned int w) {
    ui_widget_size_calc(table);
    table->x = x;
    table->y = y;
    if (w) table->w = w;
    ui_widget_layout(table);
}

} // namespace

// The selection starts on header cell (0, 0). Drawing passes a and b, which are not selectable,
// and the disabled 1, and settles on C at (1, 2).
TEST_F(TableDraw, RepairMovesANewSelectionToTheFirstEnabledSelectableCell) {
    Table *table = table_of(2, "ab 1C");
    lay_out_at(table, 0, 0, 0);

    ui_widget_draw(table);

    EXPECT_EQ(table->sel_col, 1);
    EXPECT_EQ(table->sel_row, 2);
    ui_widget_destroy(table);
}

// The selected b cannot take the selection and nothing follows it. A, one row above, would
// qualify, but the search does not turn back, so row 2 stays selected.
TEST_F(TableDraw, RepairLooksDownwardFromTheSelectedRowOnly) {
    Table *table = table_of(1, "Ab");
    ui_table_set_selection(table, 0, 2);
    lay_out_at(table, 0, 0, 0);

    ui_widget_draw(table);

    EXPECT_EQ(table->sel_row, 2);
    ui_widget_destroy(table);
}

TEST_F(TableDraw, RepairFocusesTheNewSelectionOfAFocusedTable) {
    Table *table = table_of(1, "aB");
    Probe *b = probe_marked(table, 'B');
    // The selection is still on the header at this point, so B does not have the focus yet. The
    // draw that moves the selection to B must also hand it the focus.
    ui_widget_set_focus(table, 1);
    lay_out_at(table, 0, 0, 0);

    ui_widget_draw(table);

    EXPECT_EQ(b->focused, 1);
    ui_widget_destroy(table);
}

TEST_F(TableDraw, CellsDrawInArrayOrderOverAFrameBox) {
    Table *table = ui_table_new(1);
    // The separator comes first in the array, so its box is drawn before the labels and their text
    // lands on top of it. Drawn last, the box could wipe them out.
    ui_table_add_many(table, {ui_separator_new_framed(" Keys ", 2, 4, Color::Yellow),
                              ui_label_new_indented("Up"), ui_label_new_indented("Down")});
    lay_out_at(table, 2, 1, 12);

    ui_widget_draw(table);

    // The end column and row are exclusive: 1 to 17 covers 16 columns. The frame fills columns 2
    // to 15 and the indented labels start at column 3.
    EXPECT_EQ(dump_screen_text(1, 1, 17, 5), screen_lines({
                                                 " ┌ Keys ──────┐ ",
                                                 " │Up          │ ",
                                                 " │Down        │ ",
                                                 " └────────────┘ ",
                                             }));
    ui_widget_destroy(table);
}

TEST_F(TableDraw, AlignedLabelsInAStretchedColumn) {
    Label *centred = ui_label_new("abc");
    Label *right = ui_label_new("de");
    ui_widget_set_align(centred, UI_ALIGN_CENTER);
    ui_widget_set_align(right, UI_ALIGN_RIGHT);
    Table *table = ui_table_new_with(1, {ui_label_new("left"), centred, right});
    lay_out_at(table, 0, 0, 10);
    // This must precede the draw, since the aligned labels pick up the colours current at that
    // time. In a width of 10, "abc" starts at (10 - 3) / 2 = 3 and "de" at 10 - 2 = 8.
    scr_set_bg(Color::Blue, 0);

    ui_widget_draw(table);

    EXPECT_EQ(dump_screen_text(0, 0, 11, 3), screen_lines({
                                                 "left       ",
                                                 "   abc     ",
                                                 "        de ",
                                             }));
    // Only the aligned labels' own cells are drawn in the table's colours.
    EXPECT_EQ(dump_screen_attrs(0, 1, 11, 2), "0707071717170707070707\n");
    ui_widget_destroy(table);
}

// The nested row spans both columns and is wider than they are, so it widens the first.
TEST_F(TableDraw, WideNestedRowWidensTheFirstColumn) {
    Table *row = ui_table_new_row({ui_label_new("Fire"), ui_label_new("Ctrl")});
    // The row is 8 + 6 = 14 wide, while "Speed" and "5" need 5 + 1. The first outer column
    // therefore grows to 13, which puts "5" at screen column 1 + 13 = 14.
    ui_table_set_column_widths(row, {8, 6});
    Table *table = ui_table_new_with(2, {ui_label_new("Speed"), ui_label_new("5"), row});
    lay_out_at(table, 1, 1, 0);

    ui_widget_draw(table);

    EXPECT_EQ(dump_screen_text(0, 1, 16, 3), screen_lines({
                                                 " Speed        5 ",
                                                 " Fire    Ctrl   ",
                                             }));
    ui_widget_destroy(table);
}

TEST_F(TableDraw, SpacerReservesItsRectangleAndDrawsNothing) {
    // The dots show which cells the draw touches. The spacer's two rows keep theirs, while the
    // labels blank the rest of the column, which the spacer makes 4 wide.
    for (int row = 0; row < 5; ++row) {
        scr_goto(0, row);
        scr_draw_string("......");
    }
    Spacer *spacer = ui_spacer_new(4, 2);
    Table *table = ui_table_new_with(1, {ui_label_new("ab"), spacer, ui_label_new("cd")});
    lay_out_at(table, 1, 0, 0);

    ui_widget_draw(table);

    EXPECT_EQ(spacer->w, 4u);
    EXPECT_EQ(spacer->h, 2u);
    // A result of 0 means that the spacer leaves the key to its caller.
    EXPECT_EQ(ui_widget_key_press(spacer, Key::Enter), 0);
    EXPECT_EQ(dump_screen_text(0, 0, 6, 5), screen_lines({
                                                ".ab  .",
                                                "......",
                                                "......",
                                                ".cd  .",
                                                "......",
                                            }));
    ui_widget_destroy(table);
}
