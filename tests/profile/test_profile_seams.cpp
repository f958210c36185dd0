// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// What file systems without attributes or locks, a file held in place, signals and failed status
// calls give a save, through the file layer's tables.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>

#include "profile/profile_file.h"
#include "tests/profile/in_place_layer.h"
#include "tests/profile/profile_fixture.h"

#ifndef _WIN32
#include "profile/profile_file_posix.h"
#endif

namespace {

namespace fs = std::filesystem;

const std::string old_file = "[A]\r\nx=1\r\n\r\n[B]\r\nz=3\r\n";
const std::string new_file = "[A]\r\nx=2\r\n\r\n[B]\r\nz=3\r\n";

// The errno that the aimed call gives, and how many of its calls fail: 0 every one.
struct Aim {
    int error = 0;
    int failures = 0;
    int calls = 0;

    bool fails() {
        ++calls;
        if (error == 0 || (failures != 0 && calls > failures)) return false;
        errno = error;
        return true;
    }
};

Aim aim;

class ProfileSeams : public ProfileFile {
  protected:
    void SetUp() override {
        ProfileFile::SetUp();
        aim = {};
        given(old_file);
    }
    void TearDown() override {
        profile_set_file_methods(nullptr);
#ifndef _WIN32
        profile_set_posix_calls(nullptr);
#endif
        ProfileFile::TearDown();
    }
    // One save of x=2 in [A]; its status. A save that failed at its start writes nothing.
    static ProfileStatus save_x() {
        profile_save_start();
        profile_write_value("A", "x", "2");
        return profile_save_end(1);
    }
    void expect_saved(const ProfileStatus &status) {
        EXPECT_TRUE(status.ok()) << profile_status_text(status, path_.c_str());
        EXPECT_EQ(escape_bytes(bytes()), escape_bytes(new_file));
        std::size_t names = 0;
        for ([[maybe_unused]] const auto &entry : fs::directory_iterator(folder_.path()))
            ++names;
        EXPECT_EQ(names, 1u) << "a copy was left";
    }
};

namespace layer {

const ProfileFileMethods &system = profile_system_file_methods;

long read(std::FILE *file, void *bytes, std::size_t count) {
    return aim.fails() ? -1 : system.read(file, bytes, count);
}

// The first half of the bytes goes, then the call is cut short.
std::size_t write(std::FILE *file, const void *bytes, std::size_t count) {
    if (count < 2 || !aim.fails()) return system.write(file, bytes, count);
    const std::size_t half = system.write(file, bytes, count / 2);
    errno = aim.error;
    return half;
}

int lock(std::FILE *file) {
    return aim.fails() ? -1 : system.lock(file);
}

int replace(std::FILE *held, const char *from, const char *to) {
    if (!aim.fails()) return system.replace(held, from, to);
    std::fclose(held);
    errno = aim.error;
    return -1;
}

} // namespace layer

struct LayerCase {
    const char *name;
    ProfileFileMethods methods;
    int error;
    // Every call fails once in turn when set; else every call of the kind fails.
    bool once;
};

std::ostream &operator<<(std::ostream &out, const LayerCase &c) {
    return out << c.name << " with " << std::strerror(c.error);
}

ProfileFileMethods with(void (*change)(ProfileFileMethods &)) {
    ProfileFileMethods methods = profile_system_file_methods;
    change(methods);
    return methods;
}

const ProfileFileMethods reads = with([](ProfileFileMethods &m) { m.read = layer::read; });
const ProfileFileMethods writes = with([](ProfileFileMethods &m) { m.write = layer::write; });
const ProfileFileMethods renames = with([](ProfileFileMethods &m) { m.replace = layer::replace; });
const ProfileFileMethods in_place_locks = with([](ProfileFileMethods &m) {
    m.create = refuse_copy;
    m.lock = layer::lock;
});

class ProfileLayerSeams : public ProfileSeams, public testing::WithParamInterface<LayerCase> {};

// None of these is a failure of the save: each ends in the new file and no copy.
TEST_P(ProfileLayerSeams, SaveGivesTheNewFile) {
    const LayerCase &c = GetParam();
    aim.error = c.error;
    aim.failures = c.once ? 1 : 0;
    profile_set_file_methods(&c.methods);
    expect_saved(save_x());
    EXPECT_GT(aim.calls, 0) << "the aimed call was never made";
}

INSTANTIATE_TEST_SUITE_P(Calls, ProfileLayerSeams,
                         testing::Values(LayerCase{"read", reads, EINTR, true},
                                         LayerCase{"read", reads, EAGAIN, true},
                                         LayerCase{"write", writes, EINTR, true},
                                         LayerCase{"write", writes, EAGAIN, true},
                                         LayerCase{"rename", renames, EBUSY, false},
                                         LayerCase{"rename", renames, EXDEV, false},
                                         LayerCase{"lock", in_place_locks, ENOLCK, false},
                                         LayerCase{"lock", in_place_locks, EOPNOTSUPP, false}));

const ProfileFileMethods in_place_writes = with([](ProfileFileMethods &m) {
    m.create = refuse_copy;
    m.write = layer::write;
});

// Half of every write goes and the rest fails: the old bytes cannot be put back either.
TEST_F(ProfileSeams, InPlaceWriteWhoseUndoFailsSaysTheFileMayBeDamaged) {
    aim.error = EIO;
    profile_set_file_methods(&in_place_writes);
    const ProfileStatus status = save_x();
    EXPECT_EQ(status.step, ProfileStep::write);
    EXPECT_EQ(status.error, EIO);
    EXPECT_EQ(status.undo, ProfileUndo::damaged);
    EXPECT_EQ(profile_undo_text(status, path_.c_str()),
              "SETUP.INI may be damaged: the old one could not be restored.");
}

TEST_F(ProfileSeams, InPlaceWriteCutShortOnceIsRestored) {
    aim.error = EIO;
    aim.failures = 1;
    profile_set_file_methods(&in_place_writes);
    const ProfileStatus status = save_x();
    EXPECT_EQ(status.error, EIO);
    EXPECT_EQ(status.undo, ProfileUndo::restored);
    EXPECT_EQ(profile_undo_text(status, path_.c_str()), "The old SETUP.INI was restored.");
    EXPECT_EQ(bytes(), old_file);
}

TEST_F(ProfileSeams, ReadCutShortByASignalStillLoadsEveryValue) {
    aim.error = EINTR;
    aim.failures = 1;
    profile_set_file_methods(&reads);
    profile_load_begin();
    const ReadResult x = read("A", "x");
    profile_load_end();
    EXPECT_EQ(x.found, 1);
    EXPECT_EQ(x.value, "1");
}

TEST_F(ProfileSeams, ReadThatKeepsFailingIsReportedWithItsCause) {
    aim.error = EIO;
    profile_set_file_methods(&reads);
    const ProfileStatus status = save_x();
    EXPECT_EQ(status.step, ProfileStep::read);
    EXPECT_EQ(status.error, EIO);
    EXPECT_EQ(bytes(), old_file);
}

#ifndef _WIN32

ProfilePosixCalls posix_with(void (*change)(ProfilePosixCalls &)) {
    ProfilePosixCalls calls = profile_posix_system_calls;
    change(calls);
    return calls;
}

namespace posix {

const ProfilePosixCalls &system = profile_posix_system_calls;

int fstat(int fd, struct stat *status) {
    return aim.fails() ? -1 : system.fstat(fd, status);
}
int fchmod(int fd, mode_t mode) {
    return aim.fails() ? -1 : system.fchmod(fd, mode);
}
ssize_t flistxattr(int fd, char *names, std::size_t size) {
    return aim.fails() ? -1 : system.flistxattr(fd, names, size);
}
int flock(int fd, int operation) {
    return aim.fails() ? -1 : system.flock(fd, operation);
}
int rename(const char *from, const char *to) {
    return aim.fails() ? -1 : system.rename(from, to);
}

} // namespace posix

struct PosixCase {
    const char *name;
    ProfilePosixCalls calls;
    int error;
};

std::ostream &operator<<(std::ostream &out, const PosixCase &c) {
    return out << c.name << " with " << std::strerror(c.error);
}

const ProfilePosixCalls fchmods =
    posix_with([](ProfilePosixCalls &c) { c.fchmod = posix::fchmod; });
const ProfilePosixCalls xattrs =
    posix_with([](ProfilePosixCalls &c) { c.flistxattr = posix::flistxattr; });
const ProfilePosixCalls flocks = posix_with([](ProfilePosixCalls &c) { c.flock = posix::flock; });
const ProfilePosixCalls posix_renames =
    posix_with([](ProfilePosixCalls &c) { c.rename = posix::rename; });

class ProfilePosixSeams : public ProfileSeams, public testing::WithParamInterface<PosixCase> {};

// A file system without modes, attributes or locks, a refused mode (which the save meets by
// writing in place) and a file held in place by a mount all end in the new file.
TEST_P(ProfilePosixSeams, SaveGivesTheNewFile) {
    const PosixCase &c = GetParam();
    aim.error = c.error;
    profile_set_posix_calls(&c.calls);
    expect_saved(save_x());
    EXPECT_GT(aim.calls, 0) << "the aimed call was never made";
}

INSTANTIATE_TEST_SUITE_P(Calls, ProfilePosixSeams,
                         testing::Values(PosixCase{"fchmod", fchmods, ENOSYS},
                                         PosixCase{"fchmod", fchmods, EOPNOTSUPP},
                                         PosixCase{"fchmod", fchmods, EPERM},
                                         PosixCase{"flistxattr", xattrs, EOPNOTSUPP},
                                         PosixCase{"flistxattr", xattrs, ENOSYS},
                                         PosixCase{"flock", flocks, ENOLCK},
                                         PosixCase{"flock", flocks, EOPNOTSUPP},
                                         PosixCase{"rename", posix_renames, EBUSY},
                                         PosixCase{"rename", posix_renames, EXDEV}));

// Only the codes of a missing feature go on: any other keeps the save from the file.
TEST_F(ProfileSeams, OtherFailureOfTheModeFailsTheSaveWithItsCause) {
    aim.error = EIO;
    const ProfilePosixCalls calls = fchmods;
    profile_set_posix_calls(&calls);
    const ProfileStatus status = save_x();
    EXPECT_EQ(status.error, EIO);
    EXPECT_EQ(bytes(), old_file);
}

const ProfilePosixCalls fstats = posix_with([](ProfilePosixCalls &c) { c.fstat = posix::fstat; });

TEST_F(ProfileSeams, FailedStatusOfTheOpenFileGivesItsOwnCause) {
    aim.error = EIO;
    profile_set_posix_calls(&fstats);
    const ProfileStatus status = save_x();
    EXPECT_EQ(status.step, ProfileStep::open);
    EXPECT_EQ(status.error, EIO);
    EXPECT_EQ(profile_status_text(status, path_.c_str()), std::strerror(EIO));
    EXPECT_EQ(bytes(), old_file);
}

#endif

} // namespace
