// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// A settings file in a temporary folder that the profile calls work on.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "profile/profile.h"
#include "profile/profile_save.h"
#include "tests/profile/temp_folder.h"

// Gives each test fresh profile state on its own SETUP.INI: a test writes raw bytes with given,
// calls the profile code, then checks bytes, read and the count of re-runs.
struct ReadResult {
    int found;
    std::string value;
};

class ProfileFile : public testing::Test {
  protected:
    void SetUp() override {
        profile_reset();
        ASSERT_FALSE(folder_.path().empty());
        path_ = folder_.file("SETUP.INI");
        ASSERT_EQ(profile_set_path(path_.c_str()), 1);
        reruns_ = 0;
        profile_set_rerun(count_rerun);
    }
    void TearDown() override {
        profile_reset();
        profile_set_rerun(nullptr);
    }

    void given(const std::string &bytes) { write_bytes(path_, bytes); }
    std::string bytes() const { return read_bytes(path_); }

    static ReadResult read(const char *section, const char *key, const char *fallback = "def",
                           std::size_t size = 128) {
        // The marker text lets a test tell a call that stored nothing from one that stored an
        // empty string; size must stay within these 256 bytes.
        char buffer[256] = "untouched";
        const int found = profile_read_value(section, key, fallback, buffer, size);
        return {found, buffer};
    }

    // Static, as the callback carries no object, so SetUp must zero the shared count for each
    // test.
    static void count_rerun() { ++reruns_; }

    TempFolder folder_;
    std::string path_;
    static inline int reruns_ = 0;
};
