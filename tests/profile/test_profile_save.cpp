// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// A save of many calls on a copy: the file is the old one until the end, and the new one after.
#include <gtest/gtest.h>

#include <string>

#include "profile/profile_save.h"
#include "tests/profile/profile_fixture.h"

namespace {

namespace fs = std::filesystem;

const std::string settings = "[A]\r\nx=1\r\ny=2\r\n";

std::size_t entries_in(const fs::path &folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto &entry : fs::directory_iterator(folder))
        ++count;
    return count;
}

TEST_F(ProfileFile, FileStaysTheOldOneUntilTheSaveEnds) {
    given(settings);
    ASSERT_EQ(profile_save_start(), 1);
    EXPECT_EQ(profile_write_value("A", "x", "100"), 1);
    EXPECT_EQ(profile_write_value("A", "y", ""), 1);
    EXPECT_EQ(read("A", "x").value, "100");
    EXPECT_EQ(bytes(), settings);
    EXPECT_TRUE(profile_save_end(1).ok());
    EXPECT_EQ(bytes(), "[A]\r\nx=100\r\n");
    EXPECT_EQ(entries_in(folder_.path()), 1u);
}

TEST_F(ProfileFile, FailedSaveLeavesTheOldFileAndNoCopy) {
    given(settings);
    ASSERT_EQ(profile_save_start(), 1);
    EXPECT_EQ(profile_write_value("A", "x", "100"), 1);
    EXPECT_FALSE(profile_save_end(0).ok());
    EXPECT_EQ(bytes(), settings);
    EXPECT_EQ(read("A", "x").value, "1");
    EXPECT_EQ(entries_in(folder_.path()), 1u);
}

TEST_F(ProfileFile, SaveWithoutAFileCreatesItAtTheEnd) {
    ASSERT_EQ(profile_save_start(), 1);
    EXPECT_EQ(profile_write_value("Setup", "Detail", "1"), 1);
    EXPECT_FALSE(fs::exists(path_));
    EXPECT_TRUE(profile_save_end(1).ok());
    EXPECT_EQ(bytes(), "\r\n[Setup]\r\nDetail=1\r\n");
}

} // namespace
