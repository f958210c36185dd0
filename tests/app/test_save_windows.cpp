// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Saves on Windows while another program holds SETUP.INI open with each share mode: the file
// is the new one, or the old one with a box that names the other program as the cause. And a
// copy left in another letter case is found as stale on a file system that ignores case.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <ostream>
#include <string>

#include "tests/app/test_config_fixture.h"
#include "tests/app/test_save_atomic_layer.h"
#include "tests/support/app_session.h"

namespace {

namespace fs = std::filesystem;

class WindowsSave : public ConfigFile {
  protected:
    void SetUp() override {
        ConfigFile::SetUp();
        load(setup_first_run_file);
        setup_config.haptic = 0;
    }
    bool saved() const { return bytes().find("Haptic=0\r\n") != std::string::npos; }
};

// A copy that a first run left under the upper-case name, found when the file is setup.ini.
TEST_F(WindowsSave, StaleCopyInAnotherLetterCaseIsRemovedWhereCaseIsIgnored) {
    const std::string stale = folder_.file(".setup.ini.0123456789abcdef.kyvane");
    write_bytes(stale, "left by a killed save");
    save();
    EXPECT_EQ(setup_last_save_ok(), 1);
#ifdef _WIN32
    EXPECT_FALSE(fs::exists(stale));
#else
    EXPECT_TRUE(fs::exists(stale)) << "a name in another case is another file here";
#endif
}

#ifdef _WIN32
struct ShareMode {
    const char *what;
    DWORD share;
    // Whether the save must reach the file, rather than fail with the cause: it must read the
    // file and write it.
    bool writable;
};

std::ostream &operator<<(std::ostream &out, const ShareMode &mode) {
    return out << mode.what;
}

const ShareMode share_modes[] = {
    {"no sharing", 0, false},
    {"read sharing", FILE_SHARE_READ, false},
    {"write sharing", FILE_SHARE_WRITE, false},
    {"read and write sharing", FILE_SHARE_READ | FILE_SHARE_WRITE, true},
    {"delete sharing", FILE_SHARE_DELETE, false},
    {"all sharing", FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, true},
};

std::string helper_path() {
    char own[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, own, MAX_PATH);
    return (fs::path(std::string(own, length)).parent_path() / "hold_file.exe").string();
}

// Another program with the file open until the holder ends.
class OtherProgram {
  public:
    // hold_ms: the other program lets go by itself after that long; 0: only when released.
    OtherProgram(const std::string &file, DWORD share, const fs::path &folder, DWORD hold_ms = 0)
        : ready_((folder / "ready").string()), release_((folder / "release").string()) {
        std::string command = "\"" + helper_path() + "\" \"" + file + "\" " +
                              std::to_string(share) + " \"" + ready_ + "\" \"" + release_ + "\"";
        if (hold_ms > 0) command += " " + std::to_string(hold_ms);
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        started_ = CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  nullptr, &startup, &process_);
        for (int wait = 0; started_ && wait < 1000 && !fs::exists(ready_); ++wait)
            Sleep(10);
    }
    ~OtherProgram() {
        write_bytes(release_, "");
        if (started_) {
            WaitForSingleObject(process_.hProcess, 30000);
            CloseHandle(process_.hProcess);
            CloseHandle(process_.hThread);
        }
        std::error_code ignored;
        fs::remove(ready_, ignored);
        fs::remove(release_, ignored);
    }
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

    bool holds() const { return started_ && fs::exists(ready_); }

  private:
    std::string ready_;
    std::string release_;
    PROCESS_INFORMATION process_ = {};
    bool started_ = false;
};

class WindowsShareMode : public WindowsSave, public testing::WithParamInterface<ShareMode> {};

TEST_P(WindowsShareMode, SaveReachesTheFileOrNamesTheOtherProgram) {
    const ShareMode &mode = GetParam();
    TempFolder signals;
    {
        const OtherProgram other(path_, mode.share, signals.path());
        ASSERT_TRUE(other.holds());
        save();
    }
    const ProfileStatus status = setup_last_save_status();
    if (mode.writable) {
        EXPECT_EQ(setup_last_save_ok(), 1) << profile_status_text(status, path_.c_str());
        EXPECT_TRUE(saved());
    } else {
        EXPECT_EQ(setup_last_save_ok(), 0);
        EXPECT_EQ(bytes(), setup_first_run_file);
        EXPECT_EQ(profile_status_text(status, path_.c_str()),
                  "SETUP.INI is open in another program");
    }
    EXPECT_EQ(names_in(folder_.path()), std::set<std::string>{"SETUP.INI"});
}

