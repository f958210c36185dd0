// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/widgets/test_window_helpers.h"
#include "widgets/entry_field.h"

namespace {

// 40 characters, more than a field 35 wide can show.
const std::string long_value = "C:/Games/Kyvane/Fonts/GeneralMidi_v2.sf2";

struct DrawCase {
    const char *name;
    const char *value;
    unsigned int max_chars;
    int display_width;
    unsigned int w; // as the layout gives it
    bool editing;
    bool focused;
    // One character per column of w; the blank that the test reads to the right of the field is
    // added there.
    std::string text;
    std::string attrs; // container colours are light grey on black (07)
};

std::ostream &operator<<(std::ostream &out, const DrawCase &c) {
    return out << c.name;
}

class EntryFieldDraw : public WidgetFixture, public ::testing::WithParamInterface<DrawCase> {};

using EntryFieldDrawing = WidgetFixture;

} // namespace

TEST_P(EntryFieldDraw, ShowsTheValueTheCursorAndBlanksOverTheWidth) {
    const DrawCase &c = GetParam();
    // The field holds the address of this pointer, so the text is on the heap and is freed only
    // after the field is destroyed.
    char *text = strdup(c.value);
    EntryField *field = ui_entry_field_new_width(&text, c.max_chars, c.display_width);
    if (c.focused) ui_widget_set_focus(field, 1);
    if (c.editing) {
        ASSERT_EQ(ui_widget_key_press(field, Key::Enter), 1);
    }
    place_widget(field, 2, 3, c.w, 1);

    ui_widget_draw(field);

    // Reads one column more than the field's width, which must still be blank, so drawing past the
    // right edge would show. The attributes are compared over the field's own columns.
    EXPECT_EQ(dump_screen_text(2, 3, 2 + static_cast<int>(c.w) + 1, 4), c.text + " \n");
    EXPECT_EQ(dump_screen_attrs(2, 3, 2 + static_cast<int>(c.w), 4), c.attrs + "\n");
    ui_widget_destroy(field);
    std::free(text);
}

// Text longer than the shown width keeps its end behind a « mark: "abcdef" in five columns gives
// "«cdef", and 40 characters in 35 give « and the last 34, with one more column for the cursor.
// While editing, the text has 07, and the cursor and the blanks after it 87: "ab" in six columns
// is two cells of 07 and four of 87.
INSTANTIATE_TEST_SUITE_P(
    Values, EntryFieldDraw,
    ::testing::Values(
        DrawCase{"short_unfocused", "ab", 5, 0, 6, false, false, "ab    ", repeat("07", 6)},
        DrawCase{"short_focused", "ab", 5, 0, 6, false, true, "ab    ", repeat("70", 6)},
        DrawCase{"editing_on_black_with_blinking_cursor", "ab", 5, 0, 6, true, true, "ab_   ",
                 repeat("07", 2) + repeat("87", 4)},
        DrawCase{"full_while_editing_keeps_the_cursor_in_the_last_column", "abcde", 5, 0, 6, true,
                 true, "abcde_", repeat("07", 5) + "87"},
        DrawCase{"widened_by_the_table", "ab", 3, 0, 9, true, true, "ab_      ",
                 repeat("07", 2) + repeat("87", 7)},
        DrawCase{"forty_characters_in_thirty_five", long_value.c_str(), 115, 35, 36, false, false,
                 "«" + long_value.substr(long_value.size() - 34) + " ", repeat("07", 36)},
        DrawCase{"long_while_editing_scrolls_with_the_cursor", long_value.c_str(), 115, 35, 36,
                 true, true, "«" + long_value.substr(long_value.size() - 34) + "_",
                 repeat("07", 35) + "87"},
        DrawCase{"one_over_the_width", "abcdef", 5, 0, 6, false, false, "«cdef ", repeat("07", 6)},
        DrawCase{"multibyte_counts_characters", "\xC3\xA9t\xC3\xA9", 5, 0, 6, false, false,
                 "\xC3\xA9t\xC3\xA9   ", repeat("07", 6)}),
    [](const ::testing::TestParamInfo<DrawCase> &info) { return std::string(info.param.name); });

TEST_F(EntryFieldDrawing, ShowsTheNumberAgainAfterACancelledEdit) {
    int value = 42;
    EntryField *field = ui_int_entry_field_new(&value, 3);
    ui_widget_set_focus(field, 1);
    place_widget(field, 0, 0, 4, 1);
    ui_widget_draw(field);
    EXPECT_EQ(dump_screen_text(0, 0, 4, 1), "42  \n");

    ui_widget_key_press(field, Key::Enter);
    // ENTER has opened the integer field with an empty buffer, so only the cursor is drawn, while
    // value is still 42.
    ui_widget_draw(field);
    EXPECT_EQ(dump_screen_text(0, 0, 4, 1), "_   \n");

    ui_widget_key_press(field, Key::Escape);
    // This draw has to show 42 from the variable again, as the edit left nothing typed; the 70s
    // below mean that the field is still focused.
    ui_widget_draw(field);
    EXPECT_EQ(dump_screen_text(0, 0, 4, 1), "42  \n");
    EXPECT_EQ(dump_screen_attrs(0, 0, 4, 1), "70707070\n");
    ui_widget_destroy(field);
}
