// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// A save keeps what a rename would lose: the file's owner, group and mode, and every other name
// of a hard-linked file. Where a copy could not keep them, the save writes in the file itself.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include <sys/xattr.h>
#endif

#include <string>

#include "tests/app/test_config_fixture.h"
#include "tests/app/test_save_atomic_layer.h"

namespace {

namespace fs = std::filesystem;

#ifndef _WIN32
struct stat status_of(const std::string &path) {
    struct stat status = {};
    stat(path.c_str(), &status);
    return status;
}
#endif

class SaveOwner : public ConfigFile {
  protected:
    void SetUp() override {
        ConfigFile::SetUp();
        load(setup_first_run_file);
        setup_config.music_card = 3;
        setup_config.haptic = 0;
    }
    // Runs the save in a child without root rights, as the user nobody.
    static int save_as_nobody() {
        return run_in_child(
            [] {
                save();
                return setup_last_save_ok();
            },
            true);
    }
    bool saved() const { return bytes().find("Haptic=0\r\n") != std::string::npos; }
};

TEST_F(SaveOwner, AnotherUsersFileKeepsItsOwnerGroupAndMode) {
    SKIP_WITHOUT_POSIX();
#ifndef _WIN32
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    ASSERT_EQ(chown(path_.c_str(), 1234, 4321), 0);
    ASSERT_EQ(chmod(path_.c_str(), 0640), 0);
    const ino_t inode = status_of(path_).st_ino;
    save();
    EXPECT_EQ(setup_last_save_ok(), 1);
    EXPECT_TRUE(saved());
    const struct stat after = status_of(path_);
    EXPECT_EQ(after.st_uid, 1234u);
    EXPECT_EQ(after.st_gid, 4321u);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_NE(after.st_ino, inode) << "the save went through a copy";
    EXPECT_EQ(names_in(folder_.path()), std::set<std::string>{"SETUP.INI"});
#endif
}

// The user may write the file but may not give a copy its group: the save writes in place.
TEST_F(SaveOwner, GroupThatACopyCannotTakeIsKeptByWritingInPlace) {
    SKIP_WITHOUT_POSIX();
#ifndef _WIN32
    if (geteuid() != 0) GTEST_SKIP() << "needs a file of another group than the saver's";
    ASSERT_EQ(chown(path_.c_str(), 65534, 0), 0);
    ASSERT_EQ(chmod(path_.c_str(), 0660), 0);
    fs::permissions(folder_.path(), fs::perms::all);
    const ino_t inode = status_of(path_).st_ino;
    EXPECT_EQ(save_as_nobody(), 1);
    EXPECT_TRUE(saved());
    const struct stat after = status_of(path_);
    EXPECT_EQ(after.st_ino, inode);
    EXPECT_EQ(after.st_gid, 0u);
    EXPECT_EQ(after.st_mode & 07777, 0660u);
    EXPECT_EQ(names_in(folder_.path()), std::set<std::string>{"SETUP.INI"});
#endif
}

// Access lists and security labels live in extended attributes; a user one stands for them.
TEST_F(SaveOwner, ExtendedAttributesGoWithTheCopy) {
#ifdef __linux__
    const char label[] = "kept";
    if (setxattr(path_.c_str(), "user.kyvane", label, sizeof label, 0) != 0)
        GTEST_SKIP() << "this file system takes no user attributes";
    save();
    EXPECT_EQ(setup_last_save_ok(), 1);
    EXPECT_TRUE(saved());
    char value[16] = "";
    EXPECT_EQ(getxattr(path_.c_str(), "user.kyvane", value, sizeof value),
              static_cast<ssize_t>(sizeof label));
    EXPECT_STREQ(value, label);
#else
    GTEST_SKIP() << "extended attributes are copied on Linux";
#endif
}

TEST_F(SaveOwner, HardLinkedFileKeepsBothNamesEqual) {
    SKIP_WITHOUT_POSIX();
    const std::string other = folder_.file("kyvane.ini");
    fs::create_hard_link(path_, other);
    save();
    EXPECT_EQ(setup_last_save_ok(), 1);
    EXPECT_TRUE(saved());
    EXPECT_EQ(read_bytes(other), bytes());
    EXPECT_EQ(fs::hard_link_count(path_), 2u);
}

} // namespace
