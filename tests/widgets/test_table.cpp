// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <ostream>

#include <gtest/gtest.h>

#include "tests/widgets/test_table_cells.h"
#include "widgets/separator.h"
#include "widgets/spacer.h"
#include "widgets/table.h"

// The header is row 0 and counts as a row, so content starts at row 1. With no column widths set
// its spacers take no space, hence a size of 0 by 0, and the selection starts on header cell (0,
// 0).
TEST(Table, NewTableHoldsOnlyItsHeaderRow) {
    Table *table = ui_table_new(3);

    EXPECT_EQ(table->cells.size(), 3u);
    EXPECT_EQ(ui_table_rows(table), 1);
    EXPECT_EQ(describe_cells(table), "sss");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(table->cells[i]->parent, table);
    ui_widget_size_calc(table);
    EXPECT_EQ(table->w, 0u);
    EXPECT_EQ(table->h, 0u);
    EXPECT_EQ(table->sel_col, 0);
    EXPECT_EQ(table->sel_row, 0);
    ui_widget_destroy(table);
}

// A column count of 0 is raised to 1 here, so A and B land in separate rows. ui_table_set_columns
// ignores the same value instead.
TEST(Table, FewerThanOneColumnMakesOne) {
    Table *table = ui_table_new(0);

    EXPECT_EQ(table->columns, 1);
    EXPECT_EQ(describe_cells(table), "s");
    add_tokens(table, "AB");
    EXPECT_EQ(describe_cells(table), "s/A/B");
    ui_widget_destroy(table);
}

namespace {

struct AddCase {
    int columns;
    const char *tokens;
    // Expected describe_cells text; it starts with one 's' per column for the header row.
    const char *cells;
};

// GoogleTest prints a failing parameter through this operator and finds it by argument-dependent
// lookup, so it has to stay in the namespace of AddCase.
std::ostream &operator<<(std::ostream &out, const AddCase &c) {
    return out << c.columns << " columns, \"" << c.tokens << '"';
}

class TableAdd : public ::testing::TestWithParam<AddCase> {};

} // namespace

TEST_P(TableAdd, StoresCellsWithRowEndsAndSeparatorRows) {
    Table *table = table_of(GetParam().columns, GetParam().tokens);
    EXPECT_EQ(describe_cells(table), GetParam().cells);
    ui_widget_destroy(table);
}

// A row end pads an unfinished row with '>' but adds nothing to a full row or at a row's start:
// with three columns "A|B" gives "A>>/B", while "ABC|D" gives "ABC/D". A separator closes the row
// before it and fills its own, as in "SAS". Directly after another separator it replaces that one,
// even across a row end ("S|S"), but an empty cell in between keeps both ("S.S").
INSTANTIATE_TEST_SUITE_P(
    Contents, TableAdd,
    ::testing::Values(AddCase{3, "A|B", "sss/A>>/B"}, AddCase{3, "AB|", "sss/AB>"},
                      AddCase{3, "ABC|D", "sss/ABC/D"}, AddCase{3, "|A", "sss/A"},
                      AddCase{3, "A.v>", "sss/A_v/>"}, AddCase{3, "AS", "sss/A>>/S>>"},
                      AddCase{3, "SB", "sss/S>>/B"}, AddCase{3, "SS", "sss/S>>"},
                      AddCase{3, "S|S", "sss/S>>"}, AddCase{3, "S.S", "sss/S>>/_>>/S>>"},
                      AddCase{3, "SAS", "sss/S>>/A>>/S>>"}, AddCase{1, "SAS", "s/S/A/S"},
                      AddCase{1, "SS", "s/S"}, AddCase{1, "AS.", "s/A/S/_"}));

