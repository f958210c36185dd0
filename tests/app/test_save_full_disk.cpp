// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// A full disk and a file-size limit through the whole program: the save fails cleanly, the old
// file stays whole, no copy is left, and the box names the cause.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <string>

#include "tests/app/test_save_atomic_layer.h"
#include "tests/support/app_session.h"

namespace {

namespace fs = std::filesystem;

const auto enter = press(SDL_SCANCODE_RETURN);
const auto escape = press(SDL_SCANCODE_ESCAPE);
const std::vector<AppStep> save_steps = {select_entry("Save Settings"), enter};

class SaveFullDisk : public AppSession {
  protected:
    // Saves from the main menu; 0 when the error box named the cause, else the failed check.
    int save_expecting(const std::string &cause) {
        std::string error;
        const auto steps =
            chain({save_steps, {[&] { error = dump_screen_text(); }, escape}, {escape}});
        if (run(steps) != 0 || ran_out()) return 1;
        if (error.find("The settings could not be saved to") == std::string::npos) return 2;
        return error.find(cause) != std::string::npos ? 0 : 3;
    }
};

// The program itself must ignore SIGXFSZ: the child keeps the signal's default action.
TEST_F(SaveFullDisk, FileSizeLimitFailsTheSaveWithTheCause) {
    SKIP_WITHOUT_POSIX();
#ifndef _WIN32
    // The save adds every key that is missing here, so the copy grows past the limit.
    const std::string old = "[Setup]\r\nDetail=1\r\n\r\n[Extra]\r\nkept=yes\r\n";
    write_settings(old);
    const pid_t child = fork();
    if (child == 0) {
        alarm(20);
        const rlimit limit = {old.size() + 1, old.size() + 1};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(100);
        _exit(save_expecting("File too large"));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(settings(), old);
    EXPECT_EQ(names_in(folder()), std::set<std::string>{"SETUP.INI"});
#endif
}

// A small file system of its own, filled up but for the old file.
TEST_F(SaveFullDisk, FullDiskFailsTheSaveWithTheCause) {
    SKIP_WITHOUT_POSIX();
#ifndef _WIN32
    fs::create_directories(folder());
    if (mount("kyvane-test", folder().c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    const std::string old = save_test_file();
    write_settings(old);
    if (std::FILE *filler = std::fopen((folder() + "/filler").c_str(), "wb")) {
        const std::string block(512, 'f');
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {
        }
        std::fclose(filler);
    }
    const int result =
        run_in_child([&] { return save_expecting("No space left on device"); }, false);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(settings(), old);
    EXPECT_EQ(names_in(folder()), (std::set<std::string>{"SETUP.INI", "filler"}));
    umount2(folder().c_str(), MNT_DETACH);
#endif
}

} // namespace
