// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// One whole save on a realistic SETUP.INI of 40 keys and on one of 10 MB, every key changed:
// the old save in place, the new save through a copy and a rename, and the bare cost of the new
// step alone, the final file written once, put on the disk and renamed over the old one.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/config.h"
#include "bench/bench_save_setup.h"
#include "profile/profile.h"
#include "profile/profile_file.h"
#include "tests/profile/in_place_layer.h"
#include "tests/profile/temp_folder.h"

namespace {

// The keyboard's keys given the arrows, Ctrl, Alt and Space.
const int key_codes[SETUP_KEY_COUNT] = {72, 80, 75, 77, 29, 56, 57};

// The type of the file system that holds the folder, as the mount table names it.
std::string file_system_of(const char *folder) {
    std::string command = "findmnt -n -o FSTYPE -T ";
    command += folder;
    std::string name;
    if (std::FILE *pipe = popen(command.c_str(), "r")) {
        char line[64] = "";
        if (std::fgets(line, sizeof line, pipe) != nullptr) name = line;
        pclose(pipe);
    }
    name.erase(std::remove(name.begin(), name.end(), '\n'), name.end());
    return name;
}

// Argument 0: the 40-key file; 1: the same with 10 MB of notes.
class SaveBench : public benchmark::Fixture {
  public:
    void SetUp(benchmark::State &state) override {
        std::snprintf(folder_, sizeof folder_, "/tmp/kyvane-bench-XXXXXX");
        if (mkdtemp(folder_) == nullptr) return;
        path_ = std::string(folder_) + "/SETUP.INI";
        setup_config = SetupConfig{};
        setup_use_settings_file(path_.c_str());
        setup_load_config();
        bench::choose_everything(key_codes);
        setup_save_config(nullptr, nullptr);
        const std::string game_sections = read_bytes(path_);
        const std::string notes = state.range(0) == 1 ? bench::notes_to(10'000'000) : "";
        final_ = game_sections + notes;
        changed_ = bench::with_every_value_changed(game_sections) + notes;
        keys_ = static_cast<double>(std::count(game_sections.begin(), game_sections.end(), '='));
    }
    void TearDown(benchmark::State &) override {
        profile_set_file_methods(nullptr);
        std::remove(path_.c_str());
        rmdir(folder_);
    }

  protected:
    void time_saves(benchmark::State &state, const ProfileFileMethods *methods) {
        profile_set_file_methods(methods);
        for (auto _ : state) {
            state.PauseTiming();
            write_bytes(path_, changed_);
            state.ResumeTiming();
            setup_save_config(nullptr, nullptr);
        }
        profile_set_file_methods(nullptr);
        if (read_bytes(path_) != final_ || setup_last_save_ok() != 1)
            state.SkipWithError("the save did not give the final file");
        state.counters["keys"] = keys_;
        state.counters["bytes"] = static_cast<double>(final_.size());
        state.SetLabel(file_system_of(folder_));
    }

    char folder_[32] = "";
    std::string path_;
    std::string final_;
    std::string changed_;
    double keys_ = 0;
};

BENCHMARK_DEFINE_F(SaveBench, OldSaveInPlace)(benchmark::State &state) {
    time_saves(state, &in_place_methods);
}

BENCHMARK_DEFINE_F(SaveBench, NewSaveThroughCopy)(benchmark::State &state) {
    time_saves(state, nullptr);
}

// The step that the new save adds, alone: the same calls of the system's layer on the final file.
BENCHMARK_DEFINE_F(SaveBench, BareWriteSyncRename)(benchmark::State &state) {
    const ProfileFileMethods &file = profile_system_file_methods;
    const std::string copy = path_ + ".bench";
    for (auto _ : state) {
        std::FILE *out = file.create(copy.c_str(), path_.c_str());
        if (out == nullptr || file.write(out, final_.data(), final_.size()) != final_.size() ||
            file.sync(out) != 0 || file.replace(out, copy.c_str(), path_.c_str()) != 0 ||
            file.sync_folder(path_.c_str()) != 0) {
            state.SkipWithError("the bare step failed");
            break;
        }
    }
    state.SetLabel(file_system_of(folder_));
}

BENCHMARK_DEFINE_F(SaveBench, NewSaveNothingChanges)(benchmark::State &state) {
    write_bytes(path_, final_);
    for (auto _ : state)
        setup_save_config(nullptr, nullptr);
    if (read_bytes(path_) != final_ || setup_last_save_ok() != 1)
        state.SkipWithError("the save changed the file");
}

BENCHMARK_REGISTER_F(SaveBench, OldSaveInPlace)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(SaveBench, NewSaveThroughCopy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(SaveBench, BareWriteSyncRename)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(SaveBench, NewSaveNothingChanges)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
