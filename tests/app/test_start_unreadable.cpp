// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// A SETUP.INI that cannot be read at start is never taken for defaults in silence: a passing
// failure is retried, a lasting one opens the windows with the defaults and a box that says
// so, and a save then asks before it replaces the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "profile/profile_file.h"
#include "tests/app/test_config_fixture.h"

namespace {

// Faults of the start's calls, chosen by the number of the call, counted from 1.
struct StartFaults {
    std::function<bool(int)> read_fails = [](int) { return false; };
    std::function<bool(int)> open_fails = [](int) { return false; };
    int open_error = 0;
    bool exists_fails = false;
    int reads = 0;
    int opens = 0;
};

StartFaults faults;

const ProfileFileMethods faulty_start = [] {
    ProfileFileMethods methods = profile_system_file_methods;
    methods.read = [](std::FILE *file, void *bytes, std::size_t count) -> long {
        if (faults.read_fails(++faults.reads)) {
            errno = EIO;
            return -1;
        }
        return profile_system_file_methods.read(file, bytes, count);
    };
    // Only the load opens the file for reading alone.
    methods.open = [](const char *path, const char *mode) -> std::FILE * {
        if (std::strcmp(mode, "rb") == 0 && faults.open_fails(++faults.opens)) {
            errno = faults.open_error;
            return nullptr;
        }
        return profile_system_file_methods.open(path, mode);
    };
    methods.exists = [](const char *path) {
        if (!faults.exists_fails) return profile_system_file_methods.exists(path);
        errno = EIO;
        return 0;
    };
    return methods;
}();

const std::string stored = [] {
    std::string file = setup_first_run_file;
    file.replace(file.find("Haptic=1"), 8, "Haptic=0");
    file.replace(file.find("SoundFont.sf2"), 13, "Mine.sf2");
    return file;
}();

enum class Outcome {
    read,        // the file's values, no box
    overwritten, // the box, then "Overwrite" replaces the file with the values shown
    kept,        // the box, then "Overwrite" fails and the file stays as it was
};

struct Unreadable {
    const char *what;
    std::function<void(StartFaults &)> arm;
    const char *cause; // in the box; none when no box is shown
    Outcome outcome;
};

std::ostream &operator<<(std::ostream &out, const Unreadable &c) {
    return out << c.what;
}

auto calls(std::initializer_list<int> numbers) {
    return [set = std::vector<int>(numbers)](int call) {
        return std::find(set.begin(), set.end(), call) != set.end();
    };
}

// The load reads a small file in two calls: its bytes, then the end.
const Unreadable unreadable_starts[] = {
    {"EIO at the first read only", [](StartFaults &f) { f.read_fails = calls({1}); }, nullptr,
     Outcome::read},
    {"EIO at the read of both tries",
     [](StartFaults &f) {
         f.read_fails = calls({1, 2});
     },
     "Input/output error", Outcome::overwritten},
    {"EIO part way through both tries",
     [](StartFaults &f) {
         f.read_fails = calls({2, 4});
     },
     "Input/output error", Outcome::overwritten},
    {"EIO at every read", [](StartFaults &f) { f.read_fails = [](int) { return true; }; },
     "Input/output error", Outcome::kept},
    {"EACCES at the open of both tries",
     [](StartFaults &f) {
         f.open_fails = calls({1, 2});
         f.open_error = EACCES;
     },
     "Permission denied", Outcome::overwritten},
    {"EACCES at the first open only",
     [](StartFaults &f) {
         f.open_fails = calls({1});
         f.open_error = EACCES;
     },
     nullptr, Outcome::read},
    {"EIO at the existence test", [](StartFaults &f) { f.exists_fails = true; }, nullptr,
     Outcome::read},
};

class UnreadableStart : public AppSession, public testing::WithParamInterface<Unreadable> {
  protected:
    void TearDown() override {
        profile_set_file_methods(nullptr);
        faults = StartFaults{};
        AppSession::TearDown();
    }
};

const auto enter = press(SDL_SCANCODE_RETURN);
const auto escape = press(SDL_SCANCODE_ESCAPE);

TEST_P(UnreadableStart, RetriesThenShowsTheDefaultsInABoxAndAsksBeforeOverwriting) {
    const Unreadable &c = GetParam();
    write_settings(stored);
    faults = StartFaults{};
    c.arm(faults);
    profile_set_file_methods(&faulty_start);
    std::string first, asked, after_abort, failed;
    const AppStep save = select_entry("Save Settings");
    std::vector<AppStep> steps;
    if (c.cause == nullptr) {
        steps = {[&] { first = dump_screen_text(); }, save, enter};
    } else {
        steps = {[&] { first = dump_screen_text(); },
                 escape,
                 save,
                 enter,
                 [&] { asked = dump_screen_text(); },
                 escape,
                 [&] { after_abort = settings(); },
                 save,
                 enter,
                 enter,
                 [&] { failed = dump_screen_text(); }};
        if (c.outcome == Outcome::kept) steps.insert(steps.end(), {escape, escape});
    }
    ASSERT_EQ(run(steps), 0);
    EXPECT_FALSE(ran_out());
    EXPECT_EQ(setup_config.first_run, 0);
    if (c.cause == nullptr) {
        EXPECT_EQ(first.find("could not be read"), std::string::npos) << first;
        EXPECT_EQ(setup_last_save_ok(), 1);
        EXPECT_EQ(settings(), stored);
        return;
    }
    EXPECT_NE(first.find("The settings could not be read from"), std::string::npos) << first;
    EXPECT_NE(first.find(c.cause), std::string::npos) << first;
    EXPECT_NE(first.find("The values shown are the defaults."), std::string::npos) << first;
    EXPECT_NE(asked.find("Saving replaces them with the settings shown."), std::string::npos)
        << asked;
    EXPECT_NE(asked.find("Abort"), std::string::npos) << asked;
    EXPECT_NE(asked.find("Overwrite"), std::string::npos) << asked;
    EXPECT_EQ(after_abort, stored);
    if (c.outcome == Outcome::kept) {
        EXPECT_NE(failed.find("The settings could not be saved to"), std::string::npos) << failed;
        EXPECT_EQ(settings(), stored);
    } else {
        EXPECT_EQ(setup_last_save_ok(), 1);
        EXPECT_NE(settings().find("Haptic=1\r\n"), std::string::npos) << settings();
        EXPECT_NE(settings().find("SoundFont=SoundFont.sf2\r\n"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, UnreadableStart, testing::ValuesIn(unreadable_starts));

} // namespace