INSTANTIATE_TEST_SUITE_P(Modes, WindowsShareMode, testing::ValuesIn(share_modes));

// Each open of the save waits about a second for a program that holds the file briefly.
TEST_F(WindowsSave, BriefHoldWithReadSharingAtTheSaveIsWaitedFor) {
    TempFolder signals;
    const OtherProgram other(path_, FILE_SHARE_READ, signals.path(), 400);
    ASSERT_TRUE(other.holds());
    save();
    EXPECT_EQ(setup_last_save_ok(), 1)
        << profile_status_text(setup_last_save_status(), path_.c_str());
    EXPECT_TRUE(saved());
    EXPECT_EQ(names_in(folder_.path()), std::set<std::string>{"SETUP.INI"});
}

const std::string held_file = [] {
    std::string file = setup_first_run_file;
    file.replace(file.find("Haptic=1"), 8, "Haptic=0");
    return file;
}();

const auto enter = press(SDL_SCANCODE_RETURN);
const auto escape = press(SDL_SCANCODE_ESCAPE);

using WindowsStart = AppSession;

// A holder without read sharing for 400 ms: the load's open waits for it and reads the file.
TEST_F(WindowsStart, BriefHoldWithoutReadSharingAtStartIsWaitedFor) {
    write_settings(held_file);
    TempFolder signals;
    std::string first;
    {
        const OtherProgram other(settings_path(), 0, signals.path(), 400);
        ASSERT_TRUE(other.holds());
        ASSERT_EQ(run({[&] { first = dump_screen_text(); }, escape}), 0);
    }
    EXPECT_EQ(first.find("could not be read"), std::string::npos) << first;
    EXPECT_EQ(setup_config.haptic, 0);
    EXPECT_EQ(setup_config.first_run, 0);
}

// Held for good: the defaults under a box that names the other program, and a save that asks
// first; Abort leaves the file as it was.
TEST_F(WindowsStart, HoldWithoutReadSharingForGoodShowsTheBoxAndNeverOverwritesSilently) {
    write_settings(held_file);
    TempFolder signals;
    std::string first, asked;
    {
        const OtherProgram other(settings_path(), 0, signals.path());
        ASSERT_TRUE(other.holds());
        ASSERT_EQ(run({[&] { first = dump_screen_text(); }, escape, select_entry("Save Settings"),
                       enter, [&] { asked = dump_screen_text(); }, escape, escape}),
                  0);
    }
    EXPECT_FALSE(ran_out());
    EXPECT_NE(first.find("The settings could not be read from"), std::string::npos) << first;
    EXPECT_NE(first.find("SETUP.INI is open in another program"), std::string::npos) << first;
    EXPECT_NE(asked.find("Overwrite"), std::string::npos) << asked;
    EXPECT_EQ(setup_config.haptic, 1);
    EXPECT_EQ(settings(), held_file);
}
#endif

// Windows finds SETUP.INI for "setup.ini": the saves must keep the name as it is on disk.
TEST_F(AppSession, UpperCaseNameIsKeptAfterTwoSaves) {
    write_settings(setup_first_run_file);
    for (int fullscreen : {1, 0}) {
        setup_config = SetupConfig{};
        setup_reset_save();
        ASSERT_EQ(run({[fullscreen] { setup_config.fullscreen = fullscreen; },
                       select_entry("Save Settings"), press(SDL_SCANCODE_RETURN)}),
                  0);
        EXPECT_EQ(setup_last_save_ok(), 1);
        EXPECT_TRUE(std::string(setup_config.settings_path).ends_with("SETUP.INI"))
            << setup_config.settings_path;
    }
    EXPECT_NE(settings().find("fullscreen=0\r\n"), std::string::npos);
    EXPECT_EQ(names_in(folder()), std::set<std::string>{"SETUP.INI"});
}

} // namespace
