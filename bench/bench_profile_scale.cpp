// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The save and the load at 1 KB, 1 MB and 10 MB, each timed against its floor in the same run,
// the floor's steps interleaved with the measured ones: for the save, the final bytes written
// once, put on the disk and renamed over a file; for the load, one read of the whole file. The
// ratio counter is the measured time over the floor's. And the save of a file that holds many
// copies of the value-less key lines, whose re-runs must cost in proportion to their number.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "app/config.h"
#include "bench/bench_save_setup.h"
#include "profile/profile.h"
#include "profile/profile_file.h"
#include "tests/profile/temp_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

// The keyboard's keys given the codes 16 to 22.
const int key_codes[SETUP_KEY_COUNT] = {16, 17, 18, 19, 20, 21, 22};

double seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

class Scale : public benchmark::Fixture {
  public:
    void SetUp(benchmark::State &) override {
        std::snprintf(folder_, sizeof folder_, "/tmp/kyvane-bench-XXXXXX");
        if (mkdtemp(folder_) == nullptr) return;
        path_ = std::string(folder_) + "/SETUP.INI";
        floor_path_ = std::string(folder_) + "/floor.ini";
        setup_config = SetupConfig{};
        setup_use_settings_file(path_.c_str());
    }
    void TearDown(benchmark::State &) override {
        for (const std::string &path : {path_, floor_path_})
            std::remove(path.c_str());
        rmdir(folder_);
    }

  protected:
    // The file of the game's 40 keys with notes to the size of argument 0, in kilobytes.
    void make_files(benchmark::State &state) {
        setup_load_config();
        bench::choose_everything(key_codes);
        setup_save_config(nullptr, nullptr);
        const std::string game = read_bytes(path_);
        const std::string notes =
            bench::notes_to(static_cast<std::size_t>(state.range(0)) * 1024, game.size());
        final_ = game + notes;
        changed_ = bench::with_every_value_changed(game) + notes;
        state.counters["bytes"] = static_cast<double>(final_.size());
    }
    // The save's floor: the final bytes written once, put on the disk and renamed over a file.
    Clock::duration save_floor() {
        const ProfileFileMethods &file = profile_system_file_methods;
        const std::string copy = floor_path_ + ".new";
        const Clock::time_point start = Clock::now();
        std::FILE *out = file.create(copy.c_str(), nullptr);
        if (out != nullptr && file.write(out, final_.data(), final_.size()) == final_.size() &&
            file.sync(out) == 0)
            file.replace(out, copy.c_str(), floor_path_.c_str());
        file.sync_folder(floor_path_.c_str());
        return Clock::now() - start;
    }
    // The load's floor: one read of the whole file.
    Clock::duration load_floor() {
        std::string bytes(final_.size() + 1, '\0');
        const Clock::time_point start = Clock::now();
        if (std::FILE *in = std::fopen(path_.c_str(), "rb")) {
            benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), in));
            std::fclose(in);
        }
        return Clock::now() - start;
    }
    void report(benchmark::State &state, Clock::duration measured, Clock::duration floor) {
        const double runs = static_cast<double>(state.iterations());
        state.counters["floor_ms"] = seconds(floor) * 1000 / runs;
        state.counters["ratio"] = seconds(measured) / seconds(floor);
    }

    char folder_[32] = "";
    std::string path_;
    std::string floor_path_;
    std::string final_;
    std::string changed_;
};

BENCHMARK_DEFINE_F(Scale, Save)(benchmark::State &state) {
    make_files(state);
    Clock::duration measured{};
    Clock::duration floor{};
    for (auto _ : state) {
        state.PauseTiming();
        write_bytes(path_, changed_);
        floor += save_floor();
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        setup_save_config(nullptr, nullptr);
        measured += Clock::now() - start;
    }
    if (read_bytes(path_) != final_ || setup_last_save_ok() != 1)
        state.SkipWithError("the save did not give the final file");
    report(state, measured, floor);
}

BENCHMARK_DEFINE_F(Scale, Load)(benchmark::State &state) {
    make_files(state);
    write_bytes(path_, final_);
    Clock::duration measured{};
    Clock::duration floor{};
    for (auto _ : state) {
        state.PauseTiming();
        floor += load_floor();
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        setup_load_config();
        measured += Clock::now() - start;
    }
    if (setup_config.stored_music_card != 3 || setup_config.mouse_buttons[2] != 2)
        state.SkipWithError("the load did not read the file");
    report(state, measured, floor);
}

// The keys that a save with nothing chosen writes, each as a line without a value, so that
// each copy makes the save run once more.
std::string value_less_lines(int copies) {
    const char *const setup[] = {
        "Detail",           "Haptic",         "joy_ipt_MenuNew", "sys_midi",
        "winmm_mpu_device", "core_dls_synth", "core_midi_port",  "alsa_output_client",
        "alsa_output_port", "SoundFont"};
    const char *const video[] = {"fullscreen", "aspect_ratio_correct", "txt_fullscreen"};
    std::string file = "[Setup]\r\n";
    for (int i = 0; i < copies; ++i)
        for (const char *key : setup)
            file.append(key).append("=\r\n");
    file += "\r\n[Video]\r\n";
    for (int i = 0; i < copies; ++i)
        for (const char *key : video)
            file.append(key).append("=\r\n");
    return file;
}

// Argument 0: the copies of the 13 lines.
BENCHMARK_DEFINE_F(Scale, ReRuns)(benchmark::State &state) {
    const std::string file = value_less_lines(static_cast<int>(state.range(0)));
    write_bytes(path_, file);
    setup_load_config();
    for (auto _ : state) {
        state.PauseTiming();
        write_bytes(path_, file);
        state.ResumeTiming();
        setup_save_config(nullptr, nullptr);
    }
    const std::string saved = read_bytes(path_);
    if (setup_last_save_ok() != 1 || saved.find("=\r\n") != std::string::npos)
        state.SkipWithError("the save left a line without a value");
    state.counters["lines"] = static_cast<double>(13 * state.range(0));
}

BENCHMARK_REGISTER_F(Scale, Save)->Arg(1)->Arg(1024)->Arg(10240)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(Scale, Load)->Arg(1)->Arg(1024)->Arg(10240)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(Scale, ReRuns)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
