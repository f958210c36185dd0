// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <cstring>
#include <ostream>

#include <gtest/gtest.h>

#include "screen/input.h"
#include "tests/support/screen_fixture.h"

namespace {

struct NameCase {
    KeyCode key;
    const char *name;
};

std::ostream &operator<<(std::ostream &out, const NameCase &c) {
    return out << "key " << c.key;
}

class KeyName : public ScreenFixture, public ::testing::WithParamInterface<NameCase> {};

TEST_P(KeyName, FollowsTheLayoutWhereShortElseTheTable) {
    char name[20];
    // The filling makes a missing terminator show, as the name would run on into '#'.
    std::memset(name, '#', sizeof name);
    scr_key_name(GetParam().key, name, sizeof name);
    EXPECT_STREQ(name, GetParam().name);
}

// The dummy driver keeps SDL's US layout.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyName,
    ::testing::Values(NameCase{187, "F1"}, NameCase{216, "F12"}, NameCase{13, "ENTER"},
                      NameCase{27, "ESC"}, NameCase{127, "BACKSP"}, NameCase{32, "SPACE"},
                      NameCase{9, "TAB"}, NameCase{97, "A"}, NameCase{122, "Z"}, NameCase{48, "0"},
                      NameCase{47, "/"}, NameCase{39, "'"}, NameCase{173, "UP"},
                      NameCase{174, "RIGHT"}, NameCase{204, "NUM5"}, NameCase{197, "NUMLCK"},
                      NameCase{198, "SCRLCK"}, NameCase{217, "PRTSC"}, NameCase{186, "CAPS"},
                      NameCase{157, "CTRL"}, NameCase{182, "SHIFT"}, NameCase{184, "ALT"},
                      NameCase{201, "PAGEUP"}, NameCase{211, "DELETE"}, NameCase{256, "??256"},
                      NameCase{0, "??0"}, NameCase{-7, "?\?-7"}, NameCase{65, "??65"}));

// Runs without the screen fixture, so the lookup must work before the screen is started.
TEST(KeyNameLookup, EnterAndEscapeNeverTakeTheLayoutName) {
    EXPECT_STREQ(scr_lookup_key_name(13), "ENTER");
    EXPECT_STREQ(scr_lookup_key_name(27), "ESC");
    EXPECT_EQ(scr_lookup_key_name(300), nullptr);
}

using KeyNameBuffer = ScreenFixture;

TEST_F(KeyNameBuffer, TruncatesToTheBufferAndAlwaysTerminates) {
    char name[10];
    std::memset(name, '#', sizeof name);
    // A size of 4 holds three characters of "BACKSP" and the terminator.
    scr_key_name(127, name, 4);
    EXPECT_STREQ(name, "BAC");
    scr_key_name(-123456789, name, sizeof name);
    // Nine of the twelve characters fit beside the terminator. The backslash keeps the compiler
    // from reading the two question marks and the minus as a trigraph.
    EXPECT_STREQ(name, "?\?-123456");
    scr_key_name(32, name, 1);
    EXPECT_STREQ(name, "");
    // The call before wrote the terminator here, so the mark is set again to show that size 0
    // writes nothing.
    name[0] = '#';
    scr_key_name(32, name, 0);
    EXPECT_EQ(name[0], '#');
}

} // namespace
