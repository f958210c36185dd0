#include <climits>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/screen_dump.h"
#include "tests/widgets/test_editing_helpers.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/entry_field.h"

namespace {

// Owns a bound heap text the way the application does: malloc'd, replaced by the field.
struct HeapText {
    char *text;
    explicit HeapText(const char *initial) : text(initial ? strdup(initial) : nullptr) {}
    ~HeapText() { std::free(text); }
    HeapText(const HeapText &) = delete;
    HeapText &operator=(const HeapText &) = delete;
};

void press_all(Widget *widget, const std::vector<KeyCode> &keys) {
    for (KeyCode key : keys)
        EXPECT_EQ(ui_widget_key_press(widget, key), 1) << "key " << key;
}

KeyCode typed(int code_point) {
    return code_point < 128 ? code_point : code_point + 384;
}

using EntryFields = WidgetFixture;

struct SizeCase {
    unsigned int max_chars;
    int display_width;
    unsigned int w;
    size_t buffer_size;
};

std::ostream &operator<<(std::ostream &out, const SizeCase &c) {
    return out << "max " << c.max_chars << " width " << c.display_width;
}

class EntryFieldSize : public ::testing::TestWithParam<SizeCase> {};

} // namespace

TEST_P(EntryFieldSize, OneColumnMoreThanShownForTheCursor) {
    const SizeCase &c = GetParam();
    int value = 0;
    EntryField *field = ui_int_entry_field_new_width(&value, c.max_chars, c.display_width);
    ui_widget_size_calc(field);
    EXPECT_EQ(field->w, c.w);
    EXPECT_EQ(field->h, 1u);
    EXPECT_EQ(field->buffer_size, c.buffer_size);
    EXPECT_EQ(field->editing, 0);
    ui_widget_destroy(field);
}

INSTANTIATE_TEST_SUITE_P(Sizes, EntryFieldSize,
                         ::testing::Values(SizeCase{3, 0, 4, 13}, SizeCase{1, 0, 2, 5},
                                           SizeCase{115, 35, 36, 461}, SizeCase{4, 10, 11, 17}));

TEST(EntryFieldClass, TheTwoVariantsHaveDistinctTables) {
    int value = 0;
    char *text = nullptr;
    EntryField *number = ui_int_entry_field_new(&value, 3);
    EntryField *name = ui_entry_field_new(&text, 3);
    EXPECT_NE(&ui_entry_field_class, &ui_int_entry_field_class);
    EXPECT_EQ(number->widget_class, &ui_int_entry_field_class);
    EXPECT_EQ(name->widget_class, &ui_entry_field_class);
    ui_widget_destroy(number);
    ui_widget_destroy(name);
}

namespace {

struct ChangeWitness {
    int calls = 0;
    int editing = -1;
    InputMode mode = SCR_INPUT_NORMAL;
    int value = 0;
};

void witness_change(Widget *widget, void *data) {
    ChangeWitness *witness = static_cast<ChangeWitness *>(data);
    EntryField *field = static_cast<EntryField *>(widget);
    ++witness->calls;
    witness->editing = field->editing;
    witness->mode = scr_get_input_mode();
    witness->value = *static_cast<int *>(field->variable);
}

} // namespace

TEST_F(EntryFields, IntegerFieldOfThreeKeepsOneTwoThree) {
    int value = 9;
    EntryField *field = ui_int_entry_field_new(&value, 3);
    ChangeWitness witness;
    ui_signal_connect(field, "changed", witness_change, &witness);

    EXPECT_EQ(ui_widget_key_press(field, Key::Enter), 1);
    EXPECT_EQ(field->editing, 1);
    EXPECT_STREQ(field->buffer, "");
    EXPECT_EQ(scr_get_input_mode(), SCR_INPUT_TEXT);
    press_all(field, {'1', '2', '3', '4'});
    EXPECT_STREQ(field->buffer, "123");
    EXPECT_EQ(value, 9);
    EXPECT_EQ(witness.calls, 0);

    EXPECT_EQ(ui_widget_key_press(field, Key::Enter), 1);

    EXPECT_EQ(value, 123);
    EXPECT_EQ(witness.calls, 1);
    // "changed" comes while the edit is still open, already holding the new value.
    EXPECT_EQ(witness.editing, 1);
    EXPECT_EQ(witness.mode, SCR_INPUT_TEXT);
    EXPECT_EQ(witness.value, 123);
    EXPECT_EQ(field->editing, 0);
    EXPECT_EQ(scr_get_input_mode(), SCR_INPUT_NORMAL);
    ui_widget_destroy(field);
}

TEST_F(EntryFields, EscapeEndsTheEditWithoutCommitting) {
    HeapText name("abc");
    char *before = name.text;
    EntryField *field = ui_entry_field_new(&name.text, 10);
    ChangeWitness witness;
    ui_signal_connect(field, "changed", witness_change, &witness);

    press_all(field, {Key::Enter, 'd', Key::Escape});

    EXPECT_EQ(name.text, before);
    EXPECT_STREQ(name.text, "abc");
    EXPECT_EQ(witness.calls, 0);
    EXPECT_EQ(field->editing, 0);
    EXPECT_EQ(scr_get_input_mode(), SCR_INPUT_NORMAL);
    ui_widget_destroy(field);
}

