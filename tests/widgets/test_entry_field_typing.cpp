// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <climits>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/widgets/test_editing_helpers.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/entry_field.h"

using EntryFields = WidgetFixture;

namespace {

struct TypingCase {
    const char *name;
    unsigned int max_chars;
    std::vector<KeyCode> keys; // after the ENTER that starts the edit
    const char *buffer;
};

std::ostream &operator<<(std::ostream &out, const TypingCase &c) {
    return out << c.name;
}

class EntryFieldTyping : public WidgetFixture, public ::testing::WithParamInterface<TypingCase> {};

} // namespace

TEST_P(EntryFieldTyping, KeepsPrintableCharactersWithAGlyphUpToTheLimit) {
    const TypingCase &c = GetParam();
    HeapText name("");
    EntryField *field = ui_entry_field_new(&name.text, c.max_chars);
    press_all(field, {Key::Enter});

    press_all(field, c.keys);

    EXPECT_STREQ(field->buffer, c.buffer);
    EXPECT_EQ(field->editing, 1);
    ui_widget_destroy(field);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EntryFieldTyping,
    ::testing::Values(
        TypingCase{"ascii", 10, {'a', ' ', '~', 'Z'}, "a ~Z"},
        TypingCase{"e_acute_counts_as_one",
                   2,
                   {typed(0xE9), typed(0xE9), typed(0xE9)},
                   "\xC3\xA9\xC3\xA9"},
        TypingCase{
            "umlaut_and_box_drawing", 5, {typed(0xC4), typed(0x2592)}, "\xC3\x84\xE2\x96\x92"},
        TypingCase{"euro_has_no_glyph", 5, {'a', typed(0x20AC), 'b'}, "ab"},
        TypingCase{"no_glyph_above_the_table", 5, {typed(0x1F600), 'c'}, "c"},
        TypingCase{"controls_are_dropped", 5, {Key::Tab, 31, 1}, ""},
        TypingCase{"special_keys_map_to_nothing",
                   5,
                   {Key::Left, Key::Up, Key::Down, Key::Right, Key::Delete, Key::F10},
                   ""},
        TypingCase{"mouse_range_maps_to_nothing", 5, {Key::MouseLeft, 300, 511}, ""},
        TypingCase{
            "backspace_removes_a_whole_character", 5, {'a', typed(0xE9), Key::Backspace}, "a"},
        TypingCase{"backspace_on_empty", 5, {Key::Backspace, Key::Backspace, 'q'}, "q"},
        TypingCase{"room_again_after_backspace",
                   2,
                   {'a', 'b', 'c', Key::Backspace, typed(0x2500)},
                   "a\xE2\x94\x80"}),
    [](const ::testing::TestParamInfo<TypingCase> &info) { return std::string(info.param.name); });

namespace {

struct ParseCase {
    const char *typed;
    int value;
};

std::ostream &operator<<(std::ostream &out, const ParseCase &c) {
    return out << '"' << c.typed << '"';
}

class EntryFieldNumber : public WidgetFixture, public ::testing::WithParamInterface<ParseCase> {};

} // namespace

TEST_P(EntryFieldNumber, CommitTakesTheLeadingDecimalNumber) {
    const ParseCase &c = GetParam();
    int value = 55;
    EntryField *field = ui_int_entry_field_new(&value, 12);
    press_all(field, {Key::Enter});
    for (const char *ch = c.typed; *ch != 0; ++ch)
        press_all(field, {*ch});

    press_all(field, {Key::Enter});

    EXPECT_EQ(value, c.value);
    ui_widget_destroy(field);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EntryFieldNumber,
    ::testing::Values(ParseCase{"42", 42}, ParseCase{"-1", -1}, ParseCase{"+5", 5},
                      ParseCase{"  12", 12}, ParseCase{"12ab", 12}, ParseCase{"", 0},
                      ParseCase{"ab", 0}, ParseCase{"-", 0}, ParseCase{"1 2", 1},
                      ParseCase{"2147483647", INT_MAX}, ParseCase{"-2147483648", INT_MIN},
                      ParseCase{"99999999999", INT_MAX}, ParseCase{"-99999999999", INT_MIN}));

// A bound text is loaded up to its first broken sequence and in whole characters only, so
// the buffer's character count always bounds its bytes and typing stays inside it.
TEST_F(EntryFields, BrokenBoundTextIsCutAtItsFirstBadSequence) {
    struct Case {
        const char *text;
        const char *loaded;
        const char *after_typing; // "xyz" typed at the end of a field of 2 characters
    };
    const Case cases[] = {
        {"\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", "", "xy"},
        {"a\xC3", "a", "ax"},
        {"\xE9t\xE9", "", "xy"},
        {"b\x80\x80\x80\x80\x80\x80\x80", "b", "bx"},
        // Valid but longer than the 8 bytes of room: cut before the split character.
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
        HeapText name(c.text);
        EntryField *field = ui_entry_field_new(&name.text, 2);
        place_widget(field, 0, 0, 3, 1);

        ui_widget_draw(field);
        EXPECT_STREQ(field->buffer, c.loaded);
        press_all(field, {Key::Enter, 'x', 'y', 'z'});

        EXPECT_STREQ(field->buffer, c.after_typing);
        EXPECT_LE(std::strlen(field->buffer), field->buffer_size - 1);
        press_all(field, {Key::Enter});
        EXPECT_STREQ(name.text, c.after_typing);
        ui_widget_destroy(field);
    }
}
