// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The common widget record, the class table of eight operations, signals and focus.
//
// Every widget kind is a record that derives from Widget (struct Button : Widget { ... }), so a
// pointer to any widget is also a pointer to its Widget part. The class pointer is the type:
// tests such as widget->widget_class == &ui_table_class tell kinds apart.
#pragma once

#include <vector>

#include "screen/types.h"

struct Widget;
struct SignalTable;

using SignalHandler = void (*)(Widget *widget, void *user_data);

struct WidgetClass {
    int (*selectable)(Widget *widget);             // empty: not selectable
    void (*size_calc)(Widget *widget);             // never empty
    void (*draw)(Widget *widget);                  // never empty; cursor stands at (x, y)
    int (*key_press)(Widget *widget, KeyCode key); // empty: key not consumed
    void (*destroy)(Widget *widget);               // never empty; frees what the kind owns
    void (*mouse_press)(Widget *widget, int column, int row, KeyCode button);
    void (*layout)(Widget *widget);
    void (*focus_change)(Widget *widget, int focused);
};

enum : int { UI_ALIGN_LEFT = 0, UI_ALIGN_CENTER = 1, UI_ALIGN_RIGHT = 2 };

struct Widget {
    const WidgetClass *widget_class = nullptr;
    SignalTable *signals = nullptr;
    int enabled = 1;
    int align = UI_ALIGN_LEFT;
    int focused = 0;
    int x = 0;
    int y = 0;
    unsigned int w = 0;
    unsigned int h = 0;
    Widget *parent = nullptr;
    char *help_text = nullptr;
    int help_text_owned = 0;

    // Lets ui_widget_destroy free the record of any kind.
    virtual ~Widget() = default;
};

struct SignalConnection {
    char *name;
    SignalHandler handler;
    void *user_data;
};

struct SignalTable {
    int refcount = 1;
    std::vector<SignalConnection> connections;
};

void ui_widget_init(Widget *widget, const WidgetClass *widget_class);
void ui_widget_size_calc(Widget *widget);
void ui_widget_draw(Widget *widget);
int ui_widget_key_press(Widget *widget, KeyCode key);
void ui_widget_mouse_press(Widget *widget, int column, int row, KeyCode button);
void ui_widget_layout(Widget *widget);
void ui_widget_destroy(Widget *widget);
int ui_widget_selectable(Widget *widget);
void ui_widget_set_focus(Widget *widget, int focused);
void ui_widget_set_align(Widget *widget, int align);
void ui_widget_set_help_text(Widget *widget, const char *text);
int ui_widget_contains(Widget *ancestor, Widget *widget);
int ui_widget_hovered(Widget *widget);
// 1 when screen cell (column, row) lies inside the widget's rectangle.
int ui_widget_covers(const Widget *widget, int column, int row);
void ui_widget_prepare_draw(Widget *widget);

int ui_selectable_always(Widget *widget);
int ui_selectable_never(Widget *widget);

// Texts handed to the toolkit are copied with malloc and released with free.
char *ui_copy_text(const char *text); // none for none
// Frees *slot and stores a copy of text (or none).
void ui_replace_text(char **slot, const char *text);
// Blanks at the cursor in the current colours, so highlights cover a widget's whole width.
void ui_draw_blanks(int count);

void ui_signal_connect(Widget *widget, const char *name, SignalHandler handler, void *user_data);
void ui_signal_emit(Widget *widget, const char *name);
SignalTable *ui_signal_table_new();
void ui_signal_table_hold(SignalTable *table);
void ui_signal_table_release(SignalTable *table);