TEST_F(EntryFields, TextCommitReplacesTheVariableWithACopyEvenWhenUnchanged) {
    HeapText name("abc");
    EntryField *field = ui_entry_field_new(&name.text, 10);
    change_log().clear();
    log_changes(field, "field");

    press_all(field, {Key::Enter, Key::Enter});
    EXPECT_STREQ(name.text, "abc");
    EXPECT_NE(name.text, field->buffer);
    EXPECT_EQ(change_log().size(), 1u);

    press_all(field, {Key::Enter, 'd', Key::Enter});
    EXPECT_STREQ(name.text, "abcd");
    EXPECT_EQ(change_log().size(), 2u);
    ui_widget_destroy(field);
}

TEST_F(EntryFields, EditingANoneTextStartsEmpty) {
    HeapText name(nullptr);
    EntryField *field = ui_entry_field_new(&name.text, 5);
    press_all(field, {Key::Enter, 'x', Key::Enter});
    EXPECT_STREQ(name.text, "x");
    ui_widget_destroy(field);
}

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

TEST_F(EntryFields, DeleteEmptiesATextWithoutChangedAndPassesTheKeyOn) {
    for (KeyCode key : {Key::Delete, Key::Backspace}) {
        HeapText name("SoundFont.sf2");
        EntryField *field = ui_entry_field_new(&name.text, 115);
        change_log().clear();
        log_changes(field, "field");

        EXPECT_EQ(ui_widget_key_press(field, key), 0);

        ASSERT_NE(name.text, nullptr);
        EXPECT_STREQ(name.text, "");
        EXPECT_TRUE(change_log().empty());
        EXPECT_EQ(field->editing, 0);
        ui_widget_destroy(field);
    }
}

TEST_F(EntryFields, DeleteLeavesANumberAlone) {
    int value = 128;
    EntryField *field = ui_int_entry_field_new(&value, 4);
    EXPECT_EQ(ui_widget_key_press(field, Key::Delete), 0);
    EXPECT_EQ(ui_widget_key_press(field, Key::Backspace), 0);
    EXPECT_EQ(value, 128);
    ui_widget_destroy(field);
}

TEST_F(EntryFields, OtherKeysGoOnWhileNotEditing) {
    int value = 0;
    EntryField *field = ui_int_entry_field_new(&value, 4);
    for (KeyCode key : {Key::Tab, Key::Down, Key::Up, Key::Escape, KeyCode{'5'}})
        EXPECT_EQ(ui_widget_key_press(field, key), 0) << "key " << key;
    EXPECT_EQ(field->editing, 0);
    ui_widget_destroy(field);
}

TEST_F(EntryFields, LeftClickStartsTheEditAndAnotherClickKeepsIt) {
    int value = 7;
    EntryField *field = ui_int_entry_field_new(&value, 3);

    ui_widget_mouse_press(field, 0, 0, Key::MouseRight);
    EXPECT_EQ(field->editing, 0);
    ui_widget_mouse_press(field, 0, 0, Key::MouseLeft);
    EXPECT_EQ(field->editing, 1);
    press_all(field, {'4'});
    ui_widget_mouse_press(field, 0, 0, Key::MouseLeft);

    EXPECT_EQ(field->editing, 1);
    EXPECT_STREQ(field->buffer, "4");
    EXPECT_EQ(value, 7);
    ui_widget_destroy(field);
}

TEST_F(EntryFields, LosingTheFocusCommitsOnlyAnOpenEdit) {
    int value = 7;
    EntryField *field = ui_int_entry_field_new(&value, 3);
    change_log().clear();
    log_changes(field, "field");
    ui_widget_set_focus(field, 1);
    ui_widget_set_focus(field, 0);
    EXPECT_TRUE(change_log().empty());

    ui_widget_set_focus(field, 1);
    press_all(field, {Key::Enter, '8'});
    ui_widget_set_focus(field, 0);

    EXPECT_EQ(value, 8);
    EXPECT_EQ(change_log().size(), 1u);
    EXPECT_EQ(field->editing, 0);
    EXPECT_EQ(scr_get_input_mode(), SCR_INPUT_NORMAL);
    ui_widget_destroy(field);
}

TEST_F(EntryFields, DestroyingAnOpenEditTurnsTextInputOffWithoutCommitting) {
    int value = 7;
    EntryField *field = ui_int_entry_field_new(&value, 3);
    change_log().clear();
    log_changes(field, "field");
    press_all(field, {Key::Enter, '8'});
    ASSERT_TRUE(SDL_IsTextInputActive());

    ui_widget_destroy(field);

    EXPECT_EQ(value, 7);
    EXPECT_TRUE(change_log().empty());
    EXPECT_EQ(scr_get_input_mode(), SCR_INPUT_NORMAL);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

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
