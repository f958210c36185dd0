// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/widgets/test_window_helpers.h"

namespace {

// A row of the music window at columns 22..59: one background cell, the frame row, then
// the shadow columns and one more background cell.
std::string framed(const std::string &inside, const char *left = "│", const char *right = "│") {
    // `inside` has to be 32 columns wide: 1 background cell, 2 borders, 32 inside and 3 cells
    // after it make the 38 columns from 22 to 59. The shadow changes only colours, so its cells
    // show the same character as the background.
    return "▒" + std::string(left) + inside + right + "▒▒▒";
}

std::string rule() {
    return framed(repeat("─", 32), "├", "┤");
}

// A content row: the blank margins around a label widened to the content's 30 columns.
std::string content(const std::string &label) {
    // The length is counted in bytes, so this suits plain ASCII labels of at most 30 characters.
    // "Select the music playback card" is exactly 30 and gets no padding; a longer one would make
    // the subtraction wrap around.
    return framed(" " + label + std::string(30 - label.size(), ' ') + " ");
}

// 11 columns, a gap of 7 and 14 columns fill the 32 between the borders.
const std::string action_row = " ESC=Close " + std::string(7, ' ') + " ENTER=Select ";

// The music window's rows from its top border down to its last content row, then the rows
// that follow them.
std::string music_rows(const std::vector<std::string> &below) {
    // The title is centred in 32 columns. "Music" leaves 27 over, and the odd one goes to the
    // right: 13 before and 14 after.
    std::vector<std::string> rows = {
        framed(repeat("─", 32), "┌", "┐"),
        framed(std::string(13, ' ') + "Music" + std::string(14, ' ')),
        rule(),
        content("Select the music playback card"),
        content("General Midi"),
        content("Sound Blaster"),
        content("None"),
    };
    rows.insert(rows.end(), below.begin(), below.end());
    return screen_lines(rows);
}

} // namespace

using WindowLayout = WindowFixture;

TEST_F(WindowLayout, DefaultActionsAroundTheCentreAnchor) {
    Window *window = music_window();
    ui_desktop_draw();

    // Width is 30 of content, 2 margins and 2 borders. Height is the top border, title, rule, four
    // labels, line, action row and bottom border. Centred on (40, 12), the frame starts at 40 - 17
    // = 23 and 12 - 5 = 7.
    EXPECT_EQ(window->window_w, 34u);
    EXPECT_EQ(window->window_h, 10u);
    EXPECT_EQ(window->window_x, 23);
    EXPECT_EQ(window->window_y, 7);
    EXPECT_EQ(window->x, 25);
    EXPECT_EQ(window->w, 30u);
    EXPECT_EQ(window->y, 9);
    // The left action starts right after the border at column 23. The right one is 14 wide and
    // ends right before the border at column 56, so it starts at 42.
    EXPECT_EQ(window->actions[0]->x, 24);
    EXPECT_EQ(window->actions[0]->y, 15);
    EXPECT_EQ(window->actions[2]->x, 42);
    EXPECT_EQ(window->actions[2]->y, 15);
    EXPECT_EQ(dump_screen_text(22, 6, 60, 7), screen_lines({repeat("▒", 38)}));
    EXPECT_EQ(dump_screen_text(22, 7, 60, 18), music_rows({
                                                   rule(),
                                                   framed(action_row),
                                                   framed(repeat("─", 32), "└", "┘"),
                                                   repeat("▒", 38),
                                               }));
}

