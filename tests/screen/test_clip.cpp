// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <ostream>
#include <utility>

#include <gtest/gtest.h>

#include "tests/screen/test_draw_fixture.h"

namespace {

// Checks the stack of clip areas that limits drawing. A push narrows the area to its overlap with
// the current one, and a pop brings back the one before, down to a whole-screen area that stays.
// The tests read the edges through current() or compare screen dumps. Some leave areas pushed, so
// each test counts on starting from the whole screen.
struct Area {
    int left, right, top, bottom;
    bool operator==(const Area &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Area &a) {
    return os << "columns " << a.left << ".." << a.right << ", rows " << a.top << ".." << a.bottom;
}

// Copies the four edges only, so comparisons ignore the link to the next area.
Area current() {
    const ClipArea *a = scr_current_clip_area();
    return {a->left, a->right, a->top, a->bottom};
}

// Right and bottom are exclusive: the last cell is column 79, row 24.
constexpr Area whole_screen{0, 80, 0, 25};

using ClipStack = DrawTest;

TEST_F(ClipStack, PushIntersectsWithTheCurrentArea) {
    scr_push_clip_area(10, 20, 5, 8);
    scr_push_clip_area(15, 30, 0, 25);
    EXPECT_EQ(current(), (Area{15, 20, 5, 8}));
    scr_pop_clip_area();
    EXPECT_EQ(current(), (Area{10, 20, 5, 8}));
    scr_pop_clip_area();
    EXPECT_EQ(current(), whole_screen);
    // One pop more than there were pushes: the bottom area must survive it.
    scr_pop_clip_area();
    EXPECT_EQ(current(), whole_screen);
    EXPECT_EQ(scr_current_clip_area()->next, nullptr);
}

TEST_F(ClipStack, AreaNeverReachesOffTheScreen) {
    scr_push_clip_area(-10, 200, -3, 99);
    EXPECT_EQ(current(), whole_screen);
}

TEST_F(ClipStack, InitKeepsThePushedAreas) {
    scr_push_clip_area(1, 2, 3, 4);
    scr_init_clip_area();
    EXPECT_EQ(current(), (Area{1, 2, 3, 4}));
}

TEST_F(ClipStack, EmptyAreaHidesEverythingUntilPopped) {
    fill_screen('.');
    const std::string before = dump_screen_text() + dump_screen_attrs();
    scr_push_clip_area(10, 20, 5, 8);
    // Columns 30..40 do not meet 10..20, so nothing is left. The points below lie in one area
    // each, and neither may count as inside.
    scr_push_clip_area(30, 40, 0, 25);
    EXPECT_FALSE(scr_clip_contains(30, 5));
    EXPECT_FALSE(scr_clip_contains(15, 5));
    scr_goto(0, 6);
    scr_draw_string(std::string(80, 'x').c_str());
    scr_draw_box(0, 5, 80, 3, Color::White, 1);
    scr_draw_hscrollbar(0, 6, 80, 0, 0);
    scr_draw_vscrollbar(35, 0, 25, 0, 0);
    scr_draw_shadow(0, 0, 80, 25);
    EXPECT_EQ(dump_screen_text() + dump_screen_attrs(), before);
    // A single pop returns to columns 10..20, rows 5..8, where (15, 6) can be drawn again.
    scr_pop_clip_area();
    scr_goto(15, 6);
    scr_draw_string("x");
    EXPECT_EQ(cell(15, 6).glyph, 'x');
}

TEST_F(ClipStack, ContainsIsInclusiveAtTheStartAndExclusiveAtTheEnd) {
    scr_push_clip_area(10, 20, 5, 8);
    EXPECT_TRUE(scr_clip_contains(10, 5));
    EXPECT_TRUE(scr_clip_contains(19, 7));
    EXPECT_FALSE(scr_clip_contains(20, 7));
    EXPECT_FALSE(scr_clip_contains(19, 8));
    EXPECT_FALSE(scr_clip_contains(9, 5));
    EXPECT_FALSE(scr_clip_contains(10, 4));
}

} // namespace
