// One whole save on a realistic SETUP.INI of 40 keys: every key changed, nothing changed, and
// for scale the same final file written once with a single fwrite.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/config.h"
#include "profile/profile.h"
#include "tests/profile/temp_folder.h"

namespace {

void write_file(const char *path, const std::string &bytes) {
    if (std::FILE *file = std::fopen(path, "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

// Every value given a leading 9, so that every write of the save replaces its line.
std::string with_every_value_changed(const std::string &file) {
    std::string changed;
    for (char c : file) {
        changed += c;
        if (c == '=') changed += '9';
    }
    return changed;
}

// A configuration whose save writes 40 keys: Sound Blaster effects, UltraSound music, and every
// layout accepted.
void choose_everything() {
    SetupConfig &c = setup_config;
    c.control_type = 2;
    c.music_card = 3;
    c.sound_fx_card = 5;
    c.sound_fx_port = 220;
    c.sound_fx_irq = 7;
    c.sound_fx_dma = 1;
    c.sound_fx_channels = 8;
    c.keyboard_accepted = c.mouse_accepted = c.joystick_accepted = 1;
    const int codes[SETUP_KEY_COUNT] = {72, 80, 75, 77, 29, 56, 57};
    for (int i = 0; i < SETUP_KEY_COUNT; ++i)
        c.save_scan_codes[i] = codes[i];
    for (int i = 0; i < SETUP_BUTTON_COUNT; ++i) {
        c.mouse_buttons[i] = i;
        c.joystick_save_buttons[i] = i;
        c.joystick_captured[i] = 1;
    }
}

class SaveBench : public benchmark::Fixture {
  public:
    void SetUp(benchmark::State &) override {
        std::snprintf(folder_, sizeof folder_, "/tmp/kyvane-bench-XXXXXX");
        if (mkdtemp(folder_) == nullptr) return;
        path_ = std::string(folder_) + "/SETUP.INI";
        setup_config = SetupConfig{};
        setup_use_settings_file(path_.c_str());
        setup_load_config();
        choose_everything();
        setup_save_config(nullptr, nullptr);
        final_ = read_bytes(path_);
        changed_ = with_every_value_changed(final_);
    }
    void TearDown(benchmark::State &) override {
        std::remove(path_.c_str());
        rmdir(folder_);
    }

  protected:
    char folder_[32] = "";
    std::string path_;
    std::string final_;
    std::string changed_;
};

BENCHMARK_F(SaveBench, EveryKeyChanges)(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        write_file(path_.c_str(), changed_);
        state.ResumeTiming();
        setup_save_config(nullptr, nullptr);
    }
    if (read_bytes(path_) != final_ || setup_last_save_ok() != 1)
        state.SkipWithError("the save did not give the final file");
    state.counters["keys"] = static_cast<double>(std::count(final_.begin(), final_.end(), '='));
    state.counters["bytes"] = static_cast<double>(final_.size());
}

BENCHMARK_F(SaveBench, NothingChanges)(benchmark::State &state) {
    for (auto _ : state)
        setup_save_config(nullptr, nullptr);
    if (read_bytes(path_) != final_ || setup_last_save_ok() != 1)
        state.SkipWithError("the save changed the file");
}

BENCHMARK_F(SaveBench, FinalFileInOneFwrite)(benchmark::State &state) {
    for (auto _ : state)
        write_file(path_.c_str(), final_);
}

} // namespace

BENCHMARK_MAIN();
