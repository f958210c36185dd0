// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "app/config.h"
#include "app/settings_file.h"
#include "profile/profile.h"
#include "profile/profile_file.h"
#include "tests/profile/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// SDL's preference folder for an empty organisation is $XDG_DATA_HOME/Kyvane/.
class SettingsFile : public testing::Test {
  protected:
    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP() << "the preference folder comes from the Windows shell, not XDG_DATA_HOME";
#endif
        ASSERT_FALSE(data_.path().empty());
        // The old value is copied before the next line replaces the variable, since setenv may
        // invalidate the pointer that getenv returned.
        if (const char *old = std::getenv("XDG_DATA_HOME")) old_data_home_ = old;
        point_data_home_at(data_.path().string());
        setup_config = SetupConfig{};
        kyvane_ = data_.file("Kyvane");
    }
    void TearDown() override {
        if (old_data_home_)
            setenv("XDG_DATA_HOME", old_data_home_->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        profile_set_rerun(nullptr);
        setup_config = SetupConfig{};
    }

    static void point_data_home_at(const std::string &path) {
        setenv("XDG_DATA_HOME", path.c_str(), 1);
    }
    // SetUp only works out the name of this folder, so a test that never calls this starts with no
    // Kyvane folder at all.
    void given_file(const std::string &name, const std::string &bytes) {
        fs::create_directories(kyvane_);
        write_bytes(kyvane_ + "/" + name, bytes);
    }

    // Made before SetUp and removed after TearDown, so the variable no longer points here when the
    // folder goes.
    TempFolder data_;
    std::string kyvane_;
    // Empty when the variable was unset, which TearDown must tell apart from a variable set to an
    // empty string.
    std::optional<std::string> old_data_home_;
};

TEST_F(SettingsFile, EmptyFolderIsAFirstRun) {
    ASSERT_EQ(setup_start_config(), 1);
    EXPECT_EQ(std::string(setup_config.pref_path), kyvane_ + "/");
    EXPECT_EQ(std::string(setup_config.settings_path), kyvane_ + "/SETUP.INI");
    EXPECT_STREQ(profile_path, setup_config.settings_path);
    EXPECT_EQ(setup_config.first_run, 1);
    EXPECT_EQ(setup_config.write_defaults, 1);
    EXPECT_EQ(setup_config.stored_control_type, 3);
    // The start only raises write_defaults; it does not create the file itself.
    EXPECT_FALSE(fs::exists(setup_config.settings_path));
}

TEST_F(SettingsFile, UpperCaseFileAloneIsANormalStart) {
    given_file("SETUP.INI", "[Setup]\r\nControl=2\r\n");
    ASSERT_EQ(setup_start_config(), 1);
    EXPECT_EQ(std::string(setup_config.settings_path), kyvane_ + "/SETUP.INI");
    EXPECT_EQ(setup_config.first_run, 0);
    EXPECT_EQ(setup_config.write_defaults, 0);
    EXPECT_EQ(setup_config.stored_control_type, 2);
}

TEST_F(SettingsFile, LowerCaseFileIsUsedAndTheOtherNeverTouched) {
    given_file("setup.ini", "[Setup]\r\nControl=1\r\n");
    given_file("SETUP.INI", "[Setup]\r\nControl=2\r\n");
    ASSERT_EQ(setup_start_config(), 1);
    EXPECT_EQ(std::string(setup_config.settings_path), kyvane_ + "/setup.ini");
    EXPECT_EQ(setup_config.stored_control_type, 1);
    setup_save_config(nullptr, nullptr);
    // The file given above has no Detail line, so finding one proves that the save wrote here.
    EXPECT_NE(read_bytes(kyvane_ + "/setup.ini").find("Detail=1"), std::string::npos);
    EXPECT_EQ(read_bytes(kyvane_ + "/SETUP.INI"), "[Setup]\r\nControl=2\r\n");
}

// The file's existence, not its content, decides whether this is a first run.
TEST_F(SettingsFile, EmptyFileIsANormalStartWithDefaults) {
    given_file("SETUP.INI", "");
    ASSERT_EQ(setup_start_config(), 1);
    EXPECT_EQ(setup_config.first_run, 0);
    EXPECT_EQ(setup_config.alsa_output_client, 128);
}

