// A horizontal rule across a window, optionally captioned, or a coloured frame box.
#pragma once

#include "widgets/widget.h"

struct Separator;

extern const WidgetClass ui_separator_class;

Separator *ui_separator_new(const char *caption);
Separator *ui_separator_new_framed(const char *caption, int extra_width, int height, int color);
void ui_separator_set_caption(Separator *separator, const char *caption);
