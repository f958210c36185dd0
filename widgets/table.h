// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The grid container: spans, column widths, selection and navigation. Every Window is a Table.
#pragma once

#include <initializer_list>
#include <vector>

#include "widgets/widget.h"

struct Table : Widget {
    std::vector<Widget *> cells; // row-major; a widget, none, or an overflow marker
    int columns = 1;
    int sel_col = 0;
    int sel_row = 0;
};

// Distinct sentinel values that are never addresses of widgets.
extern Widget *const UI_CELL_EMPTY;
extern Widget *const UI_CELL_ROW_END;
extern Widget *const UI_CELL_SPAN_RIGHT;
extern Widget *const UI_CELL_SPAN_DOWN;

extern const WidgetClass ui_table_class;

void ui_table_init(Table *table, int columns);
Table *ui_table_new(int columns);
Table *ui_table_new_with(int columns, std::initializer_list<Widget *> cells);
// One content row with one column per cell.
Table *ui_table_new_row(std::initializer_list<Widget *> cells);
void ui_table_add(Table *table, Widget *cell);
void ui_table_add_many(Table *table, std::initializer_list<Widget *> cells);
void ui_table_set_columns(Table *table, int columns);
// Exactly one width per column.
void ui_table_set_column_widths(Table *table, std::initializer_list<unsigned int> widths);
void ui_table_clear(Table *table);
// Puts replacement in the cell that holds old and destroys old with what it holds; the selection
// and the focus stay with the cell. 0, with nothing changed, when no cell holds old or when
// replacement is old.
int ui_table_replace(Table *table, Widget *old, Widget *replacement);
void ui_table_set_selection(Table *table, int column, int row);
int ui_table_select(Table *table, Widget *widget);
Widget *ui_table_selected_widget(Table *table);
int ui_table_scroll(Table *table, int lines);
int ui_table_rows(Table *table);