// The folder counts as an existing file, so first_run stays 0 although no value can be read from
// it.
TEST_F(SettingsFile, FolderInPlaceOfTheFileGivesDefaultsAndAFailedSave) {
    fs::create_directories(kyvane_ + "/SETUP.INI");
    ASSERT_EQ(setup_start_config(), 1);
    EXPECT_EQ(setup_config.first_run, 0);
    EXPECT_EQ(setup_config.stored_control_type, 3);
    setup_save_config(nullptr, nullptr);
    EXPECT_EQ(setup_last_save_ok(), 0);
    EXPECT_TRUE(fs::is_directory(kyvane_ + "/SETUP.INI"));
}

TEST_F(SettingsFile, NoPreferenceFolderEndsTheStart) {
    // No Kyvane folder can be made below a plain file, so the start has nowhere to look.
    write_bytes(data_.file("plain"), "not a folder");
    point_data_home_at(data_.file("plain"));
    EXPECT_EQ(setup_start_config(), 0);
    EXPECT_EQ(setup_config.first_run, 0);
    EXPECT_EQ(setup_config.settings_path[0], '\0');
}

// A folder that SDL can still give, but whose settings-file path would not fit.
TEST_F(SettingsFile, TooLongFolderIsTreatedAsNone) {
    std::string deep = data_.path().string();
    // A folder of this length makes the whole path SETUP_PATH_SIZE characters, one too many once
    // the ending null is counted.
    const std::size_t length = SETUP_PATH_SIZE - std::string("/Kyvane/SETUP.INI").size();
    // Fills up with names of 200 characters, since file systems commonly limit one name to 255
    // bytes. With a length of 1007 and a folder of 20, four rounds give 824, and the last name
    // adds a slash and 182 letters.
    while (deep.size() + 201 < length)
        deep += "/" + std::string(200, 'd');
    deep += "/" + std::string(length - deep.size() - 1, 'e');
    std::error_code error;
    fs::create_directories(deep, error);
    if (error) GTEST_SKIP() << "the file system refuses a path of " << deep.size() << " bytes";
    point_data_home_at(deep);
    testing::internal::CaptureStderr();
    EXPECT_EQ(setup_start_config(), 0);
    // The return value is 0 for a missing folder too; only the message shows that the length was
    // the cause.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("too long"), std::string::npos);
}

// A file system that ignores case, as a Windows drive or a case-folded Linux folder: any
// name that differs only in case finds the file.
bool same_letters(const std::string &one, const std::string &other) {
    // The characters are taken as unsigned because tolower is undefined for negative values, which
    // bytes above 127 can become.
    return std::ranges::equal(one, other, [](unsigned char a, unsigned char b) {
        return std::tolower(a) == std::tolower(b);
    });
}

int exists_ignoring_case(const char *path) {
    const fs::path wanted(path);
    std::error_code error;
    // The error code keeps a missing parent folder from throwing: the loop does not run and the
    // answer is 0, as for a missing file.
    for (fs::directory_iterator it(wanted.parent_path(), error), end; !error && it != end;
         it.increment(error))
        if (same_letters(it->path().filename().string(), wanted.filename().string())) return 1;
    return 0;
}

// Only the existence test ignores case. Opening still uses the real file system, so where that
// minds case, the start must find the exact name on disk to read Control=2.
const ProfileFileMethods case_blind = [] {
    ProfileFileMethods methods = profile_system_file_methods;
    methods.exists = exists_ignoring_case;
    return methods;
}();

// The save replaces the file under the name it has on disk, and the boxes show that name.
TEST_F(SettingsFile, NameIsKeptAsOnDiskWhereCaseIsIgnored) {
    for (const char *name : {"SETUP.INI", "Setup.Ini", "setup.ini"}) {
        SCOPED_TRACE(name);
        // Without this, the file of the round before would stay beside the new one and spoil the
        // set of names below.
        fs::remove_all(kyvane_);
        given_file(name, "[Setup]\r\nControl=2\r\n");
        setup_config = SetupConfig{};
        profile_set_file_methods(&case_blind);
        ASSERT_EQ(setup_start_config(), 1);
        // The save runs without the case-blind test, so a wrongly spelled path would leave a
        // second file on a file system that minds case.
        profile_set_file_methods(nullptr);
        EXPECT_EQ(std::string(setup_config.settings_path), kyvane_ + "/" + name);
        EXPECT_EQ(setup_config.stored_control_type, 2);
        setup_save_config(nullptr, nullptr);
        EXPECT_EQ(setup_last_save_ok(), 1);
        std::set<std::string> names;
        for (const auto &entry : fs::directory_iterator(kyvane_))
            names.insert(entry.path().filename().string());
        // Comparing the whole folder also catches a temporary copy left by the save.
        EXPECT_EQ(names, std::set<std::string>{name});
    }
}

} // namespace
