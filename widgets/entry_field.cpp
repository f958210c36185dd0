// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "widgets/entry_field.h"

#include <climits>
#include <cstring>
#include <string>

#include "screen/draw.h"
#include "screen/input.h"
#include "screen/strings.h"
#include "screen/utf8.h"

namespace {

constexpr int guillemet_glyph = 174;
constexpr size_t max_utf8_bytes = 4;

EntryField *as_field(Widget *widget) {
    return static_cast<EntryField *>(widget);
}

bool is_text_variant(const EntryField *field) {
    return field->widget_class == &ui_entry_field_class;
}

char **text_variable(EntryField *field) {
    return static_cast<char **>(field->variable);
}
int *int_variable(EntryField *field) {
    return static_cast<int *>(field->variable);
}

// A byte that begins no valid UTF-8 sequence (as a Latin-1 or ANSI editor writes them) is
// shown as the Latin-1 character of that byte where code page 437 has it, else as the
// inverted question mark; the text itself keeps its bytes unless the user changes it.
constexpr unsigned int undecodable_mark = 0xBF;

unsigned int shown_code_point(unsigned char byte) {
    return scr_unicode_to_cp437(byte) >= 0 ? byte : undecodable_mark;
}

// The text as the field shows and edits it: valid UTF-8 of at most room bytes, whole
// characters only.
std::string shown_text(const char *text, size_t room) {
    std::string shown;
    for (const char *pos = text; *pos != 0;) {
        const char *start = pos;
        char encoded[max_utf8_bytes];
        const char *from = start;
        size_t length = 0;
        if (scr_utf8_decode(&pos) != 0) {
            length = static_cast<size_t>(pos - start);
        } else {
            pos = start + 1;
            from = encoded;
            length = static_cast<size_t>(
                scr_utf8_encode(encoded, shown_code_point(static_cast<unsigned char>(*start))) -
                encoded);
        }
        if (shown.size() + length > room) break;
        shown.append(from, length);
    }
    return shown;
}

const char *variable_text(EntryField *field) {
    const char *text = *text_variable(field);
    return text ? text : "";
}

void load_buffer(EntryField *field) {
    if (is_text_variant(field)) {
        const std::string shown = shown_text(variable_text(field), field->buffer_size - 1);
        std::memcpy(field->buffer, shown.c_str(), shown.size() + 1);
    } else {
        scr_format(field->buffer, field->buffer_size, "%i", *int_variable(field));
    }
}

// The leading decimal number: blanks, an optional sign, digits; held within the range of int.
int parse_leading_int(const char *text) {
    while (*text == ' ')
        ++text;
    bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(value);
}

void replace_text(EntryField *field, const char *text) {
    ui_replace_text(text_variable(field), text);
}

void start_edit(EntryField *field) {
    if (is_text_variant(field))
        load_buffer(field);
    else
        field->buffer[0] = 0;
    scr_set_input_mode(SCR_INPUT_TEXT);
    field->editing = 1;
}

void end_edit(EntryField *field) {
    if (field->editing != 1) return;
    scr_set_input_mode(SCR_INPUT_NORMAL);
    field->editing = 0;
}

void commit(EntryField *field) {
    if (field->editing != 1) return;
    // An edit that changed nothing keeps the text's bytes, also those the field cannot show.
    if (is_text_variant(field)) {
        if (shown_text(variable_text(field), field->buffer_size - 1) != field->buffer)
            replace_text(field, field->buffer);
    } else
        *int_variable(field) = parse_leading_int(field->buffer);
    // Emitted while still editing; handlers must not destroy the field.
    ui_signal_emit(field, "changed");
    end_edit(field);
}

void remove_last_character(EntryField *field) {
    int length = scr_utf8_length(field->buffer);
    if (length > 0)
        field->buffer[scr_utf8_skip(field->buffer, static_cast<unsigned int>(length - 1)) -
                      field->buffer] = 0;
}

void append_code_point(EntryField *field, int code_point) {
    if (!ui_entry_field_accepts(code_point)) return;
    if (static_cast<unsigned int>(scr_utf8_length(field->buffer)) >= field->max_chars) return;
    char encoded[max_utf8_bytes];
    size_t length = static_cast<size_t>(
        scr_utf8_encode(encoded, static_cast<unsigned int>(code_point)) - encoded);
    size_t used = std::strlen(field->buffer);
    if (used + length > field->buffer_size - 1) return;
    if (field->max_bytes > 0 && used + length > field->max_bytes) return;
    std::memcpy(field->buffer + used, encoded, length);
    field->buffer[used + length] = 0;
}

// Typed characters of code point 128 and above arrive shifted; special keys map to nothing.
int key_code_point(KeyCode key) {
    if (key >= 0 && key < 128) return key;
    if (key >= 512) return key - Key::UnicodeBase;
    return -1;
}

int edit_key_press(EntryField *field, KeyCode key) {
    if (key == Key::Enter)
        commit(field);
    else if (key == Key::Escape)
        end_edit(field);
    else if (key == Key::Backspace)
        remove_last_character(field);
    else
        append_code_point(field, key_code_point(key));
    // Every key is consumed, so ESC and ENTER never reach the window's actions.
    return 1;
}

int entry_field_key_press(Widget *widget, KeyCode key) {
    EntryField *field = as_field(widget);
    if (field->editing == 1) return edit_key_press(field, key);
    if (key == Key::Enter) {
        start_edit(field);
        return 1;
    }
    // Emptied without "changed", and still offered to the containers.
    if ((key == Key::Delete || key == Key::Backspace) && is_text_variant(field))
        replace_text(field, "");
    return 0;
}

unsigned int shown_width(const EntryField *field) {
    return field->display_width > 0 ? static_cast<unsigned int>(field->display_width)
                                    : field->max_chars;
}

void entry_field_size_calc(Widget *widget) {
    // The extra column holds the cursor after a full value.
    widget->w = shown_width(as_field(widget)) + 1;
    widget->h = 1;
}

void entry_field_draw(Widget *widget) {
    EntryField *field = as_field(widget);
    const bool typing = field->editing == 1 && widget->focused == 1;
    if (typing)
        scr_set_bg(Color::Black, 0);
    else
        ui_widget_prepare_draw(widget);
    if (field->editing != 1) load_buffer(field);

    const unsigned int width = widget->w;
    const unsigned int length = static_cast<unsigned int>(scr_utf8_length(field->buffer));
    unsigned int used = length;
    if (length > width - 1) {
        // The end of a long value stays visible behind the guillemet.
        const char guillemet[] = {static_cast<char>(guillemet_glyph), 0};
        scr_draw_cp_string(guillemet);
        scr_draw_string(scr_utf8_skip(field->buffer, length - width + 2));
        used = width - 1;
    } else {
        scr_draw_string(field->buffer);
    }
    if (used < width && typing) {
        scr_set_bg(Color::Black, 1);
        scr_draw_string("_");
        ++used;
    }
    if (used < width) ui_draw_blanks(static_cast<int>(width - used));
}

void entry_field_destroy(Widget *widget) {
    EntryField *field = as_field(widget);
    end_edit(field);
    delete[] field->buffer;
    field->buffer = nullptr;
}

void entry_field_mouse_press(Widget *widget, int, int, KeyCode button) {
    if (button == Key::MouseLeft && as_field(widget)->editing != 1)
        entry_field_key_press(widget, Key::Enter);
}

void entry_field_focus_change(Widget *widget, int focused) {
    if (focused == 0) commit(as_field(widget));
}

EntryField *entry_field_create(const WidgetClass *widget_class, void *variable,
                               unsigned int max_chars, int display_width) {
    EntryField *field = new EntryField;
    ui_widget_init(field, widget_class);
    field->max_chars = max_chars;
    field->buffer_size = 4 * static_cast<size_t>(max_chars) + 1;
    field->buffer = new char[field->buffer_size]();
    field->display_width = display_width;
    field->variable = variable;
    return field;
}

// The two variants share every operation; only the table's identity tells them apart.
constexpr WidgetClass entry_field_operations = {
    .selectable = ui_selectable_always,
    .size_calc = entry_field_size_calc,
    .draw = entry_field_draw,
    .key_press = entry_field_key_press,
    .destroy = entry_field_destroy,
    .mouse_press = entry_field_mouse_press,
    .layout = nullptr,
    .focus_change = entry_field_focus_change,
};

} // namespace

bool ui_entry_field_accepts(int code_point) {
    if (code_point < 128) return code_point >= 32 && code_point <= 126;
    return scr_unicode_to_cp437(code_point) >= 0;
}

const WidgetClass ui_entry_field_class = entry_field_operations;
const WidgetClass ui_int_entry_field_class = entry_field_operations;

EntryField *ui_entry_field_new(char **variable, unsigned int max_chars) {
    return entry_field_create(&ui_entry_field_class, variable, max_chars, 0);
}

EntryField *ui_int_entry_field_new(int *variable, unsigned int max_chars) {
    return entry_field_create(&ui_int_entry_field_class, variable, max_chars, 0);
}

EntryField *ui_entry_field_new_width(char **variable, unsigned int max_chars, int display_width) {
    return entry_field_create(&ui_entry_field_class, variable, max_chars, display_width);
}

EntryField *ui_int_entry_field_new_width(int *variable, unsigned int max_chars, int display_width) {
    return entry_field_create(&ui_int_entry_field_class, variable, max_chars, display_width);
}

void ui_entry_field_set_max_bytes(EntryField *field, size_t max_bytes) {
    field->max_bytes = max_bytes;
}
