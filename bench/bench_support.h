// The start and the run that the benchmark programs over the text screen share.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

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

inline void run_benchmarks(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

} // namespace bench
