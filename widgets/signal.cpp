// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <cstdlib>
#include <cstring>

#include "widgets/widget.h"

SignalTable *ui_signal_table_new() {
    return new SignalTable;
}

void ui_signal_table_hold(SignalTable *table) {
    ++table->refcount;
}

void ui_signal_table_release(SignalTable *table) {
    if (--table->refcount > 0) return;
    for (SignalConnection &connection : table->connections)
        std::free(connection.name);
    delete table;
}

void ui_signal_connect(Widget *widget, const char *name, SignalHandler handler, void *user_data) {
    SignalTable *table = widget->signals;
    table->connections.push_back({ui_copy_text(name), handler, user_data});
}

void ui_signal_emit(Widget *widget, const char *name) {
    // The hold keeps the connections alive when a handler destroys the widget.
    SignalTable *table = widget->signals;
    ui_signal_table_hold(table);
    // The size and the array are read anew each step: handlers may connect more.
    for (std::size_t i = 0; i < table->connections.size(); ++i) {
        const SignalConnection connection = table->connections[i];
        if (std::strcmp(connection.name, name) == 0)
            connection.handler(widget, connection.user_data);
    }
    ui_signal_table_release(table);
}
