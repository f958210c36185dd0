// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// One-line editor bound to a heap text (char *) or an int.
//
// A text variable holds a text from malloc (as strdup gives) or none: a commit that changed the
// text frees the old text with free and stores a new strdup copy, and DEL empties it the same
// way. A commit that changed nothing leaves the text and its bytes as they were, even bytes
// that are not UTF-8 and show in the field as other characters.
#pragma once

#include <cstddef>

#include "widgets/widget.h"

struct EntryField : Widget {
    char *buffer = nullptr;     // the edit buffer, buffer_size bytes, always valid UTF-8
    size_t buffer_size = 0;     // 4 * max_chars + 1: max_chars characters and the terminator
    unsigned int max_chars = 0; // the most characters the user may type
    int display_width = 0;      // characters shown; 0 means max_chars
    int editing = 0;            // 1 while text input is on for this field
    void *variable = nullptr;   // char ** for the text variant, int * for the integer one
    size_t max_bytes = 0;       // the most bytes the user may type; 0: no limit but max_chars
};

// Two distinct tables with the same operations; the class tells the variant.
extern const WidgetClass ui_entry_field_class;
extern const WidgetClass ui_int_entry_field_class;

EntryField *ui_entry_field_new(char **variable, unsigned int max_chars);
EntryField *ui_int_entry_field_new(int *variable, unsigned int max_chars);
EntryField *ui_entry_field_new_width(char **variable, unsigned int max_chars, int display_width);
EntryField *ui_int_entry_field_new_width(int *variable, unsigned int max_chars, int display_width);
// Typing stops once the text would take more than max_bytes bytes of UTF-8, for a value whose
// room in a file is counted in bytes.
void ui_entry_field_set_max_bytes(EntryField *field, size_t max_bytes);

// Whether a text field takes the character: printable ASCII, or one that code page 437 draws.
bool ui_entry_field_accepts(int code_point);
