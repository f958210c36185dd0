// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Builds table content from a short token string and describes a table's cells the same way.
//
// Tokens: an upper-case letter is a selectable 1x1 Probe with that mark, a lower-case letter a
// non-selectable one, a digit a selectable Probe with enabled 0; 'S' a Separator, '.' an empty
// cell, '|' a row end, '>' and 'v' the overflow markers. Blanks are ignored.
#pragma once

#include <cctype>
#include <string>

#include "tests/widgets/widget_fixture.h"
#include "widgets/separator.h"
#include "widgets/spacer.h"
#include "widgets/table.h"

inline Widget *cell_from_token(char token) {
    switch (token) {
    case '.':
        return UI_CELL_EMPTY;
    case '|':
        return UI_CELL_ROW_END;
    case '>':
        return UI_CELL_SPAN_RIGHT;
    case 'v':
        return UI_CELL_SPAN_DOWN;
    case 'S':
        return ui_separator_new(nullptr);
    default:
        break;
    }
    Probe *probe = probe_new(token, 1, 1, std::islower(static_cast<unsigned char>(token)) ? 0 : 1);
    if (std::isdigit(static_cast<unsigned char>(token))) probe->enabled = 0;
    return probe;
}

inline void add_tokens(Table *table, const char *tokens) {
    for (const char *p = tokens; *p; ++p) {
        if (*p != ' ') ui_table_add(table, cell_from_token(*p));
    }
}

inline Table *table_of(int columns, const char *tokens) {
    Table *table = ui_table_new(columns);
    add_tokens(table, tokens);
    return table;
}

// Rows separated by '/', the header row included: 's' a Spacer, '_' an empty cell, 'T' a
// nested Table.
inline std::string describe_cells(const Table *table) {
    std::string out;
    for (std::size_t i = 0; i < table->cells.size(); ++i) {
        if (i > 0 && i % table->columns == 0) out += '/';
        Widget *cell = table->cells[i];
        if (!cell)
            out += '_';
        else if (cell == UI_CELL_SPAN_RIGHT)
            out += '>';
        else if (cell == UI_CELL_SPAN_DOWN)
            out += 'v';
        else if (cell->widget_class == &ui_separator_class)
            out += 'S';
        else if (cell->widget_class == &ui_spacer_class)
            out += 's';
        else if (cell->widget_class == &ui_table_class)
            out += 'T';
        else if (cell->widget_class == &probe_class)
            out += static_cast<Probe *>(cell)->mark;
        else
            out += '?';
    }
    return out;
}

// The Probe with that mark in the table's own cells, or none.
inline Probe *probe_marked(const Table *table, char mark) {
    for (std::size_t i = 0; i < table->cells.size(); ++i) {
        Widget *cell = table->cells[i];
        if (cell && cell != UI_CELL_SPAN_RIGHT && cell != UI_CELL_SPAN_DOWN &&
            cell->widget_class == &probe_class && static_cast<Probe *>(cell)->mark == mark)
            return static_cast<Probe *>(cell);
    }
    return nullptr;
}
