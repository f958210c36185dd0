// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Resident-size growth over a long session in the real main loop: 2,000 menu choices, each of
// which rebuilds the panel, and 10,000 presented frames of moving through the main menu. The
// floor presents as many frames of the same size with nothing drawn. Each runs in a process of
// its own, measured after a warm-up, so neither inherits the other's heap.
#include "bench/bench_app.h"
#include "bench/bench_support.h"

namespace {

constexpr int measured_choices = 2000;
constexpr unsigned long measured_frames = 10000;
constexpr int warm_choices = 50;
constexpr unsigned long warm_frames = 500;
constexpr long goal_kib = 2048;

struct Growth {
    long base_kib;
    long end_kib;
    long frames;
    int ok;
};

struct Session {
    enum Stage { Start, WarmChoices, WarmFrames, Choices, Frames, Leave, Left };
    Stage stage = Start;
    int keys = 0;                   // pressed in the current stage
    unsigned long stage_frames = 0; // presented when the stage began
    unsigned long base_frames = 0;
    Growth growth{};

    void begin(Stage next) {
        stage = next;
        keys = 0;
        stage_frames = scr_presented_frames();
    }
};

// A choice opens "Select Controller Type" and accepts its first entry, "Keyboard".
bool choose(Session &s, int choices) {
    if (s.keys == 2 * choices) return false;
    ++s.keys;
    bench::push_key(SDL_SCANCODE_RETURN);
    return true;
}

// Down and Up in turn; an even number of moves leaves the selection where it was.
bool move(Session &s, unsigned long frames) {
    if (scr_presented_frames() - s.stage_frames >= frames && s.keys % 2 == 0) return false;
    bench::push_key(s.keys++ % 2 ? SDL_SCANCODE_UP : SDL_SCANCODE_DOWN);
    return true;
}

void step(void *data) {
    Session &s = *static_cast<Session *>(data);
    switch (s.stage) {
    case Session::Start:
        // From "Select Music Card" to "Select Controller Type".
        bench::push_key(SDL_SCANCODE_DOWN);
        bench::push_key(SDL_SCANCODE_DOWN);
        s.begin(Session::WarmChoices);
        break;
    case Session::WarmChoices:
        if (!choose(s, warm_choices)) s.begin(Session::WarmFrames);
        break;
    case Session::WarmFrames:
        if (move(s, warm_frames)) break;
        s.growth.base_kib = bench::resident_kib();
        s.base_frames = scr_presented_frames();
        s.begin(Session::Choices);
        break;
    case Session::Choices:
        if (!choose(s, measured_choices)) s.begin(Session::Frames);
        break;
    case Session::Frames:
        if (!move(s, measured_frames)) s.begin(Session::Leave);
        break;
    case Session::Leave:
        s.growth.end_kib = bench::resident_kib();
        s.growth.frames = static_cast<long>(scr_presented_frames() - s.base_frames);
        s.growth.ok = 1;
        // Abort closes the main menu and the panel without saving, which ends the program.
        bench::push_key(SDL_SCANCODE_ESCAPE);
        s.begin(Session::Left);
        break;
    case Session::Left:
        break;
    }
}

Growth program_growth() {
    bench::AppRun app("[Setup]\r\nControl=0\r\n");
    Session session;
    if (app.run(step, &session) != 0) return {};
    return session.growth;
}

Growth floor_growth(long frames) {
    bench::FloorWindow floor;
    if (!floor.open(640, 400)) return {};
    long frame = 0;
    for (; frame < static_cast<long>(warm_frames); ++frame) {
        floor.pump();
        floor.present(static_cast<int>(frame));
    }
    Growth growth{};
    growth.base_kib = bench::resident_kib();
    for (long i = 0; i < frames; ++i, ++frame) {
        floor.pump();
        floor.present(static_cast<int>(frame));
    }
    growth.end_kib = bench::resident_kib();
    growth.frames = frames;
    growth.ok = 1;
    return growth;
}

void BM_LongSessionMemory(benchmark::State &state) {
    for (auto _ : state) {
        const Growth program = bench::in_child<Growth>(program_growth);
        if (!program.ok) {
            state.SkipWithError("the session did not run to its end");
            return;
        }
        const Growth floor = bench::in_child<Growth>([&] { return floor_growth(program.frames); });
        const long growth = program.end_kib - program.base_kib;
        const long floor_growth_kib = floor.end_kib - floor.base_kib;
        state.counters["choices"] = measured_choices;
        state.counters["frames"] = static_cast<double>(program.frames);
        state.counters["rss_growth_kib"] = static_cast<double>(growth);
        state.counters["floor_rss_growth_kib"] = static_cast<double>(floor_growth_kib);
        std::printf("memory: %d choices and %ld frames grew the resident size by %ld KiB "
                    "(%ld to %ld KiB; goal under %ld KiB); the floor's %ld frames grew it by "
                    "%ld KiB\n",
                    measured_choices, program.frames, growth, program.base_kib, program.end_kib,
                    goal_kib, floor.frames, floor_growth_kib);
    }
}
BENCHMARK(BM_LongSessionMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    bench::run_benchmarks(argc, argv);
    return 0;
}
