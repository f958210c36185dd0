// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The peak resident size of one load and of one save of the scale files, each in a fresh
// process of its own (this program started again), which reads its high-water mark from
// /proc/self/status when done. The save's goal is twice the file plus 16 MiB; a process that
// only starts, the floor, is reported next to it.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/config.h"
#include "bench/bench_scale_files.h"
#include "tests/profile/temp_folder.h"

namespace {

constexpr double mib = 1024.0 * 1024.0;
constexpr const char *child_flag = "--peak-child";

long high_water_kib() {
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return 0;
    char line[256];
    long kib = 0;
    while (std::fgets(line, sizeof line, status) != nullptr)
        if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) break;
    std::fclose(status);
    return kib;
}

// The child's work: "load" or "save" of path, or "none"; its peak in KiB, or 0 on a failure.
long run_child(const std::string &task, const char *path) {
    setup_use_settings_file(path);
    if (task == "load") {
        setup_config = SetupConfig{};
        setup_load_config();
        if (setup_config.stored_music_card != 3) return 0;
    } else if (task == "save") {
        bench::choose_scale_config();
        setup_save_config(nullptr, nullptr);
        if (setup_last_save_ok() != 1) return 0;
    }
    return high_water_kib();
}

// Starts this program again for task on path; its peak in KiB, or 0 when it failed.
long peak_of(const char *task, const std::string &path) {
    int ends[2];
    if (pipe(ends) != 0) return 0;
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        close(ends[0]);
        close(ends[1]);
        execl("/proc/self/exe", "bench_profile_peak", child_flag, task, path.c_str(),
              static_cast<char *>(nullptr));
        _exit(127);
    }
    close(ends[1]);
    char text[32] = "";
    std::size_t got = 0;
    for (ssize_t n = 1; n > 0 && got + 1 < sizeof text; got += static_cast<std::size_t>(n))
        if ((n = read(ends[0], text + got, sizeof text - 1 - got)) < 0) n = 0;
    close(ends[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return 0;
    return std::strtol(text, nullptr, 10);
}

// Argument 0 is the size in kilobytes, argument 1 the keys of a notes section (0: one).
void BM_PeakResident(benchmark::State &state) {
    bench::ScaleFiles files;
    files.make(state.range(0), static_cast<int>(state.range(1)));
    const double file_mib = static_cast<double>(files.final_bytes.size()) / mib;
    for (auto _ : state) {
        const long floor_kib = peak_of("none", files.path);
        write_bytes(files.path, files.final_bytes);
        const long load_kib = peak_of("load", files.path);
        write_bytes(files.path, files.changed_bytes);
        const long save_kib = peak_of("save", files.path);
        if (floor_kib == 0 || load_kib == 0 || save_kib == 0 ||
            read_bytes(files.path) != files.final_bytes) {
            state.SkipWithError("a child did not load or save the file");
            return;
        }
        state.counters["file_mib"] = file_mib;
        state.counters["floor_mib"] = static_cast<double>(floor_kib) / 1024;
        state.counters["load_mib"] = static_cast<double>(load_kib) / 1024;
        state.counters["save_mib"] = static_cast<double>(save_kib) / 1024;
        state.counters["save_goal_mib"] = 2 * file_mib + 16;
    }
}
BENCHMARK(BM_PeakResident)
    ->ArgNames({"kib", "keys"})
    ->ArgsProduct({{1024, 10240, 102400}, {0, 8}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    if (argc == 4 && std::strcmp(argv[1], child_flag) == 0) {
        const long kib = run_child(argv[2], argv[3]);
        std::printf("%ld\n", kib);
        return kib > 0 ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
