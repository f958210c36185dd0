// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Saves killed at every changing file call, and two saves at once: SETUP.INI always holds the
// old bytes or the new ones of one whole save.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <functional>
#include <string>

#include "tests/app/test_config_fixture.h"
#include "tests/app/test_save_atomic_layer.h"

namespace {

namespace fs = std::filesystem;

using Names = std::set<std::string>;

#ifndef _WIN32
// Runs body in a child process; its exit status, or the number of the signal that ended it
// plus 1000.
int run_child(const std::function<int()> &body, pid_t *started = nullptr) {
    const pid_t child = fork();
    if (child == 0) _exit(body());
    if (started != nullptr) {
        *started = child;
        return 0;
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFSIGNALED(status) ? 1000 + WTERMSIG(status) : WEXITSTATUS(status);
}

int wait_child(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return WIFSIGNALED(status) ? 1000 + WTERMSIG(status) : WEXITSTATUS(status);
}
#endif

class SaveCrash : public ConfigFile {
  protected:
    void SetUp() override {
        ConfigFile::SetUp();
        load(save_test_file());
    }
    // The file that a whole save with this choice gives, and how many changing calls it makes.
    std::string result_of(int music_card, int haptic, int *calls = nullptr) {
        const FaultLayer layer;
        save_test_choose(music_card, haptic);
        save();
        EXPECT_EQ(setup_last_save_ok(), 1);
        if (calls != nullptr) *calls = fault_plan.calls;
        const std::string result = bytes();
        write_bytes(path_, save_test_file());
        return result;
    }
    static int save_with(const FaultPlan &plan) {
        const FaultLayer layer(plan);
        save();
        return setup_last_save_ok();
    }
};

TEST_F(SaveCrash, EveryKilledSaveLeavesTheOldOrTheNewFile) {
    SKIP_WITHOUT_POSIX();
#ifndef _WIN32
    int calls = 0;
    const std::string old = save_test_file();
    const std::string saved = result_of(3, 0, &calls);
    ASSERT_NE(saved, old);
    // At least the copy, its bytes, their flush to the disk and the rename.
    ASSERT_GE(calls, 4);
    bool renamed = false;
    for (int k = 1; k <= calls; ++k) {
        SCOPED_TRACE("killed at call " + std::to_string(k) + " of " + std::to_string(calls));
        write_bytes(path_, old);
        FaultPlan plan;
        plan.kill_at = k;
        ASSERT_EQ(run_child([&] { return save_with(plan); }), 1000 + SIGKILL);
        const std::string left = bytes();
        ASSERT_TRUE(left == old || left == saved) << escape_bytes(left);
        // Once the rename has happened, no later kill gives back the old file.
        ASSERT_TRUE(!renamed || left == saved);
        renamed = left == saved;
        save();
        ASSERT_EQ(setup_last_save_ok(), 1);
        ASSERT_EQ(bytes(), saved);
        ASSERT_EQ(names_in(folder_.path()), Names{"SETUP.INI"});
    }
    EXPECT_TRUE(renamed);
#endif
}

// The other save runs whole while the first one waits at one of its calls: at its start, in
// its copy, after its writes, just before its rename, and after it.
TEST_F(SaveCrash, TwoSavesAtOnceNeverMixTheirFiles) {
    SKIP_WITHOUT_POSIX();
#ifndef _WIN32
    int calls = 0;
    const std::string first = result_of(3, 0, &calls);
    const int replace_call = fault_plan.replace_call;
    const std::string second = result_of(4, 1);
    ASSERT_NE(first, second);
    for (const int pause_at : {1, 2, calls / 2, replace_call - 1, replace_call, replace_call + 1}) {
        SCOPED_TRACE("first save waits at call " + std::to_string(pause_at));
        write_bytes(path_, save_test_file());
        int report[2];
        int resume[2];
        ASSERT_EQ(pipe(report), 0);
        ASSERT_EQ(pipe(resume), 0);
        FaultPlan plan;
        plan.pause_at = pause_at;
        plan.report_fd = report[1];
        plan.resume_fd = resume[0];
        pid_t waiting = 0;
        save_test_choose(3, 0);
        run_child([&] { return save_with(plan); }, &waiting);
        // With the child's ends closed here, a child that never waits shows as the end of input.
        close(report[1]);
        close(resume[0]);
        char byte = 0;
        ASSERT_EQ(read(report[0], &byte, 1), 1);
        save_test_choose(4, 1);
        save();
        EXPECT_EQ(setup_last_save_ok(), 1);
        ASSERT_EQ(write(resume[1], &byte, 1), 1);
        EXPECT_EQ(wait_child(waiting), 1);
        for (const int fd : {report[0], resume[1]})
            close(fd);
        const std::string left = bytes();
        EXPECT_TRUE(left == first || left == second) << escape_bytes(left);
        EXPECT_EQ(names_in(folder_.path()), Names{"SETUP.INI"});
    }
#endif
}

// Two utilities saving over and over at the same time.
TEST_F(SaveCrash, SavesRunningSideBySideLeaveOneWholeResult) {
    SKIP_WITHOUT_POSIX();
#ifndef _WIN32
    const std::string first = result_of(3, 0);
    const std::string second = result_of(4, 1);
    const auto saver = [](int music_card, int haptic) {
        return [=] {
            save_test_choose(music_card, haptic);
            int failed = 0;
            for (int i = 0; i < 50; ++i) {
                save();
                failed += setup_last_save_ok() == 0;
            }
            return failed;
        };
    };
    pid_t one = 0;
    pid_t two = 0;
    run_child(saver(3, 0), &one);
    run_child(saver(4, 1), &two);
    EXPECT_EQ(wait_child(one), 0);
    EXPECT_EQ(wait_child(two), 0);
    const std::string left = bytes();
    EXPECT_TRUE(left == first || left == second) << escape_bytes(left);
    EXPECT_EQ(names_in(folder_.path()), Names{"SETUP.INI"});
#endif
}

} // namespace
