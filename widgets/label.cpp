// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "widgets/label.h"

#include <cstdlib>

#include "screen/draw.h"
#include "screen/utf8.h"

namespace {

void label_size_calc(Widget *widget) {
    Label *label = static_cast<Label *>(widget);
    label->w = label->width;
    label->h = label->line_count;
}

// The length must not exceed the width, or the unsigned subtraction wraps; ui_label_set_text
// ensures this by making the width that of the longest line. For width 10 and length 5 the lead is
// 2 when centred, 5 when right-aligned and 0 otherwise.
unsigned int line_lead(int align, unsigned int width, unsigned int length) {
    switch (align) {
    case UI_ALIGN_CENTER:
        return (width - length) / 2;
    case UI_ALIGN_RIGHT:
        return width - length;
    default:
        return 0;
    }
}

void label_draw(Widget *widget) {
    Label *label = static_cast<Label *>(widget);
    // A negative colour means none of its own: the label is drawn in whatever colour is current.
    if (label->bg >= 0) scr_set_bg(label->bg, 0);
    if (label->fg >= 0) scr_set_fg(label->fg);
    for (unsigned int i = 0; i < label->line_count; ++i) {
        const char *line = label->lines[i];
        unsigned int length = static_cast<unsigned int>(scr_utf8_length(line));
        // Lines are aligned within the text's own width, not within w. If w is 20, the width 10
        // and a right-aligned line has 4 characters, 6 blanks precede it and 10 follow.
        unsigned int lead = line_lead(label->align, label->width, length);
        scr_goto(label->x + label->indent, label->y + static_cast<int>(i));
        ui_draw_blanks(static_cast<int>(lead));
        scr_draw_string(line);
        // Subtracted as signed numbers, since a w smaller than lead + length would otherwise wrap
        // to a huge count.
        ui_draw_blanks(static_cast<int>(label->w) - static_cast<int>(lead + length));
    }
}

void label_destroy(Widget *widget) {
    Label *label = static_cast<Label *>(widget);
    std::free(label->text);
    label->text = nullptr;
    // The entries point into the text just freed, so they must go with it.
    label->lines.clear();
}

Label *label_new(const char *text, int indent) {
    Label *label = new Label;
    ui_widget_init(label, &ui_label_class);
    label->indent = indent;
    ui_label_set_text(label, text);
    return label;
}

} // namespace

const WidgetClass ui_label_class = {
    .selectable = ui_selectable_never,
    .size_calc = label_size_calc,
    .draw = label_draw,
    .key_press = nullptr,
    .destroy = label_destroy,
    .mouse_press = nullptr,
    .layout = nullptr,
    .focus_change = nullptr,
};

Label *ui_label_new(const char *text) {
    return label_new(text, 0);
}

Label *ui_label_new_indented(const char *text) {
    return label_new(text, 1);
}

// The copy is split in place: each newline becomes a terminator and lines holds pointers into the
// copy, so both must be renewed together. "ab\ncde" gives two lines and width 3. An empty or null
// text still counts as one line of width 0, and a trailing newline adds an empty last line.
void ui_label_set_text(Label *label, const char *text) {
    ui_replace_text(&label->text, text ? text : "");
    label->lines.assign(1, label->text);
    // Writing a terminator over a newline does not end the loop, because p moves past it before
    // the next test.
    for (char *p = label->text; *p; ++p) {
        if (*p == '\n') {
            *p = '\0';
            label->lines.push_back(p + 1);
        }
    }
    label->line_count = static_cast<unsigned int>(label->lines.size());
    label->width = 0;
    for (const char *line : label->lines) {
        unsigned int length = static_cast<unsigned int>(scr_utf8_length(line));
        if (length > label->width) label->width = length;
    }
}

void ui_label_set_fg(Label *label, int color) {
    label->fg = color;
}

void ui_label_set_bg(Label *label, int color) {
    label->bg = color;
}
