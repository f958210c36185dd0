// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <cstdlib>

#include "screen/input.h"
#include "widgets/table_internal.h"

namespace {

int selected_index(const Table *table) {
    return table->sel_row * table->columns + table->sel_col;
}

void select_index(Table *table, int index) {
    ui_table_set_selection(table, index % table->columns, index / table->columns);
}

// The first row from row onward, stepping by step, with a selectable cell near the selected
// column.
int move_by_rows(Table *table, int row, int step) {
    const int rows = ui_table_rows(table);
    for (; row >= 0 && row < rows; row += step) {
        int column = ui_table_nearest_column(table, row, table->sel_col);
        if (column >= 0) {
            ui_table_set_selection(table, column, row);
            return 1;
        }
    }
    return 0;
}

int move_by_columns(Table *table, int step) {
    for (int column = table->sel_col + step; column >= 0 && column < table->columns;
         column += step) {
        if (ui_table_cell_selectable(table, column, table->sel_row)) {
            ui_table_set_selection(table, column, table->sel_row);
            return 1;
        }
    }
    return 0;
}

// TAB ignores enabled and ends at either end of the array without wrapping around.
int move_by_tab(Table *table, int step) {
    for (int i = selected_index(table) + step; i >= 0 && i < ui_table_cell_count(table);
         i += step) {
        Widget *cell = table->cells[i];
        if (ui_table_cell_holds_widget(cell) && ui_widget_selectable(cell)) {
            select_index(table, i);
            return 1;
        }
    }
    return 0;
}

} // namespace

int ui_table_cell_selectable(Table *table, int column, int row) {
    Widget *widget = ui_table_widget_at(table, column, row);
    return widget && ui_widget_selectable(widget) && widget->enabled;
}

int ui_table_nearest_column(Table *table, int row, int column) {
    for (int d = 0; d < table->columns; ++d) {
        if (ui_table_cell_selectable(table, column + d, row)) return column + d;
        if (ui_table_cell_selectable(table, column - d, row)) return column - d;
    }
    return -1;
}

void ui_table_set_selection(Table *table, int column, int row) {
    if (table->sel_col == column && table->sel_row == row) return;
    if (table->focused)
        ui_widget_set_focus(ui_table_widget_at(table, table->sel_col, table->sel_row), 0);
    table->sel_col = column;
    table->sel_row = row;
    if (table->focused) ui_widget_set_focus(ui_table_widget_at(table, column, row), 1);
}

int ui_table_select(Table *table, Widget *widget) {
    if (!ui_table_cell_holds_widget(widget)) return 0;
    for (int i = 0; i < ui_table_cell_count(table); ++i) {
        Widget *cell = table->cells[i];
        if (!ui_table_cell_holds_widget(cell)) continue;
        // The inner table's selection is set before the outer one.
        if (cell == widget || (cell->widget_class == &ui_table_class &&
                               ui_table_select(static_cast<Table *>(cell), widget))) {
            select_index(table, i);
            return 1;
        }
    }
    return 0;
}

Widget *ui_table_selected_widget(Table *table) {
    Widget *widget = ui_table_widget_at(table, table->sel_col, table->sel_row);
    if (widget && widget->widget_class == &ui_table_class)
        return ui_table_selected_widget(static_cast<Table *>(widget));
    return widget;
}

int ui_table_scroll(Table *table, int lines) {
    if (lines == 0) return 0;
    TableSizes sizes;
    ui_table_compute_sizes(table, &sizes);
    const int rows = ui_table_rows(table), step = lines > 0 ? 1 : -1;
    const unsigned int goal = static_cast<unsigned int>(std::abs(lines));
    unsigned int distance = 0;
    int moved = 0;
    for (int row = table->sel_row; row >= 0 && row < rows;) {
        distance += sizes.heights[row];
        row += step;
        int column = ui_table_nearest_column(table, row, table->sel_col);
        if (column < 0) continue;
        ui_table_set_selection(table, column, row);
        moved = 1;
        if (distance >= goal) break;
    }
    return moved;
}

int ui_table_class_selectable(Widget *widget) {
    Table *table = static_cast<Table *>(widget);
    if (ui_table_cell_selectable(table, table->sel_col, table->sel_row)) return 1;
    // The fallback ignores enabled, like TAB.
    for (int i = 0; i < ui_table_cell_count(table); ++i) {
        Widget *cell = table->cells[i];
        if (ui_table_cell_holds_widget(cell) && ui_widget_selectable(cell)) {
            select_index(table, i);
            return 1;
        }
    }
    return 0;
}

int ui_table_class_key_press(Widget *widget, KeyCode key) {
    Table *table = static_cast<Table *>(widget);
    // Nested tables handle their own navigation first and pass on only what they cannot use.
    Widget *selected = ui_table_widget_at(table, table->sel_col, table->sel_row);
    if (selected && ui_widget_selectable(selected) && ui_widget_key_press(selected, key)) return 1;
    switch (key) {
    case Key::Tab:
        return move_by_tab(table, scr_modifier_held(SCR_MOD_SHIFT) ? -1 : 1);
    case Key::Down:
        return move_by_rows(table, table->sel_row + 1, 1);
    case Key::Up:
        return move_by_rows(table, table->sel_row - 1, -1);
    case Key::Left:
        return move_by_columns(table, -1);
    case Key::Right:
        return move_by_columns(table, 1);
    default:
        return 0;
    }
}

void ui_table_class_mouse_press(Widget *widget, int column, int row, KeyCode button) {
    Table *table = static_cast<Table *>(widget);
    for (int i = 0; i < ui_table_cell_count(table); ++i) {
        Widget *cell = table->cells[i];
        if (!ui_table_cell_holds_widget(cell) || !ui_widget_covers(cell, column, row)) continue;
        if (ui_widget_selectable(cell)) select_index(table, i);
        ui_widget_mouse_press(cell, column, row, button);
        return;
    }
}

void ui_table_class_focus_change(Widget *widget, int focused) {
    Table *table = static_cast<Table *>(widget);
    ui_widget_set_focus(ui_table_widget_at(table, table->sel_col, table->sel_row), focused);
}
