// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Whatever stands at SETUP.INI or under a copy's name, the whole program starts at once, saves
// or says why not, and ends; no FIFO, device, folder or link is opened for long or replaced.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

#include <functional>
#include <ostream>
#include <string>

#include "tests/support/app_session.h"

namespace {

namespace fs = std::filesystem;

const auto enter = press(SDL_SCANCODE_RETURN);
const auto escape = press(SDL_SCANCODE_ESCAPE);
const std::vector<AppStep> save_steps = {select_entry("Save Settings"), enter};

const std::string stored = "[Setup]\r\nDetail=1\r\nHaptic=0\r\n\r\n[Extra]\r\nkept=yes\r\n";
// The name that a save's copy of SETUP.INI may take.
const std::string copy_name = ".SETUP.INI.0000000000000000.kyvane";

// A case prepares the folder, then checks after the run that nothing was replaced.
struct FileKind {
    const char *what;
    // The save fails and its box names this cause; empty when the save succeeds.
    const char *cause;
    std::function<bool(const fs::path &)> prepare;
    std::function<bool(const fs::path &)> unchanged;
};

std::ostream &operator<<(std::ostream &out, const FileKind &kind) {
    return out << kind.what;
}

#ifndef _WIN32
bool is_kind(const fs::path &path, mode_t kind) {
    struct stat status;
    return lstat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == kind;
}

bool links_to(const fs::path &path, const fs::path &target) {
    std::error_code error;
    return fs::is_symlink(path, error) && fs::read_symlink(path, error) == target;
}

// A replica of /dev/null, which only root may make.
bool make_null_device(const fs::path &path) {
    return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

bool null_device_kept(const fs::path &path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISCHR(status.st_mode) &&
           status.st_rdev == makedev(1, 3);
}

bool saved_beside(const fs::path &folder) {
    const std::string file = read_bytes((folder / "SETUP.INI").string());
    return file.find("[Extra]\r\nkept=yes\r\n") != std::string::npos &&
           file.find("SoundFont=") != std::string::npos;
}

constexpr int stale_copies = 300;

const FileKind file_kinds[] = {
    {"a FIFO", "SETUP.INI is not a regular file",
     [](const fs::path &f) { return mkfifo((f / "SETUP.INI").c_str(), 0600) == 0; },
     [](const fs::path &f) { return is_kind(f / "SETUP.INI", S_IFIFO); }},
    {"a link to /dev/zero", "SETUP.INI is not a regular file",
     [](const fs::path &f) { return symlink("/dev/zero", (f / "SETUP.INI").c_str()) == 0; },
     [](const fs::path &f) { return links_to(f / "SETUP.INI", "/dev/zero"); }},
    {"a link to a character device", "SETUP.INI is not a regular file",
     [](const fs::path &f) {
         return make_null_device(f / "null") && symlink("null", (f / "SETUP.INI").c_str()) == 0;
     },
     [](const fs::path &f) {
         return links_to(f / "SETUP.INI", "null") && null_device_kept(f / "null");
     }},
    {"a folder", "SETUP.INI is not a regular file",
     [](const fs::path &f) {
         fs::create_directory(f / "SETUP.INI");
         write_bytes((f / "SETUP.INI" / "inside").string(), "kept");
         return true;
     },
     [](const fs::path &f) { return read_bytes((f / "SETUP.INI" / "inside").string()) == "kept"; }},
    {"a FIFO under the copy's name", "",
     [](const fs::path &f) {
         write_bytes((f / "SETUP.INI").string(), stored);
         return mkfifo((f / copy_name).c_str(), 0600) == 0;
     },
     [](const fs::path &f) { return is_kind(f / copy_name, S_IFIFO) && saved_beside(f); }},
    {"a link under the copy's name", "",
     [](const fs::path &f) {
         write_bytes((f / "SETUP.INI").string(), stored);
         write_bytes((f / "victim").string(), "kept");
         return symlink("victim", (f / copy_name).c_str()) == 0;
     },
     [](const fs::path &f) {
         return links_to(f / copy_name, "victim") &&
                read_bytes((f / "victim").string()) == "kept" && saved_beside(f);
     }},
    {"many stale copies", "",
     [](const fs::path &f) {
         write_bytes((f / "SETUP.INI").string(), stored);
         for (int i = 0; i < stale_copies; ++i) {
             char name[64];
             std::snprintf(name, sizeof name, ".SETUP.INI.%016x.kyvane", i);
             write_bytes((f / name).string(), "left by a killed save");
         }
         return true;
     },
     [](const fs::path &f) {
         std::size_t names = 0;
         for ([[maybe_unused]] const auto &entry : fs::directory_iterator(f))
             ++names;
         return names == 1 && saved_beside(f);
     }},
};
#else
const FileKind file_kinds[] = {{"none", "", nullptr, nullptr}};
#endif

class SaveFileKind : public AppSession, public testing::WithParamInterface<FileKind> {};

// Each run happens in a child that an alarm ends, so that a hang fails the case instead of
// stopping the tests.
TEST_P(SaveFileKind, StartsSavesOrSaysWhyAndReplacesNothing) {
    SKIP_WITHOUT_POSIX();
#ifndef _WIN32
    const FileKind &kind = GetParam();
    const fs::path folder = this->folder();
    fs::create_directories(folder);
    if (!kind.prepare(folder)) GTEST_SKIP() << "cannot make " << kind.what << " here";
    const std::string cause = kind.cause;
    const int result = run_in_child(
        [&] {
            alarm(20);
            std::string error;
            std::string unread;
            // What cannot be read at start is named in a box, and the save asks before it
            // overwrites; its box names the cause again.
            const auto steps = cause.empty()
                                   ? save_steps
                                   : chain({{[&] { unread = dump_screen_text(); }, escape},
                                            save_steps,
                                            {enter, [&] { error = dump_screen_text(); }, escape},
                                            {escape}});
            if (run(steps) != 0 || ran_out()) return 1;
            if (cause.empty()) return setup_last_save_ok() == 1 ? 0 : 2;
            if (unread.find("The settings could not be read from") == std::string::npos ||
                unread.find(cause) == std::string::npos)
                return 5;
            if (error.find("The settings could not be saved to") == std::string::npos) return 3;
            return error.find(cause) != std::string::npos ? 0 : 4;
        },
        false);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(kind.unchanged(folder));
#endif
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveFileKind, testing::ValuesIn(file_kinds));

} // namespace
