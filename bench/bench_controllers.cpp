// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The cost of the game controller subsystem that the utility starts after its first frame:
// SDL's mapping database, its joystick drivers looking for devices, and the end of it all,
// against the screen's own start, first frame and end under the same video driver.
#include "SDL.h"
#include "bench/bench_support.h"
#include "screen/controller.h"

namespace {

void BM_ScreenStartFirstFrameAndEnd(benchmark::State &state) {
    for (auto _ : state) {
        if (!bench::start_screen()) {
            state.SkipWithError("the text screen did not start");
            return;
        }
        scr_update_screen();
        scr_shutdown();
    }
}
BENCHMARK(BM_ScreenStartFirstFrameAndEnd)->Unit(benchmark::kMillisecond);

// The screen stays up, as it is in the utility; each start is a first one, since the end
// gives the joystick subsystem back to SDL as well.
void BM_ControllerStartAndEnd(benchmark::State &state) {
    if (!bench::start_screen()) {
        state.SkipWithError("the text screen did not start");
        return;
    }
    for (auto _ : state) {
        scr_controller_start();
        benchmark::DoNotOptimize(SDL_WasInit(SDL_INIT_GAMECONTROLLER));
        scr_controller_stop();
    }
    scr_shutdown();
}
BENCHMARK(BM_ControllerStartAndEnd)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
