// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The save reaches SETUP.INI all at once through a copy beside it: what it leaves when nothing
// changed, when something did, when it fails, and where no copy can be made.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <chrono>
#include <string>

#include "app/settings_file.h"
#include "tests/app/test_config_fixture.h"
#include "tests/app/test_save_atomic_layer.h"

namespace {

namespace fs = std::filesystem;

using Names = std::set<std::string>;

// What the first run saved, and a choice that changes keys in the middle of the file.
class AtomicSave : public ConfigFile {
  protected:
    // The choices change in memory only, so until save() runs the file at path_ still holds the
    // first-run bytes that the failing tests expect to find again.
    void given_saved_file() {
        load(setup_first_run_file);
        setup_config.music_card = 3;
        setup_config.haptic = 0;
    }
    // The expected file is built by text edits, without the save's own code. The lengths 8 and 10
    // are those of the searched texts, and replace throws if a text is missing.
    static std::string changed_file() {
        std::string file = setup_first_run_file;
        file.replace(file.find("Haptic=1"), 8, "Haptic=0");
        // Card 3 brings three more keys, so 10 bytes become 38 and everything behind them moves by
        // 28.
        file.replace(file.find("CardType=0"), 10, "CardType=3\r\nBasePort=220\r\nIrq=7\r\nDma=1");
        return file;
    }
};

#ifndef _WIN32
// Tells a replaced file from one written in place, which keeps its inode. stat follows a symbolic
// link, and a failed call leaves 0.
ino_t inode_of(const std::string &path) {
    struct stat status = {};
    stat(path.c_str(), &status);
    return status.st_ino;
}
#endif

TEST_F(AtomicSave, UnchangedSaveTouchesNothing) {
    load(setup_first_run_file);
    // An hour back, so that even a rewrite with the same bytes shows, however coarse the file
    // system's clock is.
    const auto old_time = fs::last_write_time(path_) - std::chrono::hours(1);
    fs::last_write_time(path_, old_time);
#ifndef _WIN32
    const ino_t inode = inode_of(path_);
#endif
    save();
    EXPECT_EQ(setup_last_save_ok(), 1);
    EXPECT_EQ(bytes(), setup_first_run_file);
    EXPECT_EQ(fs::last_write_time(path_), old_time);
#ifndef _WIN32
    EXPECT_EQ(inode_of(path_), inode);
#endif
    EXPECT_EQ(names_in(folder_.path()), Names{"SETUP.INI"});
}

TEST_F(AtomicSave, ChangedSaveReplacesTheFileWithItsPermissionBits) {
    SKIP_WITHOUT_POSIX();
    given_saved_file();
    // Mode 0604 is not what a new file gets under a common umask (022 gives 0644), so the bits
    // must have been carried over.
    const fs::perms odd = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
    fs::permissions(path_, odd);
#ifndef _WIN32
    const ino_t inode = inode_of(path_);
#endif
    save();
    EXPECT_EQ(setup_last_save_ok(), 1);
    EXPECT_EQ(escape_bytes(bytes()), escape_bytes(changed_file()));
    EXPECT_EQ(fs::status(path_).permissions(), odd);
#ifndef _WIN32
    // The old file still exists while the copy is made, so the copy has another inode, and finding
    // that one here proves the rename.
    EXPECT_NE(inode_of(path_), inode);
#endif
    EXPECT_EQ(names_in(folder_.path()), Names{"SETUP.INI"});
}

TEST_F(AtomicSave, SymbolicLinkStaysAndItsTargetIsReplaced) {
    SKIP_WITHOUT_POSIX();
    fs::create_directory(folder_.file("real"));
    const std::string target = folder_.file("real/kyvane.ini");
    write_bytes(target, setup_first_run_file);
    // The target is relative to the link's own folder. The link has to come before
    // given_saved_file(), since create_symlink fails once something exists at path_.
    fs::create_symlink("real/kyvane.ini", path_);
    given_saved_file();
    save();
    EXPECT_EQ(setup_last_save_ok(), 1);
    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_EQ(fs::read_symlink(path_), "real/kyvane.ini");
    EXPECT_EQ(escape_bytes(read_bytes(target)), escape_bytes(changed_file()));
    EXPECT_EQ(names_in(folder_.path()), (Names{"SETUP.INI", "real"}));
    EXPECT_EQ(names_in(folder_.file("real")), Names{"kyvane.ini"});
}

TEST_F(AtomicSave, FailedRenameKeepsTheOldFile) {
    given_saved_file();
    FaultPlan plan;
    plan.fail_replace = true;
    // The plan is copied when the layer is built, so fail_replace must be set first. The layer
    // stays until the test ends.
    const FaultLayer layer(plan);
    save();
    EXPECT_EQ(setup_last_save_ok(), 0);
    EXPECT_EQ(bytes(), setup_first_run_file);
    EXPECT_EQ(names_in(folder_.path()), Names{"SETUP.INI"});
}

// A full disk, simulated by a file size limit that the copy just fits under.
TEST_F(AtomicSave, FullDiskKeepsTheOldFile) {
    SKIP_WITHOUT_POSIX();
    given_saved_file();
    // The limit and the save status belong to the child, so the status comes back as its result.
    // The old size plus 1 holds the old bytes but not the 28 more of the new file.
    const int ok = run_in_child(
        [] {
            save();
            return setup_last_save_ok();
        },
        false, setup_first_run_file.size() + 1);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(bytes(), setup_first_run_file);
    EXPECT_EQ(names_in(folder_.path()), Names{"SETUP.INI"});
}

TEST_F(AtomicSave, ReadOnlyFolderIsSavedInPlace) {
    SKIP_WITHOUT_POSIX();
    given_saved_file();
    fs::permissions(path_, fs::perms::all);
    // Mode 0505 lets no name be created or renamed in the folder, while the file itself stays
    // writable.
    fs::permissions(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
#ifndef _WIN32
    const ino_t inode = inode_of(path_);
#endif
    const int ok = run_in_child(
        [] {
            save();
            return setup_last_save_ok();
        },
        true);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(escape_bytes(bytes()), escape_bytes(changed_file()));
#ifndef _WIN32
    EXPECT_EQ(inode_of(path_), inode);
#endif
}

TEST_F(AtomicSave, FilesThatAreNoCopiesOfASaveAreLeftAlone) {
    given_saved_file();
    // SETUP.INI is listed so that the set also serves as the expected folder content; the loop
    // skips it to keep the saved settings.
    const Names others = {"SETUP.INI",         "SETUP.INI.bak",       ".SETUP.INI",
                          ".SETUP.INI.kyvane", ".setup.ini.1.kyvane", "KYVANE.EXE"};
    for (const std::string &name : others)
        if (name != "SETUP.INI") write_bytes(folder_.file(name), "kept");
    save();
    EXPECT_EQ(setup_last_save_ok(), 1);
    EXPECT_EQ(names_in(folder_.path()), others);
    EXPECT_EQ(read_bytes(folder_.file(".SETUP.INI.kyvane")), "kept");
}

// A user name with accents or Japanese letters puts them into the preference folder's path.
TEST_F(AtomicSave, FolderNamedInUnicodeIsSavedAndRead) {
    const std::string folder = folder_.file("Jos\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC");
    // A path made from a plain string would be read in the system's narrow encoding on Windows;
    // u8string marks the bytes as UTF-8.
    fs::create_directory(fs::path(std::u8string(folder.begin(), folder.end())));
    const std::string path = folder + "/SETUP.INI";
    ASSERT_EQ(setup_use_settings_file(path.c_str()), 1);
    EXPECT_EQ(profile_file_exists(path.c_str()), 0);
    setup_load_config();
    setup_config.write_defaults = 1;
    setup_config.control_type = setup_config.music_card = setup_config.sound_fx_card =
        SETUP_CHOSEN_ZERO;
    save();
    EXPECT_EQ(setup_last_save_ok(), 1);
    EXPECT_EQ(profile_file_exists(path.c_str()), 1);
    // The first save had to create the file; this one changes an existing one.
    setup_config.music_card = 3;
    setup_config.haptic = 0;
    save();
    EXPECT_EQ(setup_last_save_ok(), 1);
    // Cleared, so that the values checked below can only come from the file.
    setup_config = SetupConfig{};
    setup_load_config();
    EXPECT_EQ(setup_config.stored_music_card, 3);
    EXPECT_EQ(setup_config.haptic, 0);
}

} // namespace
