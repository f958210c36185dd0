// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <algorithm>
#include <numeric>

#include "widgets/separator.h"
#include "widgets/table_internal.h"

namespace {

unsigned int sum(const std::vector<unsigned int> &values, int first, int count) {
    return std::accumulate(values.begin() + first, values.begin() + first + count, 0u);
}

// Centred and right-aligned widgets take their natural size inside the span; a Separator
// keeps the span's left edge.
int aligned_offset(Widget *widget, unsigned int span_width) {
    if (widget->align != UI_ALIGN_CENTER && widget->align != UI_ALIGN_RIGHT) return 0;
    ui_widget_size_calc(widget);
    if (widget->widget_class == &ui_separator_class || widget->w >= span_width) return 0;
    unsigned int slack = span_width - widget->w;
    return static_cast<int>(widget->align == UI_ALIGN_CENTER ? slack / 2 : slack);
}

} // namespace

TableSpan ui_table_span(const Table *table, int column, int row) {
    const int columns = table->columns;
    TableSpan span{columns - column, 0};
    for (int r = row; r * columns + column < ui_table_cell_count(table); ++r) {
        Widget *const *cells = table->cells.data() + r * columns;
        if (r != row && cells[column] != UI_CELL_SPAN_DOWN) break;
        for (int k = column + 1; k < column + span.columns; ++k) {
            // Cells past the end of an incomplete last row count as covered.
            if (r * columns + k >= ui_table_cell_count(table)) break;
            Widget *cell = cells[k];
            if (cell != UI_CELL_SPAN_RIGHT && !(r != row && cell == UI_CELL_SPAN_DOWN)) {
                span.columns = k - column;
                break;
            }
        }
        ++span.rows;
    }
    return span;
}

void ui_table_compute_sizes(Table *table, TableSizes *sizes) {
    const int columns = table->columns, rows = ui_table_rows(table);
    sizes->widths.assign(columns, 0);
    sizes->heights.assign(rows, 0);
    sizes->spans.resize(ui_table_cell_count(table));
    for (int i = 0; i < ui_table_cell_count(table); ++i) {
        Widget *widget = table->cells[i];
        if (!ui_table_cell_holds_widget(widget)) continue;
        ui_widget_size_calc(widget);
        TableSpan span = ui_table_span(table, i % columns, i / columns);
        sizes->spans[i] = span;
        if (span.columns == 1 && span.rows == 1) {
            sizes->widths[i % columns] = std::max(sizes->widths[i % columns], widget->w);
            sizes->heights[i / columns] = std::max(sizes->heights[i / columns], widget->h);
        }
    }
    // A spanning widget that does not fit widens only its leftmost column and top row.
    for (int i = 0; i < ui_table_cell_count(table); ++i) {
        Widget *widget = table->cells[i];
        if (!ui_table_cell_holds_widget(widget)) continue;
        int column = i % columns, row = i / columns;
        const TableSpan &span = sizes->spans[i];
        unsigned int width = sum(sizes->widths, column, span.columns);
        unsigned int height = sum(sizes->heights, row, span.rows);
        if (width < widget->w) sizes->widths[column] += widget->w - width;
        if (height < widget->h) sizes->heights[row] += widget->h - height;
    }
}

void ui_table_class_size_calc(Widget *widget) {
    Table *table = static_cast<Table *>(widget);
    TableSizes sizes;
    ui_table_compute_sizes(table, &sizes);
    table->w = sum(sizes.widths, 0, table->columns);
    table->h = sum(sizes.heights, 0, static_cast<int>(sizes.heights.size()));
}

void ui_table_class_layout(Widget *widget) {
    Table *table = static_cast<Table *>(widget);
    const int columns = table->columns;
    TableSizes sizes;
    ui_table_compute_sizes(table, &sizes);
    // A single column stretches its cells to the width the container gave the table.
    if (columns == 1) sizes.widths[0] = table->w;
    int y = table->y;
    for (int row = 0; row * columns < ui_table_cell_count(table); ++row) {
        int x = table->x;
        for (int column = 0; column < columns; ++column) {
            Widget *child = ui_table_widget_at(table, column, row);
            if (child) {
                const TableSpan &span = sizes.spans[row * columns + column];
                child->w = sum(sizes.widths, column, span.columns);
                child->h = sum(sizes.heights, row, span.rows);
                child->x = x + aligned_offset(child, child->w);
                child->y = y;
                ui_widget_layout(child);
            }
            x += static_cast<int>(sizes.widths[column]);
        }
        y += static_cast<int>(sizes.heights[row]);
    }
}

void ui_table_class_draw(Widget *widget) {
    Table *table = static_cast<Table *>(widget);
    // Selection repair: the selection may stand on a header Spacer or on a removed cell.
    const int rows = ui_table_rows(table);
    for (int row = table->sel_row; row < rows; ++row) {
        int column = ui_table_nearest_column(table, row, table->sel_col);
        if (column >= 0) {
            ui_table_set_selection(table, column, row);
            break;
        }
    }
    for (int i = 0; i < ui_table_cell_count(table); ++i) {
        if (ui_table_cell_holds_widget(table->cells[i])) ui_widget_draw(table->cells[i]);
    }
}
