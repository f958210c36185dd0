// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// One whole save on a realistic SETUP.INI of 40 keys and on one of 10 MB, every key changed:
// the old save in place, the new save through a copy and a rename, and the bare cost of the new
// step alone, the final file written once, put on the disk and renamed over the old one.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "app/config.h"
#include "profile/profile.h"
#include "profile/profile_file.h"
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

// Notes of 10 MB to put behind the game's sections, so that every write of the save moves them.
std::string ten_megabytes_of_notes() {
    std::string notes = "\r\n[Notes]\r\n";
    for (int i = 0; notes.size() < 10'000'000; ++i)
        notes += "note" + std::to_string(i) + "=a line that only a person reads, kept as it is\r\n";
    return notes;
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

std::FILE *no_copy(const char *, const char *) {
    errno = EACCES;
    return nullptr;
}

// The system's layer in a folder that refuses a copy, so that the save writes in place.
const ProfileFileMethods in_place_methods = [] {
    ProfileFileMethods methods = profile_system_file_methods;
    methods.create = no_copy;
    return methods;
}();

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
        choose_everything();
        setup_save_config(nullptr, nullptr);
        const std::string game_sections = read_bytes(path_);
        const std::string notes = state.range(0) == 1 ? ten_megabytes_of_notes() : "";
        final_ = game_sections + notes;
        changed_ = with_every_value_changed(game_sections) + notes;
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
            write_file(path_.c_str(), changed_);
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
    write_file(path_.c_str(), final_);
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