TEST(Table, LaterSeparatorTakesTheCellOfTheEarlierOne) {
    Table *table = ui_table_new(2);
    Separator *first = ui_separator_new(nullptr);
    Separator *second = ui_separator_new("Video");
    ui_table_add(table, first);

    ui_table_add(table, second);

    EXPECT_EQ(describe_cells(table), "ss/S>");
    // Both separators are described as 'S', so the pointer is what shows which one stayed. Index 2
    // is the first cell below the two header cells.
    EXPECT_EQ(table->cells[2], second);
    EXPECT_EQ(second->parent, table);
    ui_widget_destroy(table);
}

TEST(Table, AddMakesTheTableParentOfEveryWidget) {
    Probe *probe = probe_new('A');
    // The row end may stand in the list like a widget: it pads A's row to "A>", and B and C fill
    // the next one.
    Table *table = ui_table_new_with(2, {probe, UI_CELL_ROW_END, probe_new('B'), probe_new('C')});

    EXPECT_EQ(describe_cells(table), "ss/A>/BC");
    EXPECT_EQ(probe->parent, table);
    EXPECT_EQ(probe_marked(table, 'C')->parent, table);
    ui_widget_destroy(table);
}

// The column count is the length of the list with the empty cell counted, so three entries give
// three columns. The row still gets a header of its own above it.
TEST(Table, NewRowHasOneColumnPerCell) {
    Table *row = ui_table_new_row({probe_new('A'), UI_CELL_EMPTY, probe_new('B')});

    EXPECT_EQ(row->columns, 3);
    EXPECT_EQ(describe_cells(row), "sss/A_B");
    ui_widget_destroy(row);
}

namespace {

struct ColumnsCase {
    int from;
    const char *tokens;
    int to;
    const char *cells;
};

std::ostream &operator<<(std::ostream &out, const ColumnsCase &c) {
    return out << c.from << " -> " << c.to << " columns, \"" << c.tokens << '"';
}

class TableSetColumns : public ::testing::TestWithParam<ColumnsCase> {};

} // namespace

TEST_P(TableSetColumns, KeepsRowsAndSpansTheLastWidgetOverNewColumns) {
    const ColumnsCase &c = GetParam();
    Table *table = table_of(c.from, c.tokens);
    // Cell (0, 1) exists before and after the change in each case, so the selection can be
    // expected to stay where it is.
    ui_table_set_selection(table, 0, 1);

    ui_table_set_columns(table, c.to);

    EXPECT_EQ(table->columns, c.to);
    EXPECT_EQ(describe_cells(table), c.cells);
    EXPECT_EQ(table->sel_col, 0);
    EXPECT_EQ(table->sel_row, 1);
    for (std::size_t i = 0; i < table->cells.size(); ++i) {
        // Empty cells and span markers are not widgets, so parent must not be read through them.
        // The header spacers are checked too, including those added for new columns.
        if (table->cells[i] && table->cells[i] != UI_CELL_SPAN_RIGHT) {
            EXPECT_EQ(table->cells[i]->parent, table) << "cell " << i;
        }
    }
    ui_widget_destroy(table);
}

// Growing pads full rows, even one holding an empty cell: "S." goes from one column to two as
// "S>/_>". A last row that was not full stays short, so C in "AB|C" gets no marker. Shrinking cuts
// cells off at the right: "ABC|DE" at two columns loses C and the padding after E.
INSTANTIATE_TEST_SUITE_P(Changes, TableSetColumns,
                         ::testing::Values(ColumnsCase{1, "S.", 2, "ss/S>/_>"},
                                           ColumnsCase{1, "AB", 3, "sss/A>>/B>>"},
                                           ColumnsCase{2, "AB|C", 3, "sss/AB>/C"},
                                           ColumnsCase{3, "ABC|DE", 2, "ss/AB/DE"},
                                           ColumnsCase{2, "A>|B", 1, "s/A/B"},
                                           ColumnsCase{2, "AB", 2, "ss/AB"}));

TEST(Table, SetColumnsBelowOneChangesNothing) {
    Table *table = table_of(2, "AB");

    ui_table_set_columns(table, 0);

    EXPECT_EQ(table->columns, 2);
    EXPECT_EQ(describe_cells(table), "ss/AB");
    ui_widget_destroy(table);
}

