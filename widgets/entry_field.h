// One-line editor bound to a heap text (char *) or an int.
#pragma once

#include "widgets/widget.h"

struct EntryField;

// Two distinct tables with the same operations; the class tells the variant.
extern const WidgetClass ui_entry_field_class;
extern const WidgetClass ui_int_entry_field_class;

EntryField *ui_entry_field_new(char **variable, unsigned int max_chars);
EntryField *ui_int_entry_field_new(int *variable, unsigned int max_chars);
EntryField *ui_entry_field_new_width(char **variable, unsigned int max_chars, int display_width);
EntryField *ui_int_entry_field_new_width(int *variable, unsigned int max_chars,
                                         int display_width);
