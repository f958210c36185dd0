// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The early ends of the program entry; the normal run is the smoke tests' part.
#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "app/config.h"
#include "app/entry.h"
#include "profile/profile.h"
#include "tests/profile/temp_folder.h"
#include "tests/support/run_entry.h"
#include "tests/support/screen_fixture.h"

namespace {

// Drives the program entry down its early ends and checks the status it returns, what it wrote to
// stdout and stderr, and what it left on disk. The tests set XDG_DATA_HOME or HOME and name a
// video driver that does not exist, so a run that gets as far as the screen returns -1 and one
// that ends earlier returns 0. The entry leaves its results in process-wide state, setup_config
// and profile_path, so the fixture resets the configuration on both sides of a test. Captures
// start before the run and are read after it.
class Entry : public testing::Test {
  protected:
    void SetUp() override { setup_config = SetupConfig{}; }
    void TearDown() override {
        profile_set_rerun(nullptr);
        setup_config = SetupConfig{};
    }
    // GoogleTest builds a new fixture object for each test and parameter, so no case sees files
    // that another one left here.
    TempFolder data_;
};

// Where the preference folder is set through XDG_DATA_HOME.
class EntryWithDataHome : public Entry {
  protected:
    void SetUp() override {
#ifdef _WIN32
        // The skip returns from SetUp at once and the test body does not run, but TearDown still
        // does.
        GTEST_SKIP() << "the preference folder comes from the Windows shell, not XDG_DATA_HOME";
#endif
        Entry::SetUp();
    }
};

struct RequestCase {
    std::vector<std::string> arguments;
    std::string output_start; // and the output is whole lines
};

// GoogleTest prints a failing parameter with this. It must stay in the namespace of RequestCase to
// be found; {"game.ini", "--help"} prints as "game.ini --help ".
std::ostream &operator<<(std::ostream &out, const RequestCase &c) {
    for (const std::string &argument : c.arguments)
        out << argument << ' ';
    return out;
}

// Derives from Entry and not from EntryWithDataHome, so these cases also run on Windows: the
// answers do not depend on where the preference folder is.
class EntryRequest : public Entry, public testing::WithParamInterface<RequestCase> {};

// A video driver that cannot start shows that no window was asked for; SDL would also have
// made the preference folder.
TEST_P(EntryRequest, AnswersWithStatusZeroWithoutAWindowOrTheSettings) {
    const ScopedEnv data_home("XDG_DATA_HOME", data_.path().string().c_str());
    const ScopedEnv video("SDL_VIDEODRIVER", "no-such-driver");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_entry(GetParam().arguments), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const std::string output = testing::internal::GetCapturedStdout();
    // Only the start is compared, so the help text may change below its usage line.
    EXPECT_EQ(output.substr(0, GetParam().output_start.size()), GetParam().output_start);
    EXPECT_EQ(output.back(), '\n');
    // The data home is the temporary folder itself, so a run that made the preference folder would
    // leave it here.
    EXPECT_FALSE(std::filesystem::exists(data_.file("Kyvane")));
}

const std::string help_start = "Usage: kyvane-setup [--help | --version | --list-controllers]\n";
// The three parts are joined at compile time, so KYVANE_VERSION has to be a string literal.
const std::string version_line = "Kyvane Setup " KYVANE_VERSION "\n";

// The third case shows that the first request wins, --version before --help, and that an unknown
// option ahead of it does not prevent the answer. The fourth shows the same for a plain word.
INSTANTIATE_TEST_SUITE_P(Arguments, EntryRequest,
                         testing::Values(RequestCase{{"--help"}, help_start},
                                         RequestCase{{"--version"}, version_line},
                                         RequestCase{{"-x", "--version", "--help"}, version_line},
                                         RequestCase{{"game.ini", "--help"}, help_start},
                                         RequestCase{{"--list-controllers"}, "No controllers.\n"}));

// Words that are not options; an unknown option is refused instead (the command line's tests).
TEST_F(EntryWithDataHome, OtherWordsAreIgnored) {
    const ScopedEnv data_home("XDG_DATA_HOME", data_.path().string().c_str());
    const ScopedEnv video("SDL_VIDEODRIVER", "no-such-driver");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // -1 and the GUI message show that none of the four words was answered or refused, the lone
    // "-" included: the run went on until the screen failed.
    EXPECT_EQ(run_entry({"version", "help", "-", "game.ini"}), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Failed to initialise GUI\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(std::string(profile_path), data_.file("Kyvane/SETUP.INI"));
}

TEST_F(EntryWithDataHome, NoPreferenceFolderEndsWithStatusZeroAndItsReasonBeforeTheScreen) {
    // A regular file stands where a parent folder is needed, so "plain/sub" cannot be created.
    write_bytes(data_.file("plain"), "not a folder");
    const ScopedEnv data_home("XDG_DATA_HOME", data_.file("plain/sub").c_str());
    const ScopedEnv video("SDL_VIDEODRIVER", "no-such-driver");
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_entry(), 0);
    const std::string reason = testing::internal::GetCapturedStderr();
    // The quoted text after this start is the system's own error message, which differs between
    // platforms, so it is left out of the comparison.
    const std::string start =
        "No preference folder: Couldn't create directory '" + data_.file("plain/sub") + "': '";
    EXPECT_EQ(reason.substr(0, start.size()), start) << reason;
    // The first line break is also the last character, so the reason is exactly one line. On empty
    // output both sides would be npos; the check above rules that out.
    EXPECT_EQ(reason.find('\n'), reason.size() - 1) << reason;
}

// Changes the current folder for one scope, then goes back.
class ScopedCurrentFolder {
  public:
    // The initialiser list reads the old folder before the body changes it.
    explicit ScopedCurrentFolder(const std::filesystem::path &folder)
        : saved_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~ScopedCurrentFolder() { std::filesystem::current_path(saved_); }
    // A copy would go back to the saved folder a second time, at the end of its own scope.
    ScopedCurrentFolder(const ScopedCurrentFolder &) = delete;
    ScopedCurrentFolder &operator=(const ScopedCurrentFolder &) = delete;

