// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <ostream>

#include <gtest/gtest.h>

#include "tests/widgets/test_table_cells.h"
#include "widgets/label.h"
#include "widgets/table.h"

namespace {

struct MoveCase {
    const char *name;
    int columns;
    const char *tokens;
    int col, row; // selection before the key
    KeyCode key;
    bool shift;
    // 1 if the table used the key, 0 if it gives it back to the caller.
    int result;
    int to_col, to_row;
};

std::ostream &operator<<(std::ostream &out, const MoveCase &c) {
    return out << c.name << ": \"" << c.tokens << "\" from (" << c.col << ", " << c.row << ") key "
               << c.key << (c.shift ? " with Shift" : "");
}

// The modifier state belongs to SDL and outlives a test, so it is reset after each case; otherwise
// a held Shift would leak into the next one.
class TableMove : public ::testing::TestWithParam<MoveCase> {
  protected:
    void TearDown() override { SDL_SetModState(KMOD_NONE); }
};

// Rows of the arrow grid: A B C / d e f (nothing selectable) / G _ H / 1 (disabled) J _.
constexpr const char *grid = "ABC def G.H 1J.";
// Rows of the TAB grid: A B / c D / E 1.
constexpr const char *tabs = "AB cD E1";

} // namespace

TEST_P(TableMove, MovesTheSelectionOrGivesTheKeyBack) {
    const MoveCase &c = GetParam();
    Table *table = table_of(c.columns, c.tokens);
    ui_table_set_selection(table, c.col, c.row);
    // The key code carries no modifiers. The table tells Shift+Tab from Tab by SDL's state, so
    // this has to be set before the key press.
    SDL_SetModState(c.shift ? KMOD_LSHIFT : KMOD_NONE);

    EXPECT_EQ(ui_widget_key_press(table, c.key), c.result);

    EXPECT_EQ(table->sel_col, c.to_col);
    EXPECT_EQ(table->sel_row, c.to_row);
    ui_widget_destroy(table);
}

// Tab walks the cells in reading order and stops on disabled widgets, while the arrows pass over
// them: Down from G skips the disabled 1 and takes J. If the cell straight below is empty, Down
// looks to the right before the left, so from B it passes the unselectable row and picks H, not G.
// At an edge the result is 0 and the selection stays, which lets an enclosing table act on the
// key.
INSTANTIATE_TEST_SUITE_P(
    Keys, TableMove,
    ::testing::Values(
        MoveCase{"tab to the next cell", 2, tabs, 0, 1, Key::Tab, false, 1, 1, 1},
        MoveCase{"tab skips unselectable", 2, tabs, 1, 1, Key::Tab, false, 1, 1, 2},
        MoveCase{"tab reaches disabled", 2, tabs, 0, 3, Key::Tab, false, 1, 1, 3},
        MoveCase{"tab stops at the last", 2, tabs, 1, 3, Key::Tab, false, 0, 1, 3},
        MoveCase{"shift-tab goes back", 2, tabs, 1, 2, Key::Tab, true, 1, 1, 1},
        MoveCase{"shift-tab stops at the first", 2, tabs, 0, 1, Key::Tab, true, 0, 0, 1},
        MoveCase{"down skips a row", 3, grid, 0, 1, Key::Down, false, 1, 0, 3},
        MoveCase{"down prefers the right", 3, grid, 1, 1, Key::Down, false, 1, 2, 3},
        MoveCase{"down skips disabled", 3, grid, 0, 3, Key::Down, false, 1, 1, 4},
        MoveCase{"down at the bottom", 3, grid, 1, 4, Key::Down, false, 0, 1, 4},
        MoveCase{"up skips a row", 3, grid, 2, 3, Key::Up, false, 1, 2, 1},
        MoveCase{"up never selects the header", 3, grid, 1, 1, Key::Up, false, 0, 1, 1},
        MoveCase{"left over an empty cell", 3, grid, 2, 3, Key::Left, false, 1, 0, 3},
        MoveCase{"left skips disabled", 3, grid, 1, 4, Key::Left, false, 0, 1, 4},
        MoveCase{"right over an empty cell", 3, grid, 0, 3, Key::Right, false, 1, 2, 3},
        MoveCase{"right at the edge", 3, grid, 2, 1, Key::Right, false, 0, 2, 1},
        MoveCase{"other keys", 3, grid, 0, 1, Key::Enter, false, 0, 0, 1}));

