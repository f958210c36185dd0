// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/widgets/test_editing_helpers.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/entry_field.h"

namespace {

using EntryFields = WidgetFixture;

// The expected numbers follow from the first two: a display_width of 0 stands for max_chars, w is
// the shown width plus one, and buffer_size is four bytes for each character plus the terminating
// zero.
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

// For 115 characters shown 35 wide, w is 35 + 1 = 36 and the buffer 115 * 4 + 1 = 461. The last
// case is shown wider than its limit: w is 10 + 1 = 11, but the buffer stays at 4 * 4 + 1 = 17.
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

// editing starts at -1, which is neither state of the field, so a handler that was not called
// cannot pass for one that saw 0 or 1.
struct ChangeWitness {
    int calls = 0;
    int editing = -1;
    InputMode mode = SCR_INPUT_NORMAL;
    int value = 0;
};

// Copies the state at the moment of the emission, since the commit goes on to close the edit and
// the test could not see it afterwards.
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
    // An integer field opens empty and does not offer the old 9 for editing.
    EXPECT_STREQ(field->buffer, "");
    EXPECT_EQ(scr_get_input_mode(), SCR_INPUT_TEXT);
    // The fourth digit is over the limit of three: it is dropped, yet still reported as consumed,
    // so the buffer is what shows the refusal.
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

    // Comparing the pointers shows more than the text does: a commit would have put a new copy
    // there, even with the same letters.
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
    // The variable has its own heap copy; HeapText frees it, so it must not point into the field's
    // buffer.
    EXPECT_NE(name.text, field->buffer);
    EXPECT_EQ(change_log().size(), 1u);

    // A text edit starts from the bound text with the cursor at its end, so one typed 'd' turns
    // "abc" into "abcd".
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

TEST_F(EntryFields, DeleteEmptiesATextWithoutChangedAndPassesTheKeyOn) {
    for (KeyCode key : {Key::Delete, Key::Backspace}) {
        HeapText name("SoundFont.sf2");
        EntryField *field = ui_entry_field_new(&name.text, 115);
        change_log().clear();
        log_changes(field, "field");

        // The text is emptied, but 0 tells the caller that the key was not consumed, so press_all,
        // which expects 1, does not fit here.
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
    // Even a digit does not open an edit; ENTER or a left click does.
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
    // The typed 4 is the marker: had the second click started the edit afresh, the integer buffer
    // would be empty again.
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
    // With an edit open, losing the focus commits as ENTER does: 8 is stored, "changed" is emitted
    // once and text input goes off.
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
    // Text input must be on here, or the check that it is off after the destruction would prove
    // nothing.
    ASSERT_TRUE(SDL_IsTextInputActive());

    ui_widget_destroy(field);

    // The field is gone by now, so the result is read from the bound variable, the log and the
    // input mode.
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(change_log().empty());
    EXPECT_EQ(scr_get_input_mode(), SCR_INPUT_NORMAL);
    EXPECT_FALSE(SDL_IsTextInputActive());
}