  private:
    std::filesystem::path saved_;
};

// Null and "" are different cases: an empty XDG_DATA_HOME is refused as such, while an unset one
// makes HOME count.
struct DataHomeCase {
    const char *data_home; // none: unset
    const char *home;      // none: unset
    std::string reason;
};

std::ostream &operator<<(std::ostream &out, const DataHomeCase &c) {
    return out << "XDG_DATA_HOME=" << (c.data_home ? c.data_home : "<unset>")
               << " HOME=" << (c.home ? c.home : "<unset>");
}

class EntryDataHome : public EntryWithDataHome, public testing::WithParamInterface<DataHomeCase> {};

// SDL would make the folder below the root or the current folder, where the game, asking SDL
// the same, would look too: the utility ends before SDL is asked and creates nothing.
TEST_P(EntryDataHome, UnusableValueEndsWithStatusZeroAndItsReasonCreatingNothing) {
    const DataHomeCase &c = GetParam();
    // An empty HOME would put the folder at /.local/share/Kyvane.
    const std::filesystem::path below_root[] = {"/Kyvane", "/.local"};
    // Remembers what the machine already had, so that the test neither fails on such a folder nor
    // deletes it below.
    bool existed[std::size(below_root)];
    for (std::size_t i = 0; i < std::size(below_root); ++i)
        existed[i] = std::filesystem::exists(below_root[i]);
    // A relative value such as "data" would be resolved against the current folder. With that set
    // to the empty temporary folder, the is_empty check notices anything created there.
    const ScopedCurrentFolder current(data_.path());
    const ScopedEnv data_home("XDG_DATA_HOME", c.data_home);
    const ScopedEnv home("HOME", c.home);
    const ScopedEnv video("SDL_VIDEODRIVER", "no-such-driver");
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_entry(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.reason);
    EXPECT_TRUE(std::filesystem::is_empty(data_.path()));
    // The settings path is still empty, so the run ended before it was set.
    EXPECT_EQ(setup_config.settings_path[0], '\0');
    for (std::size_t i = 0; i < std::size(below_root); ++i) {
        if (existed[i]) continue;
        EXPECT_FALSE(std::filesystem::exists(below_root[i])) << below_root[i];
        // Reached for folders that were absent before the run. One left behind would count as
        // existing in the next case and hide the same failure there. The error_code overload
        // reports a failed removal without throwing.
        std::error_code error;
        std::filesystem::remove_all(below_root[i], error);
    }
}

const std::string not_absolute = "XDG_DATA_HOME is not an absolute path: ";

// XDG_DATA_HOME is judged first and a bad value is final: with "" and "rel/home" the reason names
// only XDG_DATA_HOME, and a good HOME does not help either. A tilde is not expanded, so
// "~/.local/share" counts as relative.
INSTANTIATE_TEST_SUITE_P(
    Values, EntryDataHome,
    testing::Values(
        DataHomeCase{"", "/root", "XDG_DATA_HOME is set but empty; it must be an absolute path\n"},
        DataHomeCase{"", nullptr, "XDG_DATA_HOME is set but empty; it must be an absolute path\n"},
        DataHomeCase{"data", "/root", not_absolute + "data\n"},
        DataHomeCase{"./share/", "/root", not_absolute + "./share/\n"},
        DataHomeCase{"~/.local/share", "/root", not_absolute + "~/.local/share\n"},
        DataHomeCase{nullptr, "", "HOME is set but empty; it must be an absolute path\n"},
        DataHomeCase{nullptr, "rel/home", "HOME is not an absolute path: rel/home\n"},
        DataHomeCase{nullptr, "./", "HOME is not an absolute path: ./\n"},
        DataHomeCase{"", "rel/home",
                     "XDG_DATA_HOME is set but empty; it must be an absolute path\n"},
        DataHomeCase{nullptr, nullptr,
                     "No preference folder: neither XDG_DATA_HOME nor HOME environment is set\n"}));

TEST_F(EntryWithDataHome, ScreenFailureEndsWithMinusOneAfterTheLoad) {
    std::filesystem::create_directory(data_.file("Kyvane"));
    write_bytes(data_.file("Kyvane/SETUP.INI"), "[Video]\r\ntxt_fullscreen=1\r\n");
    const ScopedEnv data_home("XDG_DATA_HOME", data_.path().string().c_str());
    const ScopedEnv video("SDL_VIDEODRIVER", "no-such-driver");
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_entry(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Failed to initialise GUI\n");
    EXPECT_EQ(std::string(profile_path), data_.file("Kyvane/SETUP.INI"));
    // Both values come from the file written above, which shows that the load is complete before
    // the screen is tried.
    EXPECT_EQ(setup_config.first_run, 0);
    EXPECT_EQ(setup_config.txt_fullscreen, 1);
    // The failed run must not save: the stored file keeps its single key and gains no defaults.
    EXPECT_EQ(read_bytes(data_.file("Kyvane/SETUP.INI")), "[Video]\r\ntxt_fullscreen=1\r\n");
}

} // namespace