TEST(TableNav, SelectedWidgetSeesTheKeyFirst) {
    Table *table = table_of(1, "AB");
    Probe *a = probe_marked(table, 'A');
    // A uses Down itself, so the selection stays on row 1. It is offered Tab as well but declines
    // it, and then the table moves on; hence two keys seen.
    a->consumes = Key::Down;
    ui_table_set_selection(table, 0, 1);

    EXPECT_EQ(ui_widget_key_press(table, Key::Down), 1);
    EXPECT_EQ(table->sel_row, 1);
    EXPECT_EQ(ui_widget_key_press(table, Key::Tab), 1);
    EXPECT_EQ(table->sel_row, 2);
    EXPECT_EQ(a->keys_seen, 2);
    ui_widget_destroy(table);
}

TEST(TableNav, UnselectableSelectedWidgetGetsNoKeys) {
    Table *table = table_of(1, "aB");
    // ui_table_set_selection accepts a cell that cannot be selected by keyboard. The key then goes
    // straight to the table's own navigation, and a does not see it.
    ui_table_set_selection(table, 0, 1);

    EXPECT_EQ(ui_widget_key_press(table, Key::Down), 1);
    EXPECT_EQ(probe_marked(table, 'a')->keys_seen, 0);
    ui_widget_destroy(table);
}

TEST(TableNav, TabIntoANestedTableFocusesItsOwnSelection) {
    Table *inner = table_of(2, "YZ");
    Table *outer = ui_table_new(1);
    add_tokens(outer, "X");
    ui_table_add(outer, inner);
    add_tokens(outer, "W");
    Probe *x = probe_marked(outer, 'X'), *w = probe_marked(outer, 'W');
    Probe *z = probe_marked(inner, 'Z');
    // The inner table keeps its own selection while the focus is elsewhere, so Tab must land on Z
    // rather than on Y, the first cell.
    ui_table_set_selection(inner, 1, 1);
    ui_table_set_selection(outer, 0, 1);
    ui_widget_set_focus(outer, 1);
    EXPECT_EQ(x->focused, 1);

    EXPECT_EQ(ui_widget_key_press(outer, Key::Tab), 1);
    // The lookup follows the selection down through nested tables and returns the innermost
    // widget, not the inner table.
    EXPECT_EQ(ui_table_selected_widget(outer), z);
    EXPECT_EQ(z->focused, 1);
    EXPECT_EQ(x->focused, 0);

    // Z is the inner table's last cell, so TAB leaves it for W.
    EXPECT_EQ(ui_widget_key_press(outer, Key::Tab), 1);
    EXPECT_EQ(w->focused, 1);
    EXPECT_EQ(z->focused, 0);
    ui_widget_destroy(outer);
}

TEST(TableNav, SelectReachesThroughNestedTables) {
    Table *inner = table_of(2, "YZ");
    Table *outer = table_of(1, "X");
    ui_table_add(outer, inner);
    Probe *z = probe_marked(inner, 'Z');
    Probe *stranger = probe_new('Q');

    // The search goes into nested tables and sets the selection on each level: cell (1, 1) inside
    // and row 2 outside.
    EXPECT_EQ(ui_table_select(outer, z), 1);
    EXPECT_EQ(inner->sel_col, 1);
    EXPECT_EQ(inner->sel_row, 1);
    EXPECT_EQ(outer->sel_row, 2);
    EXPECT_EQ(ui_table_selected_widget(outer), z);
    EXPECT_EQ(ui_table_select(outer, stranger), 0);
    EXPECT_EQ(ui_table_select(outer, nullptr), 0);
    // A failed search, for a foreign widget or null, leaves the earlier selection in place.
    EXPECT_EQ(outer->sel_row, 2);
    ui_widget_destroy(outer);
    // This probe was not added to a table, so destroying outer does not cover it.
    ui_widget_destroy(stranger);
}

