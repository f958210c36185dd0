// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The icon picture at the sizes that are drawn, not averaged: only the three colours of the
// picture, so a small icon stays sharp where a title bar or a file list shows it.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "screen/icon.h"

namespace {

TEST(IconPicture, DrawnSizesHoldOnlyThePicturesColours) {
    for (int size : {16, 32, 64, 128, 256}) {
        const std::vector<uint32_t> picture = scr_icon_picture(size);
        ASSERT_EQ(picture.size(), static_cast<size_t>(size) * size) << size;
        const std::set<uint32_t> colours(picture.begin(), picture.end());
        EXPECT_EQ(colours, (std::set<uint32_t>{0xFF041440, 0xFFFFFFFF, 0xFFFFFF55}))
            << "at " << size << " pixels";
    }
}

TEST(IconPicture, SixteenPixelsKeepALineOfPixelsAtEveryEdge) {
    // The frame's outer line: a border that averaging would blend with the navy inside.
    const std::vector<uint32_t> picture = scr_icon_picture(16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(picture[i], 0xFFFFFFFF) << "top, x " << i;
        EXPECT_EQ(picture[15 * 16 + i], 0xFFFFFFFF) << "bottom, x " << i;
        EXPECT_EQ(picture[i * 16], 0xFFFFFFFF) << "left, y " << i;
        EXPECT_EQ(picture[i * 16 + 15], 0xFFFFFFFF) << "right, y " << i;
    }
}

} // namespace
