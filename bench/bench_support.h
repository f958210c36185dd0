// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The start and the run that the benchmark programs over the text screen share.
#pragma once

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "SDL.h"
#include "screen/textscreen.h"

namespace bench {

// The dummy video driver unless the caller chose one, so the programs also run without a
// display.
inline bool start_screen() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (scr_init()) return true;
    std::fputs("the text screen did not start\n", stderr);
    return false;
}

// The reference every toolkit figure is set against: one bare presentation of the buffer.
inline void time_screen_updates(benchmark::State &state) {
    for (auto _ : state)
        scr_update_screen();
}

inline double process_cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The resident size now, from /proc/self/statm.
inline long resident_kib() {
    long pages = 0, resident = 0;
    FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Runs measure in a fresh child process, so that no run inherits another's heap or SDL state,
// and hands back what it returned; a child that failed gives a value-initialised result.
template <typename Result, typename Measure> Result in_child(Measure measure) {
    int pipe_ends[2];
    Result result{};
    if (pipe(pipe_ends) != 0) return result;
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        const Result measured = measure();
        const bool written = write(pipe_ends[1], &measured, sizeof measured) ==
                             static_cast<ssize_t>(sizeof measured);
        _exit(written ? 0 : 1);
    }
    close(pipe_ends[1]);
    if (child > 0) {
        if (read(pipe_ends[0], &result, sizeof result) != static_cast<ssize_t>(sizeof result))
            result = Result{};
        waitpid(child, nullptr, 0);
    }
    close(pipe_ends[0]);
    return result;
}

// The floor of a frame: a window and renderer made as the text screen makes them, and pictures
// of the same size already in the texture's format, uploaded to one kept streaming texture and
// presented, with nothing drawn.
class FloorWindow {
  public:
    bool open(int w, int h) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        window_ =
            SDL_CreateWindow("Floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h, 0);
        if (!window_) return false;
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) return false;
        texture_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!texture_) return false;
        w_ = w;
        h_ = h;
        // Two pictures, so that consecutive frames differ as a blinking cursor's do.
        for (int picture = 0; picture < 2; ++picture) {
            pictures_[picture].resize(static_cast<size_t>(w) * h);
            for (size_t i = 0; i < pictures_[picture].size(); ++i)
                pictures_[picture][i] = ((i / 8 + picture) % 2) ? 0xA8A8A8u : 0x0000A8u;
        }
        return true;
    }
    void present(int picture) {
        SDL_UpdateTexture(texture_, nullptr, pictures_[picture % 2].data(),
                          w_ * static_cast<int>(sizeof(Uint32)));
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }
    // Takes what the window system sends, as any program with a window must.
    void pump() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
    }
    ~FloorWindow() {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

  private:
    SDL_Window *window_ = nullptr;
    SDL_Renderer *renderer_ = nullptr;
    SDL_Texture *texture_ = nullptr;
    int w_ = 0, h_ = 0;
    std::vector<Uint32> pictures_[2];
};

inline void run_benchmarks(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

} // namespace bench
