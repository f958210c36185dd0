// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Helpers shared by the table's content, layout and navigation files.
#pragma once

#include <vector>

#include "widgets/table.h"

// The cells as an int, the type every index of the table's files has.
inline int ui_table_cell_count(const Table *table) {
    return static_cast<int>(table->cells.size());
}
// A cell holds a widget when it is neither empty nor a marker.
inline bool ui_table_cell_holds_widget(const Widget *cell) {
    return cell && cell != UI_CELL_SPAN_RIGHT && cell != UI_CELL_SPAN_DOWN &&
           cell != UI_CELL_EMPTY && cell != UI_CELL_ROW_END;
}
// The widget in cell (column, row), or none for an empty, covered or missing cell.
Widget *ui_table_widget_at(const Table *table, int column, int row);
int ui_table_cell_selectable(Table *table, int column, int row);
// -1 when no cell of the row is selectable; at equal distance the right-hand column wins.
int ui_table_nearest_column(Table *table, int row, int column);

struct TableSpan {
    int columns;
    int rows;
};

TableSpan ui_table_span(const Table *table, int column, int row);

struct TableSizes {
    std::vector<unsigned int> widths;
    std::vector<unsigned int> heights;
    std::vector<TableSpan> spans; // by cell index; meaningful for cells that hold widgets
};

// Sizes every child and derives the column widths and row heights from them.
void ui_table_compute_sizes(Table *table, TableSizes *sizes);

void ui_table_class_size_calc(Widget *widget);
void ui_table_class_layout(Widget *widget);
void ui_table_class_draw(Widget *widget);
int ui_table_class_selectable(Widget *widget);
int ui_table_class_key_press(Widget *widget, KeyCode key);
void ui_table_class_mouse_press(Widget *widget, int column, int row, KeyCode button);
void ui_table_class_focus_change(Widget *widget, int focused);
