// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The box of a failed save, for causes that only it shows: a SETUP.INI too big for the memory
// the utility may have (the load reads it as unreadable, the save touches nothing and leaves no
// copy), and a failed write in place whose old bytes were written back.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/test_save_atomic_layer.h"
#include "tests/profile/in_place_layer.h"
#include "tests/support/app_session.h"

#if defined(__SANITIZE_ADDRESS__)
#define KYVANE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KYVANE_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

namespace fs = std::filesystem;

const auto enter = press(SDL_SCANCODE_RETURN);
const auto escape = press(SDL_SCANCODE_ESCAPE);

// Far more than the limit below, and sparse, so that it costs no disk.
constexpr std::uintmax_t huge_size = std::uintmax_t{16} << 30;
constexpr std::uintmax_t headroom = std::uintmax_t{1} << 30;

#ifndef _WIN32
// The address space in use now, from the first field of /proc/self/statm.
std::uintmax_t address_space_in_use() {
    std::ifstream statm("/proc/self/statm");
    std::uintmax_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::uintmax_t>(sysconf(_SC_PAGESIZE));
}
#endif

class SaveBox : public AppSession {
  protected:
    // Saves from the main menu; the error box's text, or the empty text when none showed.
    std::string save_box() {
        std::string error;
        const auto steps = chain({{select_entry("Save Settings"), enter},
                                  {[&] { error = dump_screen_text(); }, escape},
                                  {escape}});
        if (run(steps) != 0 || ran_out()) return {};
        return error.find("The settings could not be saved to") != std::string::npos ? error : "";
    }
};

TEST_F(SaveBox, FileTooBigForTheMemoryFailsTheSaveWithTheBox) {
    SKIP_WITHOUT_POSIX();
#ifdef KYVANE_ADDRESS_SANITIZER
    GTEST_SKIP() << "the sanitizer's shadow memory does not fit under an address-space limit";
#endif
#ifndef _WIN32
    const std::string head = "[Setup]\r\nDetail=1\r\nHaptic=0\r\n";
    write_settings(head);
    fs::resize_file(settings_path(), huge_size);
    const int result = run_in_child(
        [&] {
            const std::uintmax_t limit = address_space_in_use() + headroom;
            const rlimit cap = {static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
            if (setrlimit(RLIMIT_AS, &cap) != 0) return 100;
            // The load cannot hold the file either: its box, then the question before the save.
            std::string start, error;
            const auto steps =
                chain({{[&] { start = dump_screen_text(); }, escape},
                       {select_entry("Save Settings"), enter},
                       {enter},
                       {[&] { error = dump_screen_text(); }, escape},
                       {escape}});
            if (run(steps) != 0 || ran_out()) return 2;
            if (start.find("The settings could not be read from") == std::string::npos ||
                start.find("Not enough memory.") == std::string::npos)
                return 4;
            if (error.find("The settings could not be saved to") == std::string::npos) return 5;
            return error.find("Not enough memory.") != std::string::npos ? 0 : 3;
        },
        false);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(fs::file_size(settings_path()), huge_size);
    std::ifstream in(settings_path(), std::ios::binary);
    std::string start(head.size(), '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    EXPECT_EQ(start, head);
    EXPECT_EQ(names_in(folder()), std::set<std::string>{"SETUP.INI"});
#endif
}

// The first write into the file fails half-way, as on a full disk; the rest goes.
int failed_writes = 0;
std::size_t write_once_failing(std::FILE *file, const void *bytes, std::size_t count) {
    if (failed_writes++ > 0) return profile_system_file_methods.write(file, bytes, count);
    const std::size_t half = profile_system_file_methods.write(file, bytes, count / 2);
    errno = ENOSPC;
    return half;
}

const ProfileFileMethods in_place_write_failing_once = [] {
    ProfileFileMethods methods = in_place_methods;
    methods.write = write_once_failing;
    return methods;
}();

TEST_F(SaveBox, FailedWriteInPlaceSaysTheOldFileWasRestored) {
    const std::string old = "[Setup]\r\nDetail=1\r\n\r\n[Extra]\r\nkept=yes\r\n";
    write_settings(old);
    failed_writes = 0;
    profile_set_file_methods(&in_place_write_failing_once);
    const std::string error = save_box();
    profile_set_file_methods(nullptr);
    EXPECT_NE(error.find("No space left on device."), std::string::npos) << error;
    // A file system that ignores case shows the name as the utility found it.
    const std::size_t restored = error.find("The old ");
    ASSERT_NE(restored, std::string::npos) << error;
    EXPECT_EQ(error.substr(restored + 17, 14), " was restored.") << error;
    EXPECT_EQ(settings(), old);
    EXPECT_EQ(failed_writes, 2);
}

} // namespace
