// Toggles a bound int between 0 and 1.
#pragma once

#include "widgets/widget.h"

struct CheckBox;

extern const WidgetClass ui_checkbox_class;

CheckBox *ui_checkbox_new(const char *label, int *variable);
// On while the variable is 0.
CheckBox *ui_checkbox_new_inverted(const char *label, int *variable);
