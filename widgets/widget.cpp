// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "widgets/widget.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "screen/draw.h"
#include "screen/input.h"
#include "widgets/desktop.h"
#include "widgets/window.h"

// Sends widget operations through the class table: sizing, drawing and destroying call their entry
// directly, while an empty entry for the others does nothing or answers 0. A record must pass
// through ui_widget_init first, because these calls follow widget_class unchecked. Focus, the
// mouse cell and the desktop's top window together decide a widget's highlight and whose help text
// reaches the shared status.
void ui_widget_init(Widget *widget, const WidgetClass *widget_class) {
    widget->widget_class = widget_class;
    widget->signals = ui_signal_table_new();
    widget->enabled = 1;
    widget->align = UI_ALIGN_LEFT;
    widget->focused = 0;
    widget->x = 0;
    widget->y = 0;
    widget->w = 0;
    widget->h = 0;
    widget->parent = nullptr;
    widget->help_text = nullptr;
    widget->help_text_owned = 0;
}

void ui_widget_size_calc(Widget *widget) {
    widget->widget_class->size_calc(widget);
}

void ui_widget_draw(Widget *widget) {
    SavedColors saved;
    scr_save_colors(&saved);
    scr_goto(widget->x, widget->y);
    widget->widget_class->draw(widget);
    scr_restore_colors(&saved);
}

int ui_widget_key_press(Widget *widget, KeyCode key) {
    if (!widget->widget_class->key_press) return 0;
    return widget->widget_class->key_press(widget, key);
}

void ui_widget_mouse_press(Widget *widget, int column, int row, KeyCode button) {
    if (widget->widget_class->mouse_press)
        widget->widget_class->mouse_press(widget, column, row, button);
}

void ui_widget_layout(Widget *widget) {
    if (widget->widget_class->layout) widget->widget_class->layout(widget);
}

// The class entry runs first, while the record is still whole. The signal table is counted, so the
// widget gives up its hold instead of deleting it. The final delete runs the virtual destructor,
// which for a Window also destroys its actions.
void ui_widget_destroy(Widget *widget) {
    widget->widget_class->destroy(widget);
    if (widget->help_text_owned) std::free(widget->help_text);
    ui_signal_table_release(widget->signals);
    delete widget;
}

int ui_widget_selectable(Widget *widget) {
    if (!widget->widget_class->selectable) return 0;
    return widget->widget_class->selectable(widget);
}

void ui_widget_set_focus(Widget *widget, int focused) {
    // An unchanged state returns early, so focus_change hears of real transitions only. When
    // ui_window_mouse_press takes the focus away and gives it back, an unfocused window is
    // therefore not notified at all.
    if (!widget || widget->focused == focused) return;
    widget->focused = focused;
    if (widget->widget_class->focus_change) widget->widget_class->focus_change(widget, focused);
}

void ui_widget_set_align(Widget *widget, int align) {
    widget->align = align;
}

void ui_widget_set_help_text(Widget *widget, const char *text) {
    // A text the widget does not own must not reach the free in ui_replace_text, so the pointer is
    // dropped first.
    if (!widget->help_text_owned) widget->help_text = nullptr;
    ui_replace_text(&widget->help_text, text);
    widget->help_text_owned = 1;
}

// A widget contains itself, and a null widget is in nothing. Window actions count as inside
// because ui_window_set_action sets their parent.
int ui_widget_contains(Widget *ancestor, Widget *widget) {
    for (Widget *w = widget; w; w = w->parent) {
        if (w == ancestor) return 1;
    }
    return 0;
}

int ui_widget_hovered(Widget *widget) {
    Window *top = ui_desktop_top_window();
    if (!top || !widget || !ui_widget_contains(top, widget)) return 0;
    int column = 0, row = 0;
    scr_get_mouse_cell(&column, &row);
    return ui_widget_covers(widget, column, row);
}

int ui_widget_covers(const Widget *widget, int column, int row) {
    return column >= widget->x && column - widget->x < static_cast<int>(widget->w) &&
           row >= widget->y && row - widget->y < static_cast<int>(widget->h);
}

void ui_widget_prepare_draw(Widget *widget) {
    if (widget->help_text_owned != 1) ui_widget_set_help_text(widget, "");
    Window *top = ui_desktop_top_window();
    // Widgets of lower windows clear the status, so only the top window's help text survives.
    if (!ui_widget_contains(top, widget)) ui_desktop_set_status("");
    int hovered = ui_widget_hovered(widget);
    if (widget->focused) {
        scr_set_fg(Color::Black);
        scr_set_bg(Color::LightGrey, 0);
        // With the mouse over the top window, the focused widget leaves the status to whichever
        // widget is hovered.
        if (!ui_widget_hovered(top)) ui_desktop_set_status(widget->help_text);
    } else if (hovered) {
        scr_set_bg(Color::Cyan, 0);
    }
    if (hovered) ui_desktop_set_status(widget->help_text);
}

int ui_selectable_always(Widget *) {
    return 1;
}

int ui_selectable_never(Widget *) {
    return 0;
}

char *ui_copy_text(const char *text) {
    if (!text) return nullptr;
    // Out of memory is fatal here as in every constructor: there is no failure result.
    char *copy = strdup(text);
    if (!copy) std::abort();
    return copy;
}

void ui_replace_text(char **slot, const char *text) {
    // Copy first: text may be the very string being replaced.
    char *copy = ui_copy_text(text);
    std::free(*slot);
    *slot = copy;
}

void ui_draw_blanks(int count) {
    static const std::string blanks(SCR_COLUMNS, ' ');
    const int chunk = static_cast<int>(blanks.size());
    // The last piece starts inside the string so that only its tail is drawn: with a chunk of 80,
    // a count of 100 draws 80 blanks, then 20 from offset 60. Zero or less draws nothing.
    for (; count > 0; count -= chunk)
        scr_draw_string(blanks.c_str() + (count >= chunk ? 0 : chunk - count));
}
