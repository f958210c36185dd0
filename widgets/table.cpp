// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "widgets/table.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "widgets/separator.h"
#include "widgets/spacer.h"
#include "widgets/table_internal.h"

namespace {

// The markers point into storage of their own, so no widget can ever share their address.
struct alignas(Widget) CellMarker {
    char byte;
};
CellMarker cell_markers[4];

bool is_separator(const Widget *cell) {
    return ui_table_cell_holds_widget(cell) && cell->widget_class == &ui_separator_class;
}

void fill_row(Table *table) {
    while (ui_table_cell_count(table) % table->columns != 0)
        table->cells.push_back(UI_CELL_SPAN_RIGHT);
}

void destroy_cells(Table *table, int from) {
    for (int i = from; i < ui_table_cell_count(table); ++i) {
        if (ui_table_cell_holds_widget(table->cells[i])) ui_widget_destroy(table->cells[i]);
    }
}

// Two Separators with only overflow cells between them collapse into the later one.
bool replace_trailing_separator(Table *table, Widget *separator) {
    int i = ui_table_cell_count(table) - 1;
    while (i >= 0 && table->cells[i] == UI_CELL_SPAN_RIGHT)
        --i;
    if (i < 0 || !is_separator(table->cells[i])) return false;
    ui_widget_destroy(table->cells[i]);
    table->cells[i] = separator;
    separator->parent = table;
    return true;
}

void table_destroy(Widget *widget) {
    Table *table = static_cast<Table *>(widget);
    destroy_cells(table, 0);
    table->cells.clear();
}

} // namespace

Widget *const UI_CELL_EMPTY = reinterpret_cast<Widget *>(&cell_markers[0]);
Widget *const UI_CELL_ROW_END = reinterpret_cast<Widget *>(&cell_markers[1]);
Widget *const UI_CELL_SPAN_RIGHT = reinterpret_cast<Widget *>(&cell_markers[2]);
Widget *const UI_CELL_SPAN_DOWN = reinterpret_cast<Widget *>(&cell_markers[3]);

const WidgetClass ui_table_class = {
    .selectable = ui_table_class_selectable,
    .size_calc = ui_table_class_size_calc,
    .draw = ui_table_class_draw,
    .key_press = ui_table_class_key_press,
    .destroy = table_destroy,
    .mouse_press = ui_table_class_mouse_press,
    .layout = ui_table_class_layout,
    .focus_change = ui_table_class_focus_change,
};

Widget *ui_table_widget_at(const Table *table, int column, int row) {
    if (column < 0 || column >= table->columns || row < 0) return nullptr;
    int index = row * table->columns + column;
    if (index >= ui_table_cell_count(table) || !ui_table_cell_holds_widget(table->cells[index]))
        return nullptr;
    return table->cells[index];
}

void ui_table_init(Table *table, int columns) {
    ui_widget_init(table, &ui_table_class);
    table->columns = std::max(1, columns);
    table->cells.clear();
    table->sel_col = 0;
    table->sel_row = 0;
    for (int i = 0; i < table->columns; ++i)
        ui_table_add(table, ui_spacer_new(0, 0));
}

Table *ui_table_new(int columns) {
    Table *table = new Table;
    ui_table_init(table, columns);
    return table;
}

Table *ui_table_new_with(int columns, std::initializer_list<Widget *> cells) {
    Table *table = ui_table_new(columns);
    ui_table_add_many(table, cells);
    return table;
}

Table *ui_table_new_row(std::initializer_list<Widget *> cells) {
    return ui_table_new_with(static_cast<int>(cells.size()), cells);
}

void ui_table_add(Table *table, Widget *cell) {
    if (cell == UI_CELL_ROW_END) {
        fill_row(table);
        return;
    }
    if (cell == UI_CELL_EMPTY) cell = nullptr;
    bool separator = is_separator(cell);
    if (separator) {
        if (replace_trailing_separator(table, cell)) return;
        fill_row(table);
    }
    table->cells.push_back(cell);
    if (ui_table_cell_holds_widget(cell)) cell->parent = table;
    if (separator) fill_row(table);
}

void ui_table_add_many(Table *table, std::initializer_list<Widget *> cells) {
    for (Widget *cell : cells)
        ui_table_add(table, cell);
}

void ui_table_set_columns(Table *table, int columns) {
    int old = table->columns;
    if (columns < 1 || columns == old) return;
    std::vector<Widget *> rebuilt;
    for (int i = 0; i < ui_table_cell_count(table); ++i) {
        Widget *cell = table->cells[i];
        if (i % old < columns)
            rebuilt.push_back(cell);
        else if (ui_table_cell_holds_widget(cell))
            ui_widget_destroy(cell);
        if (columns > old && i % old == old - 1) {
            // The header row gets minimum-width Spacers; every other row's last widget
            // spans the new columns.
            for (int added = old; added < columns; ++added) {
                Widget *filler = UI_CELL_SPAN_RIGHT;
                if (i < old) {
                    filler = ui_spacer_new(0, 0);
                    filler->parent = table;
                }
                rebuilt.push_back(filler);
            }
        }
    }
    table->columns = columns;
    table->cells = std::move(rebuilt);
}

void ui_table_set_column_widths(Table *table, std::initializer_list<unsigned int> widths) {
    int column = 0;
    for (unsigned int width : widths) {
        if (column >= table->columns || column >= ui_table_cell_count(table)) break;
        Widget *header = table->cells[column++];
        if (ui_table_cell_holds_widget(header) && header->widget_class == &ui_spacer_class)
            static_cast<Spacer *>(header)->width = static_cast<int>(width);
    }
}

void ui_table_clear(Table *table) {
    destroy_cells(table, table->columns);
    table->cells.resize(std::min(ui_table_cell_count(table), table->columns));
}

int ui_table_replace(Table *table, Widget *old, Widget *replacement) {
    if (old == replacement || !ui_table_cell_holds_widget(old) ||
        !ui_table_cell_holds_widget(replacement))
        return 0;
    for (int i = 0; i < ui_table_cell_count(table); ++i) {
        if (table->cells[i] != old) continue;
        const bool selected = i == table->sel_row * table->columns + table->sel_col;
        table->cells[i] = replacement;
        replacement->parent = table;
        ui_widget_destroy(old);
        if (selected && table->focused) ui_widget_set_focus(replacement, 1);
        return 1;
    }
    return 0;
}

int ui_table_rows(Table *table) {
    return (ui_table_cell_count(table) + table->columns - 1) / table->columns;
}