TEST_F(WindowLayout, PlainFocusedColoursAndShadow) {
    music_window();
    ui_desktop_draw();

    // Title bar, then the action row, then the shadow row below the frame.
    EXPECT_EQ(dump_screen_attrs(22, 8, 60, 9), "171B" + repeat("71", 32) + "1B" + "0808" + "17\n");
    // Within an action the key name is 1A, the equals sign 1B and the rest, with the blanks at
    // both ends, 1F. ESC=Close gives 11 pairs and ENTER=Select 14.
    EXPECT_EQ(dump_screen_attrs(22, 15, 60, 16),
              "171B" + std::string("1F1A1A1A1B1F1F1F1F1F1F") + repeat("1B", 7) +
                  "1F1A1A1A1A1A1B1F1F1F1F1F1F1F" + "1B" + "0808" + "17\n");
    // The shadow is as wide as the frame but starts two columns further right, at 25 instead of
    // 23, and ends at 58.
    EXPECT_EQ(dump_screen_attrs(22, 17, 60, 18), "171717" + repeat("08", 34) + "17\n");
}

TEST_F(WindowLayout, TopAlignedPositionComesAfterTheHorizontalAlignment) {
    Window *window = music_window();
    ui_window_set_position(window, UI_ALIGN_CENTER, 0, 39, 8);
    ui_window_layout(window);

    // Horizontally the anchor is the centre, 39 - 17 = 22, while the top alignment takes row 8 as
    // it is.
    EXPECT_EQ(window->window_x, 22);
    EXPECT_EQ(window->window_y, 8);
    EXPECT_EQ(window->x, 24);
    EXPECT_EQ(window->y, 10);
    EXPECT_EQ(window->actions[0]->y, 16);
}

struct Placement {
    int horiz_align;
    int vert_align;
    int anchor_x;
    int anchor_y;
    int window_x;
    int window_y;
};

std::ostream &operator<<(std::ostream &out, const Placement &p) {
    return out << "align (" << p.horiz_align << ", " << p.vert_align << ") anchor (" << p.anchor_x
               << ", " << p.anchor_y << ")";
}

class WindowPlacement : public WindowFixture, public ::testing::WithParamInterface<Placement> {};

TEST_P(WindowPlacement, AnchorPlacesTheFrameOf34By10) {
    const Placement &p = GetParam();
    Window *window = music_window();
    ui_window_set_position(window, p.horiz_align, p.vert_align, p.anchor_x, p.anchor_y);
    ui_window_layout(window);

    EXPECT_EQ(window->window_x, p.window_x);
    EXPECT_EQ(window->window_y, p.window_y);
}

// Alignment 0 puts the first column or row on the anchor, 1 subtracts half the size, and 2 puts
// the last one on it: 79 - 34 + 1 = 46 and 24 - 10 + 1 = 15. Results are not clamped to the
// screen, so 10 - 17 stays -7.
INSTANTIATE_TEST_SUITE_P(Alignments, WindowPlacement,
                         ::testing::Values(Placement{0, 0, 5, 3, 5, 3},
                                           Placement{1, 1, 40, 12, 23, 7},
                                           Placement{2, 2, 79, 24, 46, 15},
                                           Placement{1, 1, 10, 2, -7, -3},
                                           Placement{2, 0, 20, 0, -13, 0}));

TEST_F(WindowLayout, UnknownAlignmentKeepsTheLastPlacement) {
    Window *window = music_window();
    // This first layout gives the placement that the second must keep. The new anchor (0, 0) has
    // no effect, since neither alignment value is a known one.
    ui_window_layout(window);
    ui_window_set_position(window, 3, -1, 0, 0);
    ui_window_layout(window);

    EXPECT_EQ(window->window_x, 23);
    EXPECT_EQ(window->window_y, 7);
}

TEST_F(WindowLayout, EmptySlotsLeaveNoActionRowAndNoLine) {
    Window *window = music_window();
    for (int slot = 0; slot < 3; ++slot)
        ui_window_set_action(window, slot, nullptr);
    ui_desktop_draw();

    // Two rows fewer than with actions, the line and the action row. The width stays at 34 because
    // the content alone needs it, and the centred frame moves down to 12 - 4 = 8.
    EXPECT_EQ(window->window_h, 8u);
    EXPECT_EQ(window->window_w, 34u);
    EXPECT_EQ(dump_screen_text(22, 8, 60, 16), music_rows({framed(repeat("─", 32), "└", "┘")}));
}

