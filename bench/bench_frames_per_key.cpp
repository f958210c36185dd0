// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Frames presented per key in the real main loop, moving the selection of the main menu, with
// the key's press and release in one pass (a fast typist, a macro tool, a remote desktop) and
// in passes of their own. The floor is one frame per key that changes the picture; every frame
// presented must show on its status line the help text that its drawing posted.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "bench/bench_app.h"
#include "bench/bench_support.h"
#include "widgets/toolkit.h"

namespace {

constexpr long measured_keys = 200;
constexpr int quiet_passes = 3;
constexpr double floor_frames_per_key = 1.0;

struct KeyCount {
    long keys;
    long frames;
    long behind; // frames whose status line showed another help text than the one posted
    int ok;
};

// The status row as ui_desktop_draw writes it: a blank, the help text, blanks to the end.
bool status_line_shows_posted_text() {
    const char *status = ui_desktop_status();
    const size_t length = status ? std::strlen(status) : 0;
    const ScreenCell *row = scr_get_buffer() + (SCR_ROWS - 1) * SCR_COLUMNS;
    for (int column = 0; column < SCR_COLUMNS; ++column) {
        const size_t at = static_cast<size_t>(column) - 1;
        const char expected = column > 0 && at < length ? status[at] : ' ';
        if (row[column].glyph != static_cast<uint8_t>(expected)) return false;
    }
    return true;
}

// One key per round: its press and release pushed (in one pass or two), then quiet passes in
// which any frame the key still causes is counted. Each pass that presented a frame is checked.
struct KeyRun {
    bool one_pass;
    int pass = 0;
    unsigned long start_frames = 0;
    unsigned long frames_seen = 0;
    KeyCount count{};
};

SDL_Scancode key_of(long key) {
    return key % 2 ? SDL_SCANCODE_UP : SDL_SCANCODE_DOWN;
}

void close_all_windows() {
    while (Window *top = ui_desktop_top_window())
        ui_window_close(top);
}

void key_step(void *data) {
    KeyRun &run = *static_cast<KeyRun *>(data);
    KeyCount &count = run.count;
    const int release_pass = run.one_pass ? 0 : 1;
    const int last_pass = release_pass + 1 + quiet_passes;
    const unsigned long frames = scr_presented_frames();
    count.behind += frames != run.frames_seen && !status_line_shows_posted_text();
    run.frames_seen = frames;
    if (run.pass == 0) {
        if (count.keys == 0) run.start_frames = scr_presented_frames();
        bench::push_key(key_of(count.keys));
        if (run.one_pass) bench::push_key(key_of(count.keys), false);
    } else if (run.pass == release_pass) {
        bench::push_key(key_of(count.keys), false);
    }
    if (run.pass++ < last_pass) return;
    run.pass = 0;
    if (++count.keys < measured_keys) {
        key_step(data);
        return;
    }
    count.frames = static_cast<long>(scr_presented_frames() - run.start_frames);
    count.ok = 1;
    close_all_windows();
}

KeyCount count_frames(bool one_pass) {
    bench::AppRun app("[Setup]\r\nControl=0\r\n");
    KeyRun run{one_pass};
    if (app.run(key_step, &run) != 0) return {};
    return run.count;
}

std::map<std::string, KeyCount> counts;

void BM_FramesPerKey(benchmark::State &state) {
    const bool one_pass = state.range(0) == 1;
    const std::string name = one_pass ? "press and release in one pass" : "a pass each";
    for (auto _ : state) {
        const KeyCount count = bench::in_child<KeyCount>([=] { return count_frames(one_pass); });
        if (!count.ok || count.keys <= 0) {
            state.SkipWithError("the run did not reach its measurement");
            return;
        }
        counts[name] = count;
        state.counters["frames_per_key"] =
            static_cast<double>(count.frames) / static_cast<double>(count.keys);
        state.counters["status_behind"] = static_cast<double>(count.behind);
    }
}
BENCHMARK(BM_FramesPerKey)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    bench::run_benchmarks(argc, argv);
    for (const auto &[name, count] : counts)
        std::printf(
            "frames per key, %s: %.2f (%ld frames for %ld keys), floor %.2f (goal at most "
            "%.2f); frames with the status line behind: %ld (goal 0)\n",
            name.c_str(), static_cast<double>(count.frames) / static_cast<double>(count.keys),
            count.frames, count.keys, floor_frames_per_key, floor_frames_per_key, count.behind);
    return 0;
}
