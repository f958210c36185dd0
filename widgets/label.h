// Static text of one or more lines.
#pragma once

#include "widgets/widget.h"

struct Label;

extern const WidgetClass ui_label_class;

Label *ui_label_new(const char *text);
Label *ui_label_new_indented(const char *text);
void ui_label_set_text(Label *label, const char *text);
void ui_label_set_fg(Label *label, int color);
void ui_label_set_bg(Label *label, int color);
