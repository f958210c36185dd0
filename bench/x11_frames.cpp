// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The cost of frames in the real main loop under a real window system, each against a floor
// that presents pictures of the same size with nothing drawn, in the same run:
// - blink: CPU per second while the SoundFont field's cursor blinks, against a floor that
//   presents 4 frames a second;
// - per frame: CPU per presented frame while moving through the main menu, against a floor
//   that presents frames back to back, at the normal and the large font.
// Run by x11_frames.sh under Xvfb; every measurement runs in a process of its own.
#include <cstdio>
#include <map>
#include <string>

#include "bench/bench_app.h"
#include "bench/bench_support.h"
#include "widgets/toolkit.h"

namespace {

constexpr Uint32 blink_ms = 5000;
constexpr unsigned long warm_frames = 50;
constexpr unsigned long measured_frames = 1000;
constexpr double goal_ratio = 1.3;

struct Cost {
    double cpu_s;
    double seconds;
    long frames;
    int ok;
};

void close_all_windows() {
    while (Window *top = ui_desktop_top_window())
        ui_window_close(top);
}

// Blink: to the SoundFont field of "Additional Features", one key per pass, then no input.
struct BlinkRun {
    int step = 0;
    Uint32 start_ticks = 0;
    double start_cpu = 0;
    unsigned long start_frames = 0;
    Cost cost{};
};

void blink_measure(void *data) {
    BlinkRun &run = *static_cast<BlinkRun *>(data);
    if (SDL_GetTicks() - run.start_ticks < blink_ms) return;
    run.cost = {bench::process_cpu_seconds() - run.start_cpu,
                (SDL_GetTicks() - run.start_ticks) / 1000.0,
                static_cast<long>(scr_presented_frames() - run.start_frames), 1};
    close_all_windows();
}

void blink_step(void *data) {
    BlinkRun &run = *static_cast<BlinkRun *>(data);
    // Main menu Down x4, ENTER opens the window; Down x4 reaches the field, ENTER edits it.
    static const SDL_Scancode keys[] = {SDL_SCANCODE_DOWN,  SDL_SCANCODE_DOWN,   SDL_SCANCODE_DOWN,
                                        SDL_SCANCODE_DOWN,  SDL_SCANCODE_RETURN, SDL_SCANCODE_DOWN,
                                        SDL_SCANCODE_DOWN,  SDL_SCANCODE_DOWN,   SDL_SCANCODE_DOWN,
                                        SDL_SCANCODE_RETURN};
    const int count = static_cast<int>(sizeof keys / sizeof keys[0]);
    if (run.step < count) {
        bench::push_key(keys[run.step++]);
        return;
    }
    // A few quiet passes let the last key's drawing and the status line settle.
    if (run.step++ < count + 5) return;
    if (!scr_any_blinking()) {
        close_all_windows();
        return;
    }
    run.start_ticks = SDL_GetTicks();
    run.start_cpu = bench::process_cpu_seconds();
    run.start_frames = scr_presented_frames();
    // From here the loop waits as it does for a user: until the next blink edge.
    ui_desktop_set_periodic_callback(blink_measure, &run, 0);
}

Cost program_blink() {
    bench::AppRun app("[Setup]\r\nControl=0\r\n");
    BlinkRun run;
    if (app.run(blink_step, &run) != 0) return {};
    return run.cost;
}

Cost floor_blink() {
    bench::FloorWindow floor;
    if (!floor.open(640, 400)) return {};
    floor.pump();
    const Uint32 start = SDL_GetTicks();
    const double start_cpu = bench::process_cpu_seconds();
    long frames = 0;
    while (SDL_GetTicks() - start < blink_ms) {
        floor.present(static_cast<int>(frames++));
        const Uint32 into_phase = SDL_GetTicks() % SCR_BLINK_PERIOD_MS;
        SDL_WaitEventTimeout(nullptr, static_cast<int>(SCR_BLINK_PERIOD_MS + 1 - into_phase));
        floor.pump();
    }
    return {bench::process_cpu_seconds() - start_cpu, (SDL_GetTicks() - start) / 1000.0, frames, 1};
}

// Per frame: Down and Up in turn in the main menu, one key per pass.
struct FrameRun {
    long keys = 0;
    double start_cpu = 0;
    unsigned long start_frames = 0;
    Uint32 start_ticks = 0;
    Cost cost{};
};

void frame_step(void *data) {
    FrameRun &run = *static_cast<FrameRun *>(data);
    const unsigned long frames = scr_presented_frames();
    if (run.start_frames == 0 && frames >= warm_frames) {
        run.start_frames = frames;
        run.start_cpu = bench::process_cpu_seconds();
        run.start_ticks = SDL_GetTicks();
    }
    if (run.start_frames != 0 && frames - run.start_frames >= measured_frames) {
        run.cost = {bench::process_cpu_seconds() - run.start_cpu,
                    (SDL_GetTicks() - run.start_ticks) / 1000.0,
                    static_cast<long>(frames - run.start_frames), 1};
        close_all_windows();
        return;
    }
    bench::push_key(run.keys++ % 2 ? SDL_SCANCODE_UP : SDL_SCANCODE_DOWN);
}

Cost program_frames(const char *font) {
    setenv("TEXTSCREEN_FONT", font, 1);
    bench::AppRun app("[Setup]\r\nControl=0\r\n");
    FrameRun run;
    if (app.run(frame_step, &run) != 0) return {};
    return run.cost;
}

Cost floor_frames(int w, int h) {
    bench::FloorWindow floor;
    if (!floor.open(w, h)) return {};
    for (unsigned long i = 0; i < warm_frames; ++i) {
        floor.pump();
        floor.present(static_cast<int>(i));
    }
    const Uint32 start = SDL_GetTicks();
    const double start_cpu = bench::process_cpu_seconds();
    for (unsigned long i = 0; i < measured_frames; ++i) {
        floor.pump();
        floor.present(static_cast<int>(i));
    }
    return {bench::process_cpu_seconds() - start_cpu, (SDL_GetTicks() - start) / 1000.0,
            static_cast<long>(measured_frames), 1};
}

std::map<std::string, Cost> costs;

void report(benchmark::State &state, const std::string &name, const Cost &cost) {
    if (!cost.ok || cost.frames <= 0 || cost.seconds <= 0) {
        state.SkipWithError("the run did not reach its measurement");
        return;
    }
    costs[name] = cost;
    state.counters["frames"] = static_cast<double>(cost.frames);
    state.counters["cpu_ms_per_s"] = 1000.0 * cost.cpu_s / cost.seconds;
    state.counters["cpu_ms_per_frame"] = 1000.0 * cost.cpu_s / static_cast<double>(cost.frames);
}

void BM_BlinkFloor(benchmark::State &state) {
    for (auto _ : state)
        report(state, "blink floor", bench::in_child<Cost>(floor_blink));
}
void BM_BlinkMainLoop(benchmark::State &state) {
    for (auto _ : state)
        report(state, "blink", bench::in_child<Cost>(program_blink));
}
void BM_FrameFloor(benchmark::State &state) {
    const int scale = static_cast<int>(state.range(0));
    for (auto _ : state)
        report(state, "frame floor " + std::to_string(scale),
               bench::in_child<Cost>([=] { return floor_frames(640 * scale, 400 * scale); }));
}
void BM_FrameMainLoop(benchmark::State &state) {
    const int scale = static_cast<int>(state.range(0));
    for (auto _ : state)
        report(state, "frame " + std::to_string(scale), bench::in_child<Cost>([=] {
                   return program_frames(scale == 1 ? "normal" : "large");
               }));
}

BENCHMARK(BM_BlinkFloor)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_BlinkMainLoop)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_FrameFloor)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_FrameMainLoop)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void print_ratio(const char *what, const std::string &program, const std::string &floor,
                 bool per_frame) {
    auto p = costs.find(program), f = costs.find(floor);
    if (p == costs.end() || f == costs.end()) return;
    const auto figure = [&](const Cost &c) {
        return per_frame ? 1000.0 * c.cpu_s / static_cast<double>(c.frames)
                         : 1000.0 * c.cpu_s / c.seconds;
    };
    const double mine = figure(p->second), base = figure(f->second);
    std::printf("%s: %.2f ms CPU per %s (%ld frames), floor %.2f ms (%ld frames), ratio %.2f "
                "(goal at most %.1f)\n",
                what, mine, per_frame ? "presented frame" : "blinking second", p->second.frames,
                base, f->second.frames, base > 0 ? mine / base : 0.0, goal_ratio);
}

} // namespace

int main(int argc, char **argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    bench::run_benchmarks(argc, argv);
    print_ratio("blink", "blink", "blink floor", false);
    print_ratio("frame 640x400", "frame 1", "frame floor 1", true);
    print_ratio("frame 1280x800", "frame 2", "frame floor 2", true);
    return 0;
}
