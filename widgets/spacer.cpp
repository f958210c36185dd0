// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "widgets/spacer.h"

namespace {

void spacer_size_calc(Widget *widget) {
    Spacer *spacer = static_cast<Spacer *>(widget);
    spacer->w = static_cast<unsigned int>(spacer->width);
    spacer->h = static_cast<unsigned int>(spacer->height);
}

void spacer_draw(Widget *) {}

int spacer_key_press(Widget *, KeyCode) {
    return 0;
}

void spacer_destroy(Widget *) {}

} // namespace

const WidgetClass ui_spacer_class = {
    .selectable = ui_selectable_never,
    .size_calc = spacer_size_calc,
    .draw = spacer_draw,
    .key_press = spacer_key_press,
    .destroy = spacer_destroy,
    .mouse_press = nullptr,
    .layout = nullptr,
    .focus_change = nullptr,
};

Spacer *ui_spacer_new(int width, int height) {
    Spacer *spacer = new Spacer;
    ui_widget_init(spacer, &ui_spacer_class);
    spacer->width = width;
    spacer->height = height;
    return spacer;
}
