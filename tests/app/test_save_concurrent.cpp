// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The save and another writer: a second utility saving at the same moment, and a program that
// puts a new SETUP.INI in place while the save ends.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/file.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/app/test_config_fixture.h"
#include "tests/app/test_save_atomic_layer.h"
#include "tests/profile/in_place_layer.h"

namespace {

namespace fs = std::filesystem;

const std::string base_file = save_test_file(40);
// What the other program adds to the file it puts in place.
const std::string other_key = "\r\n[Other]\r\nadded=by another program\r\n";

// Where the other program changes SETUP.INI, and how often it does.
struct Intrusion {
    std::string path;
    int sync_changes = 0;
    int identify_changes = 0;
    bool refuse_copies = false;
    int changes = 0;
};

Intrusion intrusion;

// A new file renamed into place, as a program that saves by a copy does.
void rename_new_file_in() {
    const std::string incoming = intrusion.path + ".incoming";
    write_bytes(incoming, read_bytes(intrusion.path) + other_key);
    fs::rename(incoming, intrusion.path);
    ++intrusion.changes;
}

namespace layer {

const ProfileFileMethods &system = profile_system_file_methods;

int sync(std::FILE *file) {
    if (intrusion.sync_changes > 0) {
        --intrusion.sync_changes;
        rename_new_file_in();
    }
    return system.sync(file);
}

// Asked for the file at its path just before the end writes: the other program writes first.
int identify(std::FILE *file, const char *path, ProfileFileId &id) {
    if (file == nullptr && intrusion.identify_changes > 0) {
        --intrusion.identify_changes;
        write_bytes(intrusion.path, read_bytes(intrusion.path) + other_key);
        ++intrusion.changes;
    }
    return system.identify(file, path, id);
}

std::FILE *create(const char *path, const char *like) {
    return intrusion.refuse_copies ? refuse_copy(path, like) : system.create(path, like);
}

} // namespace layer

const ProfileFileMethods intruding_methods = [] {
    ProfileFileMethods methods = profile_system_file_methods;
    methods.sync = layer::sync;
    methods.identify = layer::identify;
    methods.create = layer::create;
    return methods;
}();

class ConcurrentSave : public ConfigFile {
  protected:
    void TearDown() override {
        profile_set_file_methods(nullptr);
        ConfigFile::TearDown();
    }
    // The file that the same choices give when saved onto file, with nothing in between.
    std::string saved_onto(const std::string &file, int music_card, int haptic) {
        load(base_file);
        save_test_choose(music_card, haptic);
        write_bytes(path_, file);
        save();
        EXPECT_EQ(setup_last_save_ok(), 1);
        return bytes();
    }
    void save_intruded(int sync_changes, int identify_changes, bool refuse_copies) {
        load(base_file);
        save_test_choose(3, 0);
        intrusion = {path_, sync_changes, identify_changes, refuse_copies, 0};
        profile_set_file_methods(&intruding_methods);
        save();
        profile_set_file_methods(nullptr);
    }
};

// Keys the save does not write keep what the other program put there a moment before.
TEST_F(ConcurrentSave, FileRenamedInBeforeTheRenameKeepsTheOtherProgramsKey) {
    const std::string expected = saved_onto(base_file + other_key, 3, 0);
    ASSERT_NE(expected.find("added=by another program"), std::string::npos);
    save_intruded(1, 0, false);
    EXPECT_EQ(intrusion.changes, 1);
    EXPECT_EQ(setup_last_save_ok(), 1);
    EXPECT_TRUE(bytes() == expected) << escape_bytes(bytes());
    EXPECT_EQ(names_in(folder_.path()), std::set<std::string>{"SETUP.INI"});
}

TEST_F(ConcurrentSave, FileWrittenBeforeTheWriteInPlaceKeepsTheOtherProgramsKey) {
    const std::string expected = saved_onto(base_file + other_key, 3, 0);
    save_intruded(0, 1, true);
    EXPECT_EQ(intrusion.changes, 1);
    EXPECT_EQ(setup_last_save_ok(), 1);
    EXPECT_TRUE(bytes() == expected) << escape_bytes(bytes());
}

// A file that changes at every attempt ends in the box after a few, and keeps the other
// program's last file.
TEST_F(ConcurrentSave, FileThatKeepsChangingEndsInTheBox) {
    save_intruded(100, 0, false);
    EXPECT_EQ(setup_last_save_ok(), 0);
    EXPECT_EQ(setup_last_save_status().error, PROFILE_ERROR_CHANGING);
    EXPECT_EQ(profile_status_text(setup_last_save_status(), path_.c_str()),
              "SETUP.INI kept being changed by another program");
    EXPECT_EQ(intrusion.changes, 4);
    std::string last = base_file;
    for (int i = 0; i < intrusion.changes; ++i)
        last += other_key;
    EXPECT_TRUE(bytes() == last) << escape_bytes(bytes());
    EXPECT_EQ(names_in(folder_.path()), std::set<std::string>{"SETUP.INI"});
}

#ifndef _WIN32

// Two utilities pressing Save at once on a file with a second name, so that both write in place:
// the file is always one whole save after the other, in either order.
TEST_F(ConcurrentSave, TwoInPlaceSavesAtOnceLeaveOneWholeFile) {
    const std::string linked = folder_.file("SETUP.LNK");
    write_bytes(path_, base_file);
    fs::create_hard_link(path_, linked);
    const std::string first_a = saved_onto(base_file, 3, 0);
    const std::string first_b = saved_onto(base_file, 2, 1);
    const std::string a_then_b = saved_onto(first_a, 2, 1);
    const std::string b_then_a = saved_onto(first_b, 3, 0);
    ASSERT_NE(a_then_b, b_then_a);
    ASSERT_EQ(fs::hard_link_count(path_), 2u);
    int a_last = 0;
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        write_bytes(path_, base_file);
        load(base_file);
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        pid_t children[2];
        for (int i = 0; i < 2; ++i) {
            children[i] = fork();
            if (children[i] == 0) {
                char byte = 0;
                if (read(go[0], &byte, 1) != 1) _exit(3);
                save_test_choose(i == 0 ? 3 : 2, i == 0 ? 0 : 1);
                save();
                _exit(setup_last_save_ok() == 1 ? 0 : 4);
            }
        }
        close(go[0]);
        ASSERT_EQ(write(go[1], "ab", 2), 2);
        close(go[1]);
        for (const pid_t child : children) {
            int status = -1;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        const std::string left = bytes();
        ASSERT_TRUE(left == a_then_b || left == b_then_a) << escape_bytes(left);
        a_last += left == b_then_a ? 1 : 0;
        ASSERT_EQ(fs::hard_link_count(path_), 2u);
    }
    // Either order may win; what matters is that each round is whole.
    RecordProperty("rounds_a_last", a_last);
}

// Another utility that keeps the lock past the wait: the box names it, the file is untouched.
TEST_F(ConcurrentSave, LockHeldByAnotherSaveEndsInTheBox) {
    const std::string linked = folder_.file("SETUP.LNK");
    load(base_file);
    fs::create_hard_link(path_, linked);
    save_test_choose(3, 0);
    const int other = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    save();
    close(other);
    EXPECT_EQ(setup_last_save_ok(), 0);
    EXPECT_EQ(setup_last_save_status().error, PROFILE_ERROR_LOCKED);
    EXPECT_EQ(profile_status_text(setup_last_save_status(), path_.c_str()),
              "SETUP.INI is being saved by another program");
    EXPECT_TRUE(bytes() == base_file);
    save();
    EXPECT_EQ(setup_last_save_ok(), 1);
}

#endif

} // namespace