TEST_F(WindowLayout, UntitledWindowStartsItsContentOnTheTopBorder) {
    Window *window = ui_window_new(nullptr);
    ui_table_add(window, ui_label_new("Untitled"));
    ui_desktop_draw();

    // Content 8 by 2 (rule and label): one border row plus the action row and its line.
    EXPECT_EQ(window->window_h, 5u);
    // Here the actions set the width: 11 + 14 columns and 2 borders make 27, more than the 12 the
    // content needs. The frame then starts at 40 - 13 = 27 and 12 - 2 = 10.
    EXPECT_EQ(window->window_w, 27u);
    EXPECT_EQ(window->y, window->window_y);
    EXPECT_EQ(dump_screen_text(27, 10, 54, 15), screen_lines({
                                                    "┌" + repeat("─", 25) + "┐",
                                                    "│ Untitled" + std::string(16, ' ') + "│",
                                                    "├" + repeat("─", 25) + "┤",
                                                    "│ ESC=Close  ENTER=Select │",
                                                    "└" + repeat("─", 25) + "┘",
                                                }));
}

TEST_F(WindowLayout, ActionsWiderThanTheContentWidenTheFrame) {
    Window *window = ui_window_new("X");
    ui_window_set_action(window, 1, ui_key_action_new(Key::F10, "Accept"));
    ui_window_layout(window);

    // 11 + 12 + 14 columns of actions between the borders; the centre one between the others.
    EXPECT_EQ(window->window_w, 39u);
    // The content gets what is left of the 39 columns after 2 borders and 2 margins.
    EXPECT_EQ(window->w, 35u);
    EXPECT_EQ(window->actions[1]->x, window->window_x + 12);
    EXPECT_EQ(window->actions[2]->x, window->window_x + 24);
}

// One window and the attribute pair expected at a single cell of its frame, its label and the line
// above its actions.
struct WindowColours {
    const char *name;
    bool colored;
    bool focused;
    const char *frame;
    const char *label;
    const char *line;
};

std::ostream &operator<<(std::ostream &out, const WindowColours &c) {
    return out << c.name;
}

class WindowColouring : public WindowFixture,
                        public ::testing::WithParamInterface<WindowColours> {};

TEST_P(WindowColouring, FrameContentAndLineFollowTheFocus) {
    const WindowColours &c = GetParam();
    // With the focus the coloured window has a light grey background (7) and blue text (1),
    // without it cyan (3) and black (0). The brown frame (6) and the green line (2) keep their
    // foreground either way. The plain window changes only its background, from blue to black.
    Window *window =
        c.colored ? ui_window_new_colored("Panel", Color::Red, Color::LightGrey, Color::Cyan,
                                          Color::Blue, Color::Black, Color::Brown, Color::Green)
                  : ui_window_new("Panel");
    ui_table_add(window, ui_label_new("Text"));
    ui_window_set_position(window, UI_ALIGN_LEFT, 0, 10, 5);
    if (!c.focused) {
        Window *other = ui_window_new("Other"); // takes the focus, drawn far away
        ui_window_set_position(other, UI_ALIGN_LEFT, 0, 60, 15);
    }
    ui_desktop_draw();

    // Frame at column 10; the label at (12, 8); the line above the actions on row 9.
    EXPECT_EQ(dump_screen_attrs(10, 5, 11, 6), std::string(c.frame) + "\n");
    EXPECT_EQ(dump_screen_attrs(12, 8, 13, 9), std::string(c.label) + "\n");
    EXPECT_EQ(dump_screen_attrs(11, 9, 12, 10), std::string(c.line) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowColouring,
    ::testing::Values(WindowColours{"PlainFocused", false, true, "1B", "1F", "1B"},
                      WindowColours{"PlainUnfocused", false, false, "0B", "0F", "0B"},
                      WindowColours{"ColouredFocused", true, true, "76", "71", "72"},
                      WindowColours{"ColouredUnfocused", true, false, "36", "30", "32"}),
    [](const auto &info) { return std::string(info.param.name); });