TEST(Table, ColumnWidthsAreMinimumWidths) {
    Table *table = table_of(3, "ABC");
    probe_marked(table, 'A')->natural_w = 6;

    // Each column takes the larger of its minimum and its content: A needs 6 against 4, B needs 1
    // against 0, and C needs 1 against 2, which makes 6 + 1 + 2 = 9.
    ui_table_set_column_widths(table, {4, 0, 2});
    ui_widget_size_calc(table);

    // The minimum is kept as the width of the header spacer, which is how it takes part in the
    // size calculation. It stays 4 although the column grows to 6.
    EXPECT_EQ(static_cast<Spacer *>(table->cells[0])->width, 4);
    EXPECT_EQ(table->w, 6u + 1 + 2);
    EXPECT_EQ(table->h, 1u);
    ui_widget_destroy(table);
}

TEST(Table, ColumnWidthsBeyondTheColumnCountAreIgnored) {
    Table *table = table_of(2, "AB");

    // The third width has no column to go to; the total is 3 + 4 = 7.
    ui_table_set_column_widths(table, {3, 4, 9});
    ui_widget_size_calc(table);

    EXPECT_EQ(describe_cells(table), "ss/AB");
    EXPECT_EQ(table->w, 7u);
    ui_widget_destroy(table);
}

TEST(Table, ClearKeepsTheHeaderRowAndTheSelection) {
    Table *table = table_of(2, "AB|CD");
    ui_table_set_selection(table, 1, 2);

    ui_table_clear(table);

    EXPECT_EQ(table->cells.size(), 2u);
    EXPECT_EQ(describe_cells(table), "ss");
    EXPECT_EQ(table->sel_col, 1);
    EXPECT_EQ(table->sel_row, 2);
    // The selection still names row 2, which no longer exists, so the lookup has to yield null
    // rather than read past the header cells.
    EXPECT_EQ(ui_table_selected_widget(table), nullptr);
    add_tokens(table, "E");
    EXPECT_EQ(describe_cells(table), "ss/E");
    ui_widget_destroy(table);
}

TEST(Table, ReplacePutsTheNewWidgetInTheOldOnesCellAndKeepsTheFocusThere) {
    Table *table = table_of(2, "AB|CD");
    ui_table_set_selection(table, 1, 1);
    ui_widget_set_focus(table, 1);
    Probe *replacement = probe_new('X');

    // Index 3 is row 1 times two columns plus column 1, the selected cell holding B. As the table
    // has the focus, the replacement must receive it along with the cell.
    EXPECT_EQ(ui_table_replace(table, table->cells[3], replacement), 1);

    EXPECT_EQ(describe_cells(table), "ss/AX/CD");
    EXPECT_EQ(replacement->parent, table);
    EXPECT_EQ(replacement->focused, 1);
    EXPECT_EQ(ui_table_selected_widget(table), replacement);
    ui_widget_destroy(table);
}

TEST(Table, ReplaceOfAWidgetTheTableDoesNotHoldChangesNothing) {
    Table *table = table_of(1, "A");
    Table *nested = table_of(1, "B");
    ui_table_add(table, nested);
    Probe *stranger = probe_new('Z');
    Probe *replacement = probe_new('X');

    // Only the table's own cells count, not those of a nested table.
    EXPECT_EQ(ui_table_replace(table, nested->cells[1], replacement), 0);
    EXPECT_EQ(ui_table_replace(table, stranger, replacement), 0);
    // Replacing a widget by itself also counts as no change and returns 0.
    EXPECT_EQ(ui_table_replace(table, table->cells[1], table->cells[1]), 0);

    EXPECT_EQ(describe_cells(table), "s/A/T");
    EXPECT_EQ(replacement->parent, nullptr);
    // The refused calls took neither probe into the table, so the test still owns both and
    // destroys them itself.
    ui_widget_destroy(stranger);
    ui_widget_destroy(replacement);
    ui_widget_destroy(table);
}
