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

// A bound text that is not UTF-8 shows each byte that begins no sequence as its Latin-1
// character where code page 437 has one, else as "¿"; the buffer stays valid UTF-8 in whole
// characters within its room. An edit that changes nothing keeps the text's bytes; one that
// changes it stores what the field showed and the user typed.
TEST_F(EntryFields, BoundTextThatIsNotUtf8IsShownAndKeptUnlessChanged) {
    struct Case {
        unsigned int chars;
        const char *text;
        const char *loaded;
        const char *edited; // BACKSPACE, then "x" where it fits
    };
    const Case cases[] = {
        {8, "\xFF\xFF", "\xC3\xBF\xC3\xBF", "\xC3\xBFx"},
        {8, "a\xC3", "a\xC2\xBF", "ax"},
        {8, "\xE9t\xE9", "\xC3\xA9t\xC3\xA9", "\xC3\xA9tx"},
        {8, "b\x80\x80", "b\xC2\xBF\xC2\xBF", "b\xC2\xBFx"},
        {8, "C:\\M\xFCs", "C:\\M\xC3\xBCs", "C:\\M\xC3\xBCx"},
        // More than the 32 bytes of room: whole characters only, and no typing beyond it.
        {8, "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF",
         "\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF"
         "\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF",
         "\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF"
         "\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF"},
        // Valid but longer than the 8 bytes of room: cut before the split character.
        {2, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         "\xC3\xA9\xC3\xA9\xC3\xA9"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
        HeapText name(c.text);
        EntryField *field = ui_entry_field_new(&name.text, c.chars);
        place_widget(field, 0, 0, static_cast<int>(c.chars) + 1, 1);

        ui_widget_draw(field);
        EXPECT_STREQ(field->buffer, c.loaded);
        press_all(field, {Key::Enter, Key::Enter});
        EXPECT_STREQ(name.text, c.text);

        press_all(field, {Key::Enter, Key::Backspace, 'x'});
        EXPECT_LE(std::strlen(field->buffer), field->buffer_size - 1);
        press_all(field, {Key::Enter});
        EXPECT_STREQ(name.text, c.edited);
        ui_widget_destroy(field);
    }
}

// A typed character that would take the text past its byte limit is dropped, as one past
// the character limit is.
TEST_F(EntryFields, TypingStopsAtTheByteLimit) {
    struct Case {
        const char *typed;
        const char *kept;
    };
    const Case cases[] = {
        {"abcdefg", "abcde"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9"},
        {"\xC3\xA9\xC3\xA9"
         "a",
         "\xC3\xA9\xC3\xA9"
         "a"},
        {"\xE2\x94\x80\xE2\x94\x80", "\xE2\x94\x80"},
        {"\xE2\x94\x80"
         "ab",
         "\xE2\x94\x80"
         "ab"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.typed)));
        HeapText name("");
        EntryField *field = ui_entry_field_new(&name.text, 40);
        ui_entry_field_set_max_bytes(field, 5);
        place_widget(field, 0, 0, 41, 1);
        press_all(field, {Key::Enter});
        for (const char *pos = c.typed; *pos != 0;)
            press_all(field, {typed(scr_utf8_decode(&pos))});
        press_all(field, {Key::Enter});
        EXPECT_STREQ(name.text, c.kept);
        ui_widget_destroy(field);
    }
}