// Selecting by pointer succeeds on a widget that Tab and the arrows would skip, so callers that
// need a selectable one must check that themselves.
TEST(TableNav, SelectIgnoresSelectability) {
    Table *table = table_of(1, "Ab");

    EXPECT_EQ(ui_table_select(table, probe_marked(table, 'b')), 1);
    EXPECT_EQ(table->sel_row, 2);
    ui_widget_destroy(table);
}

TEST(TableNav, SelectedWidgetIsNoneOnEmptyOrMissingCells) {
    Table *table = table_of(2, "A.");
    ui_table_set_selection(table, 1, 1);
    EXPECT_EQ(ui_table_selected_widget(table), nullptr);
    // Row 5 does not exist, yet it is accepted as a selection. The range check therefore has to
    // happen when the selected widget is looked up.
    ui_table_set_selection(table, 0, 5);
    EXPECT_EQ(ui_table_selected_widget(table), nullptr);
    ui_widget_destroy(table);
}

TEST(TableNav, FocusedTableMovesTheFocusWithTheSelection) {
    Table *table = table_of(1, "AB");
    Probe *a = probe_marked(table, 'A'), *b = probe_marked(table, 'B');
    ui_table_set_selection(table, 0, 1);
    EXPECT_EQ(a->focused, 0); // an unfocused table only records the selection

    ui_widget_set_focus(table, 1);
    EXPECT_EQ(a->focused, 1);
    // With the focus on the table, a selection change takes it from the old widget and gives it to
    // the new one in the same call.
    ui_table_set_selection(table, 0, 2);
    EXPECT_EQ(a->focused, 0);
    EXPECT_EQ(b->focused, 1);
    ui_widget_set_focus(table, 0);
    EXPECT_EQ(b->focused, 0);
    ui_widget_destroy(table);
}

TEST(TableNav, SelectableFallsBackToTheFirstSelectableCellEvenIfDisabled) {
    Table *table = table_of(1, "a1B");

    // Asking can change state: the selection moves from the header to the disabled 1 in row 2,
    // although the enabled B follows. The repair done while drawing differs, as it looks for an
    // enabled cell.
    EXPECT_EQ(ui_widget_selectable(table), 1);
    EXPECT_EQ(table->sel_row, 2);
    ui_widget_destroy(table);

    Table *none = table_of(2, "ab");
    EXPECT_EQ(ui_widget_selectable(none), 0);
    ui_widget_destroy(none);
}

// A selection that is already valid is not reset to the first candidate, so B stays selected
// instead of A.
TEST(TableNav, SelectableKeepsASelectableSelection) {
    Table *table = table_of(1, "AB");
    ui_table_set_selection(table, 0, 2);

    EXPECT_EQ(ui_widget_selectable(table), 1);
    EXPECT_EQ(table->sel_row, 2);
    ui_widget_destroy(table);
}

namespace {

struct ClickCase {
    const char *name;
    // Screen position of the click; sel_col and sel_row below are cell indices instead.
    int column, row;
    KeyCode button;
    char clicked; // 0: no widget gets it
    int sel_col, sel_row;
};

std::ostream &operator<<(std::ostream &out, const ClickCase &c) {
    return out << c.name;
}

class TableClick : public ::testing::TestWithParam<ClickCase> {};

} // namespace

