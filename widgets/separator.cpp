// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "widgets/separator.h"

#include <cstdlib>

#include "screen/draw.h"
#include "screen/utf8.h"

namespace {

void separator_size_calc(Widget *widget) {
    Separator *separator = static_cast<Separator *>(widget);
    // The two blanks that frame a rule's caption belong to its width.
    separator->w =
        separator->caption ? static_cast<unsigned int>(scr_utf8_length(separator->caption)) + 2 : 0;
    separator->h = 1;
}

void separator_draw(Widget *widget) {
    Separator *separator = static_cast<Separator *>(widget);
    int x = separator->x, y = separator->y, w = static_cast<int>(separator->w);
    if (separator->framed) {
        scr_draw_box(x, y, w + separator->frame_extra_width, separator->frame_height,
                     separator->frame_color, 1);
    } else {
        // The rule reaches two columns past each side, onto a window's side borders.
        scr_draw_hseparator(x - 2, y, w + 4, Color::LightCyan, 0);
    }
    if (!separator->caption) return;
    scr_set_fg(Color::LightGreen);
    if (separator->framed) {
        scr_goto(x + 1, y);
        scr_draw_string(separator->caption);
    } else {
        scr_goto(x, y);
        scr_draw_string(" ");
        scr_draw_string(separator->caption);
        scr_draw_string(" ");
    }
}

void separator_destroy(Widget *widget) {
    std::free(static_cast<Separator *>(widget)->caption);
}

} // namespace

const WidgetClass ui_separator_class = {
    .selectable = ui_selectable_never,
    .size_calc = separator_size_calc,
    .draw = separator_draw,
    .key_press = nullptr,
    .destroy = separator_destroy,
    .mouse_press = nullptr,
    .layout = nullptr,
    .focus_change = nullptr,
};

Separator *ui_separator_new(const char *caption) {
    Separator *separator = new Separator;
    ui_widget_init(separator, &ui_separator_class);
    separator->caption = ui_copy_text(caption);
    return separator;
}

Separator *ui_separator_new_framed(const char *caption, int extra_width, int height, int color) {
    Separator *separator = ui_separator_new(caption);
    separator->framed = 1;
    separator->frame_extra_width = extra_width;
    separator->frame_height = height;
    separator->frame_color = color;
    return separator;
}

void ui_separator_set_caption(Separator *separator, const char *caption) {
    ui_replace_text(&separator->caption, caption);
}
