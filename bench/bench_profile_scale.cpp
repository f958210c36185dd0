// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The save and the load at 1 KB to 100 MB, of a file whose notes are in one section and of one
// whose notes are in sections of 8 keys, each timed against its floor in the same run, the
// floor's steps interleaved with the measured ones: for the save, the final bytes written once,
// put on the disk and renamed over a file; for the load, one read of the whole file into memory
// of its own, given back at the end as the load gives back its copy. The ratio counter is the
// measured time over the floor's, next to its goal. And the save of a file that holds many
// copies of the value-less key lines, whose re-runs must cost in proportion to their number.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/config.h"
#include "bench/bench_scale_files.h"
#include "profile/profile.h"
#include "profile/profile_file.h"
#include "tests/profile/temp_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double save_goal = 2.5;
constexpr double load_goal = 2.0;

double seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

class Scale : public benchmark::Fixture {
  public:
    void SetUp(benchmark::State &) override { files_ = std::make_unique<bench::ScaleFiles>(); }
    void TearDown(benchmark::State &) override { files_.reset(); }

  protected:
    // Argument 0 is the size in kilobytes, argument 1 the keys of a notes section (0: one).
    void make_files(benchmark::State &state) {
        files_->make(state.range(0), static_cast<int>(state.range(1)));
        state.counters["bytes"] = static_cast<double>(files_->final_bytes.size());
    }
    // The save's floor: the final bytes written once, put on the disk and renamed over a file.
    Clock::duration save_floor() {
        const ProfileFileMethods &file = profile_system_file_methods;
        const std::string &floor_path = files_->floor_path;
        const std::string &bytes = files_->final_bytes;
        const std::string copy = floor_path + ".new";
        const Clock::time_point start = Clock::now();
        std::FILE *out = file.create(copy.c_str(), nullptr);
        if (out != nullptr && file.write(out, bytes.data(), bytes.size()) == bytes.size() &&
            file.sync(out) == 0)
            file.replace(out, copy.c_str(), floor_path.c_str());
        file.sync_folder(floor_path.c_str());
        return Clock::now() - start;
    }
    // The load's floor: one read of the whole file into memory of its own, as any reader needs.
    Clock::duration load_floor() {
        const std::size_t room = files_->final_bytes.size() + 1;
        const Clock::time_point start = Clock::now();
        {
            const std::unique_ptr<char[]> bytes = std::make_unique_for_overwrite<char[]>(room);
            if (std::FILE *in = std::fopen(files_->path.c_str(), "rb")) {
                benchmark::DoNotOptimize(std::fread(bytes.get(), 1, room, in));
                std::fclose(in);
            }
        }
        return Clock::now() - start;
    }
    void report(benchmark::State &state, Clock::duration measured, Clock::duration floor,
                double goal) {
        const double runs = static_cast<double>(state.iterations());
        state.counters["floor_ms"] = seconds(floor) * 1000 / runs;
        state.counters["ratio"] = seconds(measured) / seconds(floor);
        // The goals hold from 1 MB up; at 1 KB the load's fixed steps outweigh its read.
        if (state.range(0) >= 1024) state.counters["goal"] = goal;
    }

    std::unique_ptr<bench::ScaleFiles> files_;
};

BENCHMARK_DEFINE_F(Scale, Save)(benchmark::State &state) {
    make_files(state);
    Clock::duration measured{};
    Clock::duration floor{};
    for (auto _ : state) {
        state.PauseTiming();
        write_bytes(files_->path, files_->changed_bytes);
        floor += save_floor();
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        setup_save_config(nullptr, nullptr);
        measured += Clock::now() - start;
    }
    if (read_bytes(files_->path) != files_->final_bytes || setup_last_save_ok() != 1)
        state.SkipWithError("the save did not give the final file");
    report(state, measured, floor, save_goal);
}

BENCHMARK_DEFINE_F(Scale, Load)(benchmark::State &state) {
    make_files(state);
    write_bytes(files_->path, files_->final_bytes);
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
    report(state, measured, floor, load_goal);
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
void BM_ReRuns(benchmark::State &state) {
    const std::string file = value_less_lines(static_cast<int>(state.range(0)));
    const bench::ScaleFiles files;
    setup_use_settings_file(files.path.c_str());
    write_bytes(files.path, file);
    setup_config = SetupConfig{};
    setup_load_config();
    for (auto _ : state) {
        state.PauseTiming();
        write_bytes(files.path, file);
        state.ResumeTiming();
        setup_save_config(nullptr, nullptr);
    }
    const std::string saved = read_bytes(files.path);
    if (setup_last_save_ok() != 1 || saved.find("=\r\n") != std::string::npos)
        state.SkipWithError("the save left a line without a value");
    state.counters["lines"] = static_cast<double>(13 * state.range(0));
}

// Kilobytes, and the keys of a notes section.
void sizes_and_shapes(benchmark::internal::Benchmark *b) {
    b->ArgNames({"kib", "keys"});
    for (const long keys : {0, 8})
        for (const long kilobytes : {1, 1024, 10240, 102400})
            b->Args({kilobytes, keys});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK_REGISTER_F(Scale, Save)->Apply(sizes_and_shapes);
BENCHMARK_REGISTER_F(Scale, Load)->Apply(sizes_and_shapes);
BENCHMARK(BM_ReRuns)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
