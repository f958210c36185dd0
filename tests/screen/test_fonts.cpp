// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <algorithm>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "screen/fonts/fonts.h"
#include "screen/render.h"

namespace {

// Reads single pixels out of the packed glyph tables and checks the shapes of the small, normal
// and large fonts. Helpers built on pixel answer questions about rows, columns and whole glyphs,
// and most failures print the glyph as text. The parameterized tests hold for the three fonts
// alike, mainly that lines and blocks reach the cell edges where neighbouring cells must join. The
// last tests compare the letter A with a drawing and the large font with the normal one it is
// derived from.
struct FontData {
    const char *name;
    const uint8_t *glyphs;
    int width;
    int height;

    // Bits are counted row by row through the glyph with no padding at row ends, lowest bit first.
    // In the 4 x 8 font a glyph takes 4 bytes and a byte holds two rows: row 3, column 1 is bit 3
    // * 4 + 1 = 13, which is bit 5 of byte 1. Width times height has to be a multiple of 8, and
    // the arguments are not checked against the cell size.
    bool pixel(int glyph, int row, int column) const {
        int n = row * width + column;
        return (glyphs[glyph * (width * height / 8) + n / 8] >> (n % 8)) & 1;
    }
    bool row_full(int glyph, int row) const {
        for (int k = 0; k < width; ++k)
            if (!pixel(glyph, row, k)) return false;
        return true;
    }
    bool row_empty(int glyph, int row) const {
        for (int k = 0; k < width; ++k)
            if (pixel(glyph, row, k)) return false;
        return true;
    }
    bool column_full(int glyph, int column) const {
        for (int r = 0; r < height; ++r)
            if (!pixel(glyph, r, column)) return false;
        return true;
    }
    bool blank(int glyph) const {
        for (int r = 0; r < height; ++r)
            if (!row_empty(glyph, r)) return false;
        return true;
    }
    // Rows as text, '#' for a set pixel, so a failing glyph prints its shape.
    std::string art(int glyph) const {
        std::string out;
        for (int r = 0; r < height; ++r) {
            for (int k = 0; k < width; ++k)
                out += pixel(glyph, r, k) ? '#' : '.';
            out += '\n';
        }
        return out;
    }
};

std::ostream &operator<<(std::ostream &os, const FontData &f) {
    return os << f.name;
}

// The glyphs and cell size as the font of that name draws them, so that every shape below is
// that of the font a user chooses, not only of the generated tables.
FontData font_data(const char *name) {
    // An unknown name gives null here, and "normal-highdpi" has no glyphs, so pass just the names
    // of fonts that can be drawn.
    const Font *font = scr_find_font(name);
    return {name, font->glyphs, font->cell_width, font->cell_height};
}

// These are filled before main runs, so the font lookup has to work without scr_init.
const FontData small = font_data("small");
const FontData normal = font_data("normal");
const FontData large = font_data("large");

class Glyphs : public ::testing::TestWithParam<FontData> {};

TEST_P(Glyphs, EveryGlyphIsDrawnExceptTheBlankOnes) {
    const FontData &f = GetParam();
    for (int g = 0; g < 256; ++g) {
        // Index 0, the space and the no-break space (255, U+00A0) are the blank ones.
        bool blank_by_nature = g == 0 || g == 32 || g == 255;
        EXPECT_EQ(f.blank(g), blank_by_nature) << "glyph " << g << "\n" << f.art(g);
    }
}

TEST_P(Glyphs, FullBlockSetsEveryPixel) {
    const FontData &f = GetParam();
    for (int r = 0; r < f.height; ++r)
        ASSERT_TRUE(f.row_full(219, r)) << f.art(219);
}

// Bit 0 is the leftmost pixel: the left half block lights the left columns only.
TEST_P(Glyphs, LeftHalfBlockLightsTheLeftColumns) {
    const FontData &f = GetParam();
    for (int r = 0; r < f.height; ++r)
        for (int k = 0; k < f.width; ++k)
            ASSERT_EQ(f.pixel(221, r, k), k < f.width / 2) << f.art(221);
}

// Every row must be either full or empty, so a line that stops short of an edge fails. first and
// last mark the outermost full rows, and the loop over them catches a gap that would make two
// bands. The band may take an eighth of the height: 1, 2 or 4 rows for heights of 8, 16 and 32.
TEST_P(Glyphs, HorizontalLineIsOneBandOfFullRowsReachingBothEdges) {
    const FontData &f = GetParam();
    int first = -1, last = -1;
    for (int r = 0; r < f.height; ++r) {
        if (f.row_full(196, r)) {
            if (first < 0) first = r;
            last = r;
        } else {
            ASSERT_TRUE(f.row_empty(196, r)) << f.art(196);
        }
    }
    ASSERT_GE(first, 0) << f.art(196);
    for (int r = first; r <= last; ++r)
        EXPECT_TRUE(f.row_full(196, r)) << f.art(196);
    EXPECT_LE(last - first + 1, f.height / 8) << f.art(196);
}

// Box lines must meet the lines of the cells above and below.
TEST_P(Glyphs, VerticalLinesRunTheFullHeight) {
    const FontData &f = GetParam();
    // These are the single and double vertical lines, the cross and the two side tees. One column
    // set from top to bottom is enough, wherever it lies.
    for (int g : {179, 186, 197, 180, 195}) {
        bool any = false;
        for (int k = 0; k < f.width; ++k)
            any = any || f.column_full(g, k);
        EXPECT_TRUE(any) << "glyph " << g << "\n" << f.art(g);
    }
}

// Glyph 218 is the top left corner. Pixels in its first row or first column would stick out of a
// frame, while its last row and last column must be reached to meet the side and the top line.
TEST_P(Glyphs, CornerJoinsOnlyTheRightAndBottomEdges) {
    const FontData &f = GetParam();
    EXPECT_TRUE(f.row_empty(218, 0)) << f.art(218);
    EXPECT_FALSE(f.row_empty(218, f.height - 1)) << f.art(218);
    bool left_edge = false, right_edge = false;
    for (int r = 0; r < f.height; ++r) {
        left_edge = left_edge || f.pixel(218, r, 0);
        right_edge = right_edge || f.pixel(218, r, f.width - 1);
    }
    EXPECT_FALSE(left_edge) << f.art(218);
    EXPECT_TRUE(right_edge) << f.art(218);
}

// The lambda names each test after its font. googletest accepts only letters, digits and
// underscores there, so a name with a hyphen would not do.
INSTANTIATE_TEST_SUITE_P(AllFonts, Glyphs, ::testing::Values(small, normal, large),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Glyphs, LetterAOfTheNormalFont) {
    // The VGA 'A': a peak, two sides and a bar.
    const std::string expected = "........\n"
                                 "........\n"
                                 "...#....\n"
                                 "..###...\n"
                                 ".##.##..\n"
                                 "##...##.\n"
                                 "##...##.\n"
                                 "#######.\n"
                                 "##...##.\n"
                                 "##...##.\n"
                                 "##...##.\n"
                                 "##...##.\n"
                                 "........\n"
                                 "........\n"
                                 "........\n"
                                 "........\n";
    EXPECT_EQ(normal.art('A'), expected);
}

TEST(Glyphs, LetterAOfTheSmallFont) {
    EXPECT_EQ(small.art('A'), "....\n.#..\n#.#.\n###.\n#.#.\n#.#.\n....\n....\n");
}

// Set 2 x 2 blocks of the normal glyph stay set and clear ones stay clear, while diagonals are
// smoothed instead of staircased.
TEST(Glyphs, LargeFontIsASmoothedDoublingOfTheNormalOne) {
    // Positions outside the cell are clamped to the nearest edge pixel, so the border pixels have
    // neighbours to compare with too.
    auto at = [](int g, int r, int k) {
        return normal.pixel(g, std::clamp(r, 0, 15), std::clamp(k, 0, 7));
    };
    int smoothed = 0;
    for (int g = 0; g < 256; ++g)
        for (int r = 0; r < 16; ++r)
            for (int k = 0; k < 8; ++k) {
                bool p = at(g, r, k);
                // Pixel (r, k) becomes the 2 x 2 block at (2r, 2k). If its right and lower
                // neighbours are set as well, there is nothing to smooth at the lower right corner
                // of the block, which must stay set.
                if (p && at(g, r, k + 1) && at(g, r + 1, k)) {
                    ASSERT_TRUE(large.pixel(g, 2 * r + 1, 2 * k + 1)) << large.art(g);
                }
                // The mirrored rule for clear pixels: with the left and upper neighbours clear,
                // the upper left corner of the block stays clear.
                if (!p && !at(g, r, k - 1) && !at(g, r - 1, k)) {
                    ASSERT_FALSE(large.pixel(g, 2 * r, 2 * k)) << large.art(g);
                }
                // Counts upper left corners that differ from their source pixel. A plain doubling
                // would leave this at 0 and fail the check after the loops.
                smoothed += large.pixel(g, 2 * r, 2 * k) != p;
            }
    EXPECT_GT(smoothed, 0);
}

} // namespace
