// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <ostream>
#include <set>

#include <gtest/gtest.h>

#include "screen/utf8.h"

namespace {

// Checks the conversions between code page 437 indexes and Unicode code points in both directions.
// A list of known pairs is looked up each way, then the indexes 0 to 255 go through a round trip,
// and finally inputs without a counterpart have to give -1 from either function.
struct Cp437Case {
    int index;
    int code_point;
};

// std::hex stays in force on a stream, so std::dec is put back for whatever is printed next.
std::ostream &operator<<(std::ostream &os, const Cp437Case &c) {
    return os << "index " << c.index << " U+" << std::hex << c.code_point << std::dec;
}

class Cp437Mapping : public ::testing::TestWithParam<Cp437Case> {};

TEST_P(Cp437Mapping, MapsBothWays) {
    const Cp437Case &c = GetParam();
    EXPECT_EQ(scr_cp437_to_unicode(c.index), c.code_point);
    EXPECT_EQ(scr_unicode_to_cp437(c.code_point), c.index);
}

INSTANTIATE_TEST_SUITE_P(
    GraphicReading, Cp437Mapping,
    ::testing::Values(Cp437Case{0, 0}, Cp437Case{1, 0x263A}, Cp437Case{2, 0x263B},
                      Cp437Case{3, 0x2665}, Cp437Case{8, 0x25D8}, Cp437Case{20, 0x00B6},
                      Cp437Case{24, 0x2191}, Cp437Case{25, 0x2193}, Cp437Case{26, 0x2192},
                      Cp437Case{27, 0x2190}, Cp437Case{31, 0x25BC}, Cp437Case{32, 0x20},
                      Cp437Case{65, 0x41}, Cp437Case{126, 0x7E}, Cp437Case{127, 0x2302},
                      Cp437Case{128, 0x00C7}, Cp437Case{142, 0x00C4}, Cp437Case{158, 0x20A7},
                      Cp437Case{168, 0x00BF}, Cp437Case{177, 0x2592}, Cp437Case{179, 0x2502},
                      Cp437Case{196, 0x2500}, Cp437Case{219, 0x2588}, Cp437Case{225, 0x00DF},
                      Cp437Case{254, 0x25A0}, Cp437Case{255, 0x00A0}));

TEST(Cp437, TableIsOneToOne) {
    std::set<int> seen;
    for (int i = 0; i < 256; ++i) {
        int code_point = scr_cp437_to_unicode(i);
        // insert reports false for a value already in the set, so two indexes that share a code
        // point fail here, with the second one named.
        EXPECT_TRUE(seen.insert(code_point).second) << "index " << i;
        EXPECT_EQ(scr_unicode_to_cp437(code_point), i);
    }
}

TEST(Cp437, CodePointsWithoutAGlyphGiveMinusOne) {
    // Control codes such as 0x0001 and 0x007F have no index because those positions hold graphics:
    // index 1 is U+263A and 127 is U+2302.
    for (int code_point : {0x20AC, 0x0001, 0x001F, 0x007F, 0x00A4, 0xFFFF, 0x10FFFF, 0x1FFFFF,
                           0x200000, -1, -0x2500})
        EXPECT_EQ(scr_unicode_to_cp437(code_point), -1) << std::hex << code_point;
}

TEST(Cp437, IndexOutsideTheTableHasNoCodePoint) {
    EXPECT_EQ(scr_cp437_to_unicode(-1), -1);
    EXPECT_EQ(scr_cp437_to_unicode(256), -1);
}

} // namespace
