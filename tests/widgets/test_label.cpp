// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/screen_dump.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/label.h"

namespace {

// One text with the lines and the width it must produce. The width is that of the longest line in
// characters, and the number of rows is not stored because it follows from lines.
struct SplitCase {
    const char *text;
    std::vector<std::string> lines;
    unsigned int width;
};

std::ostream &operator<<(std::ostream &out, const SplitCase &c) {
    return out << '"' << c.text << '"';
}

class LabelSplit : public ::testing::TestWithParam<SplitCase> {};

} // namespace

TEST_P(LabelSplit, SplitsAtLineFeedsAndMeasuresInCharacters) {
    const SplitCase &c = GetParam();
    Label *label = ui_label_new(c.text);

    // Copying into strings makes the comparison look at the text of each line; comparing the
    // label's own pointers would fail for equal texts.
    std::vector<std::string> lines(label->lines.begin(), label->lines.end());
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(label->line_count, c.lines.size());
    EXPECT_EQ(label->width, c.width);
    // The label measures its text when it is made, and the size calculation then has to carry
    // those numbers over into w and h.
    ui_widget_size_calc(label);
    EXPECT_EQ(label->w, c.width);
    EXPECT_EQ(label->h, c.lines.size());
    ui_widget_destroy(label);
}

// A line feed always starts another line, so "end\n" has two lines and the empty text still has
// one. The last case has 5 bytes in its first line but only 4 characters.
INSTANTIATE_TEST_SUITE_P(Texts, LabelSplit,
                         ::testing::Values(SplitCase{"", {""}, 0},
                                           SplitCase{"Sound FX", {"Sound FX"}, 8},
                                           SplitCase{"a\nbcd", {"a", "bcd"}, 3},
                                           SplitCase{"end\n", {"end", ""}, 3},
                                           SplitCase{"x\n\ny", {"x", "", "y"}, 1},
                                           SplitCase{"K\xc3\xa4se\nab", {"K\xc3\xa4se", "ab"}, 4}));

TEST(Label, SetTextReplacesTheLines) {
    Label *label = ui_label_new("one\ntwo");
    // Going from two lines to one shows that old lines are dropped and the width is measured
    // again, from 3 to 5.
    ui_label_set_text(label, "three");

    EXPECT_EQ(label->line_count, 1u);
    EXPECT_STREQ(label->lines[0], "three");
    EXPECT_EQ(label->width, 5u);
    ui_widget_destroy(label);
}

TEST(Label, NoneTextIsTheEmptyText) {
    Label *label = ui_label_new(nullptr);
    EXPECT_EQ(label->line_count, 1u);
    EXPECT_STREQ(label->lines[0], "");
    EXPECT_EQ(label->width, 0u);

    ui_label_set_text(label, "abc");
    // A null text must also clear a label that already had one, not just work at creation.
    ui_label_set_text(label, nullptr);

    EXPECT_EQ(label->line_count, 1u);
    EXPECT_STREQ(label->lines[0], "");
    EXPECT_EQ(label->width, 0u);
    ui_widget_destroy(label);
}

using LabelDraw = WidgetFixture;

namespace {

struct AlignCase {
    int align;
    unsigned int w;
    int indent;
    std::string rows; // columns 9..16 of rows 4..6
};

std::ostream &operator<<(std::ostream &out, const AlignCase &c) {
    return out << "align " << c.align << " w " << c.w << " indent " << c.indent;
}

// WidgetFixture is already a Google Test fixture, so only the parameter interface is added;
// TestWithParam would bring in a second test base class.
class LabelAlign : public WidgetFixture, public ::testing::WithParamInterface<AlignCase> {};

} // namespace

TEST_P(LabelAlign, AlignsLinesWithinTheLongestAndBlanksTheRest) {
    const AlignCase &c = GetParam();
    // Dots show which cells the label writes its blanks to.
    for (int row = 4; row < 7; ++row) {
        scr_goto(9, row);
        scr_draw_string("........");
    }
    // The text ends in a line feed, so the label has a third, empty row that must be blanked too.
    Label *label = c.indent ? ui_label_new_indented("a\nbcd\n") : ui_label_new("a\nbcd\n");
    ui_widget_set_align(label, c.align);
    place_widget(label, 10, 4, c.w, 3);

    ui_widget_draw(label);

    // The dump starts one column left of the label, so an untouched dot in front shows that the
    // label does not write outside its area.
    EXPECT_EQ(dump_screen_text(9, 4, 17, 7), c.rows);
    ui_widget_destroy(label);
}

// Lines are aligned within the longest line, not within w: centred with w 5, the "a" sits one cell
// in, as with w 3, and the two extra cells are just blanked. With an indent of 1 everything moves
// right by one cell, and the cell skipped on the left keeps its dot.
INSTANTIATE_TEST_SUITE_P(
    Alignments, LabelAlign,
    ::testing::Values(AlignCase{UI_ALIGN_LEFT, 3, 0, ".a  ....\n.bcd....\n.   ....\n"},
                      AlignCase{UI_ALIGN_CENTER, 3, 0, ". a ....\n.bcd....\n.   ....\n"},
                      AlignCase{UI_ALIGN_RIGHT, 3, 0, ".  a....\n.bcd....\n.   ....\n"},
                      AlignCase{UI_ALIGN_LEFT, 5, 0, ".a    ..\n.bcd  ..\n.     ..\n"},
                      AlignCase{UI_ALIGN_CENTER, 5, 0, ". a   ..\n.bcd  ..\n.     ..\n"},
                      AlignCase{UI_ALIGN_LEFT, 3, 1, "..a  ...\n..bcd...\n..   ...\n"}));

TEST_F(LabelDraw, ColoursOfMinusOneKeepTheContainers) {
    Label *both = ui_label_new("ab");
    ui_label_set_fg(both, Color::Yellow);
    ui_label_set_bg(both, Color::Red);
    Label *fg_only = ui_label_new("ab");
    ui_label_set_fg(fg_only, Color::Yellow);
    Label *bg_only = ui_label_new("ab");
    ui_label_set_bg(bg_only, Color::Red);
    Label *neither = ui_label_new("ab");
    Label *labels[] = {both, fg_only, bg_only, neither};
    scr_set_fg(Color::White);
    scr_set_bg(Color::Blue, 0);

    for (int i = 0; i < 4; ++i) {
        place_widget(labels[i], 0, i, 2, 1);
        ui_widget_draw(labels[i]);
    }

    // Background comes first in each pair: 4 is red, 1 blue, E yellow and F white. The container's
    // colours are set once before the loop, so the blue in the second row also shows that the red
    // of the first label did not stay behind.
    EXPECT_EQ(dump_screen_attrs(0, 0, 2, 4), "4E4E\n1E1E\n4F4F\n1F1F\n");
    for (Label *label : labels)
        ui_widget_destroy(label);
}
