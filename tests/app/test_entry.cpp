// The two early ends of the program entry; the normal run is the smoke tests' part.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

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
    static int run_entry() {
        char name[] = "kyvane-setup";
        char *argv[] = {name, nullptr};
        return setup_main(1, argv);
    }
    TempFolder data_;
};

TEST_F(Entry, NoPreferenceFolderEndsWithStatusZeroBeforeTheScreen) {
    write_bytes(data_.file("plain"), "not a folder");
    const ScopedEnv data_home("XDG_DATA_HOME", data_.file("plain/sub"));
    const ScopedEnv video("SDL_VIDEODRIVER", "no-such-driver");
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_entry(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Entry, ScreenFailureEndsWithMinusOneAfterTheLoad) {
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