// Row 1: A at columns 10..12 and the unselectable b at 13..14; row 2: the disabled 1.
TEST_P(TableClick, GoesToTheWidgetUnderThePoint) {
    const ClickCase &c = GetParam();
    Table *table = table_of(2, "Ab 1");
    probe_marked(table, 'A')->natural_w = 3;
    probe_marked(table, 'b')->natural_w = 2;
    table->x = 10;
    table->y = 5;
    // Layout gives the probes the rectangles that clicks are matched against, so it has to follow
    // the width and position changes.
    ui_widget_layout(table);
    // Starts on A, so a click that keeps the selection is expected to leave (0, 1).
    ui_table_set_selection(table, 0, 1);

    ui_widget_mouse_press(table, c.column, c.row, c.button);

    // Checking all three probes also catches a click delivered to the wrong widget or to two of
    // them. With clicked 0 no mark matches, and each count must be 0.
    for (char mark : {'A', 'b', '1'}) {
        Probe *probe = probe_marked(table, mark);
        EXPECT_EQ(probe->clicks, mark == c.clicked ? 1 : 0) << mark;
        if (mark == c.clicked) {
            EXPECT_EQ(probe->last_button, c.button);
        }
    }
    EXPECT_EQ(table->sel_col, c.sel_col);
    EXPECT_EQ(table->sel_row, c.sel_row);
    ui_widget_destroy(table);
}

// The columns are 3 + 2 wide from x 10, so 15 is the first position past the right edge, and the
// rows lie at y 5 and 6, so 7 is below. The click on b is delivered without moving the selection,
// while the disabled 1 does become selected.
INSTANTIATE_TEST_SUITE_P(
    Points, TableClick,
    ::testing::Values(ClickCase{"selectable", 12, 5, Key::MouseLeft, 'A', 0, 1},
                      ClickCase{"right button passes on", 10, 5, Key::MouseRight, 'A', 0, 1},
                      ClickCase{"unselectable keeps the selection", 14, 5, Key::MouseLeft, 'b', 0,
                                1},
                      ClickCase{"disabled is selected", 11, 6, Key::MouseLeft, '1', 0, 2},
                      ClickCase{"outside every widget", 15, 5, Key::MouseLeft, 0, 0, 1},
                      ClickCase{"below the table", 10, 7, Key::MouseLeft, 0, 0, 1}));

namespace {

struct ScrollCase {
    int from_row;
    // Distance in text lines, not table rows; negative values go up.
    int lines;
    int result;
    int to_row;
};

std::ostream &operator<<(std::ostream &out, const ScrollCase &c) {
    return out << "from row " << c.from_row << " by " << c.lines;
}

class TableScroll : public ::testing::TestWithParam<ScrollCase> {};

} // namespace

// Rows: the header, A one line, B two lines, c one line (not selectable), D one line.
TEST_P(TableScroll, MovesBySelectableRowsUntilTheDistanceIsCovered) {
    const ScrollCase &c = GetParam();
    Table *table = table_of(1, "ABcD");
    // With B two lines high, line distances and row counts differ, so the cases can tell them
    // apart.
    probe_marked(table, 'B')->natural_h = 2;
    ui_table_set_selection(table, 0, c.from_row);

    EXPECT_EQ(ui_table_scroll(table, c.lines), c.result);
    EXPECT_EQ(table->sel_row, c.to_row);
    ui_widget_destroy(table);
}

// B lies one line below A, so a distance of 1 stops there. A distance of 2 is not yet covered at B
// and goes on past the unselectable c to D. Upward from D, -1 reaches B and -3 goes on to A. If
// the rows run out, the last selectable one is taken and the result is still 1, as with 10 from B;
// 0 means that the selection did not move.
INSTANTIATE_TEST_SUITE_P(Distances, TableScroll,
                         ::testing::Values(ScrollCase{1, 0, 0, 1}, ScrollCase{1, 1, 1, 2},
                                           ScrollCase{1, 2, 1, 4}, ScrollCase{1, 3, 1, 4},
                                           ScrollCase{2, 10, 1, 4}, ScrollCase{4, 1, 0, 4},
                                           ScrollCase{4, -1, 1, 2}, ScrollCase{4, -3, 1, 1},
                                           ScrollCase{1, -1, 0, 1}));
