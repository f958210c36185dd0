// The early ends of the program entry; the normal run is the smoke tests' part.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/config.h"
#include "app/entry.h"
#include "profile/profile.h"
#include "tests/profile/temp_folder.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char *name, const std::string &value) : name_(name) {
        if (const char *old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char *name_;
    std::optional<std::string> old_;
};

class Entry : public testing::Test {
  protected:
    void SetUp() override { setup_config = SetupConfig{}; }
    void TearDown() override {
        profile_set_rerun(nullptr);
        setup_config = SetupConfig{};
    }
    static int run_entry(std::vector<std::string> arguments = {}) {
        arguments.insert(arguments.begin(), "kyvane-setup");
        std::vector<char *> argv;
        for (std::string &argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        return setup_main(static_cast<int>(arguments.size()), argv.data());
    }
    TempFolder data_;
};

// Where the preference folder is set through XDG_DATA_HOME.
class EntryWithDataHome : public Entry {
  protected:
    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP() << "the preference folder comes from the Windows shell, not XDG_DATA_HOME";
#endif
        Entry::SetUp();
    }
};

struct RequestCase {
    std::vector<std::string> arguments;
    std::string output_start; // and the output is whole lines
};

std::ostream &operator<<(std::ostream &out, const RequestCase &c) {
    for (const std::string &argument : c.arguments)
        out << argument << ' ';
    return out;
}

class EntryRequest : public Entry, public testing::WithParamInterface<RequestCase> {};

// A video driver that cannot start shows that no window was asked for; SDL would also have
// made the preference folder.
TEST_P(EntryRequest, AnswersWithStatusZeroWithoutAWindowOrTheSettings) {
    const ScopedEnv data_home("XDG_DATA_HOME", data_.path().string());
    const ScopedEnv video("SDL_VIDEODRIVER", "no-such-driver");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_entry(GetParam().arguments), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output.substr(0, GetParam().output_start.size()), GetParam().output_start);
    EXPECT_EQ(output.back(), '\n');
    EXPECT_FALSE(std::filesystem::exists(data_.file("Kyvane")));
}

const std::string help_start = "Usage: kyvane-setup [--help | --version]\n";
const std::string version_line = "Kyvane Setup " KYVANE_VERSION "\n";

INSTANTIATE_TEST_SUITE_P(Arguments, EntryRequest,
                         testing::Values(RequestCase{{"--help"}, help_start},
                                         RequestCase{{"--version"}, version_line},
                                         RequestCase{{"-x", "--version", "--help"}, version_line},
                                         RequestCase{{"game.ini", "--help"}, help_start}));

TEST_F(EntryWithDataHome, OtherArgumentsAreIgnored) {
    const ScopedEnv data_home("XDG_DATA_HOME", data_.path().string());
    const ScopedEnv video("SDL_VIDEODRIVER", "no-such-driver");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_entry({"-h", "--Help", "version", "--help=1"}), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Failed to initialise GUI\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(std::string(profile_path), data_.file("Kyvane/SETUP.INI"));
}

TEST_F(EntryWithDataHome, NoPreferenceFolderEndsWithStatusZeroBeforeTheScreen) {
    write_bytes(data_.file("plain"), "not a folder");
    const ScopedEnv data_home("XDG_DATA_HOME", data_.file("plain/sub"));
    const ScopedEnv video("SDL_VIDEODRIVER", "no-such-driver");
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_entry(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(EntryWithDataHome, ScreenFailureEndsWithMinusOneAfterTheLoad) {
    std::filesystem::create_directory(data_.file("Kyvane"));
    write_bytes(data_.file("Kyvane/SETUP.INI"), "[Video]\r\ntxt_fullscreen=1\r\n");
    const ScopedEnv data_home("XDG_DATA_HOME", data_.path().string());
    const ScopedEnv video("SDL_VIDEODRIVER", "no-such-driver");
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_entry(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Failed to initialise GUI\n");
    EXPECT_EQ(std::string(profile_path), data_.file("Kyvane/SETUP.INI"));
    EXPECT_EQ(setup_config.first_run, 0);
    EXPECT_EQ(setup_config.txt_fullscreen, 1);
    EXPECT_EQ(read_bytes(data_.file("Kyvane/SETUP.INI")), "[Video]\r\ntxt_fullscreen=1\r\n");
}

} // namespace
