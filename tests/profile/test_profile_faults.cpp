// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <gtest/gtest.h>

#include <string>

#include "tests/profile/profile_fixture.h"

namespace {

namespace fs = std::filesystem;

// Puts obstacles in the way of profile_write_value and checks its result together with the bytes
// left on disk. Cases that depend on file modes or a size limit write in a child process, so that
// dropped rights and the limit end with it, while the parent inspects the file afterwards. These
// 27 bytes are the starting content wherever sizes matter.
const std::string settings = "[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n";

class ProfileFault : public ProfileFile {
  protected:
    // The child may enter the folder but not change it.
    void open_folder_to_all() {
        // Everyone may read, change and enter the folder, so what stands in the child's way is the
        // mode of the file itself.
        fs::permissions(folder_.path(), fs::perms::all, fs::perm_options::replace);
    }
    // The child inherits the path set in the parent, and its exit status carries the result: 1
    // written, 0 refused. A child that fails to set up gives 200, 201 or -1, which matches
    // neither.
    static int write_in_child(const char *section, const char *key, const char *value,
                              bool unprivileged, unsigned long long file_limit = 0) {
        return run_in_child([=] { return profile_write_value(section, key, value); }, unprivileged,
                            file_limit);
    }
};

TEST_F(ProfileFault, ReadOnlyFileIsNotWritten) {
    SKIP_WITHOUT_POSIX();
    given(settings);
    fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    open_folder_to_all();
    EXPECT_EQ(write_in_child("A", "x", "5", true), 0);
    // A missing section would be appended, unlike the change of an existing line above.
    EXPECT_EQ(write_in_child("C", "w", "5", true), 0);
    EXPECT_EQ(bytes(), settings);
    EXPECT_EQ(read("A", "x").value, "1");
}

TEST_F(ProfileFault, ReadOnlyFolderGetsNoNewFile) {
    SKIP_WITHOUT_POSIX();
    // Others matters for a child that gave up root, owner for one that already ran as the folder's
    // owner.
    fs::permissions(folder_.path(),
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                        fs::perms::others_exec,
                    fs::perm_options::replace);
    EXPECT_EQ(write_in_child("Setup", "Detail", "1", true), 0);
    EXPECT_FALSE(fs::exists(path_));
}

TEST_F(ProfileFault, MissingFolderGivesDefaultsAndNoWrite) {
    const std::string inside = folder_.file("gone/SETUP.INI");
    ASSERT_EQ(profile_set_path(inside.c_str()), 1);
    EXPECT_EQ(read("A", "x").found, 0);
    EXPECT_EQ(profile_write_value("A", "x", "1"), 0);
    EXPECT_FALSE(fs::exists(folder_.file("gone")));
}

TEST_F(ProfileFault, FolderInPlaceOfTheFileIsLeftAlone) {
    fs::create_directory(path_);
    // The entry inside would reveal a folder that was removed and made anew.
    write_bytes(path_ + "/inside", "kept");
    EXPECT_EQ(profile_write_value("A", "x", "1"), 0);
    EXPECT_TRUE(fs::is_directory(path_));
    EXPECT_EQ(read_bytes(path_ + "/inside"), "kept");
}

// A full disk, simulated by a file size limit just above the present size.
TEST_F(ProfileFault, FullDiskStopsAGrowingWriteBeforeAnyByteMoves) {
    SKIP_WITHOUT_POSIX();
    given(settings);
    // The limit is 28 bytes, while the three writes need 31, 32 and 39. The one spare byte would
    // let a careless write begin before it fails.
    const unsigned long long limit = settings.size() + 1;
    EXPECT_EQ(write_in_child("A", "x", "12345", false, limit), 0);
    EXPECT_EQ(bytes(), settings);
    EXPECT_EQ(write_in_child("A", "n", "7", false, limit), 0);
    EXPECT_EQ(bytes(), settings);
    EXPECT_EQ(write_in_child("C", "w", "5", false, limit), 0);
    EXPECT_EQ(bytes(), settings);
}

TEST_F(ProfileFault, FullDiskStillAllowsWritesThatDoNotGrow) {
    SKIP_WITHOUT_POSIX();
    given(settings);
    const unsigned long long limit = settings.size();
    EXPECT_EQ(write_in_child("A", "x", "9", false, limit), 1);
    // Starts from the file the first child left and shrinks it from 27 to 22 bytes.
    EXPECT_EQ(write_in_child("A", "y", "", false, limit), 1);
    EXPECT_EQ(bytes(), "[A]\r\nx=9\r\n\r\n[B]\r\nz=3\r\n");
}

} // namespace
