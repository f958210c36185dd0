// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// One full screen update of mixed glyphs, against a floor that presents a picture of the same
// size through one kept streaming texture (upload, clear, copy, present) without drawing a cell.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "SDL.h"
#include "screen/render.h"
#include "screen/surface.h"

namespace {

const char *const font_names[] = {"small", "normal", "large"};

// Every glyph and colour pair, a quarter of the cells blinking.
void fill_mixed() {
    ScreenBuffer buffer = scr_get_buffer();
    for (int i = 0; i < SCR_CELLS; ++i)
        buffer[i] = {static_cast<uint8_t>(i * 7 + i / SCR_COLUMNS),
                     static_cast<uint8_t>((i * 29) & 0xFF)};
}

bool start_screen(benchmark::State &state) {
    setenv("TEXTSCREEN_FONT", font_names[state.range(0)], 1);
    if (scr_init()) return true;
    state.SkipWithError("the screen does not start");
    return false;
}

// The floor's texture and its picture, made once per start of the screen.
SDL_Texture *floor_texture = nullptr;
std::vector<Uint32> floor_picture;

void make_floor() {
    SDL_Surface *surface = scr_get_surface();
    floor_texture = SDL_CreateTexture(scr_get_renderer(), SDL_PIXELFORMAT_RGB888,
                                      SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    floor_picture.assign(static_cast<size_t>(surface->w) * surface->h, 0x0000A8u);
}

void present_only() {
    SDL_Renderer *renderer = scr_get_renderer();
    SDL_Surface *surface = scr_get_surface();
    SDL_UpdateTexture(floor_texture, nullptr, floor_picture.data(),
                      surface->w * static_cast<int>(sizeof(Uint32)));
    SDL_RenderClear(renderer);
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer, &out_w, &out_h);
    SDL_Rect dst = {(out_w - surface->w) / 2, (out_h - surface->h) / 2, surface->w, surface->h};
    SDL_RenderCopy(renderer, floor_texture, nullptr, &dst);
    SDL_RenderPresent(renderer);
}

// Times one frame on a screen of mixed glyphs in the benchmark's font; the first update
// before the loop leaves the surface drawn for a frame that only presents it.
void time_frames(benchmark::State &state, void (*frame)()) {
    if (!start_screen(state)) return;
    fill_mixed();
    scr_update_screen();
    make_floor();
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(scr_get_surface()->pixels);
    }
    state.SetLabel(scr_current_font()->name);
    SDL_DestroyTexture(floor_texture);
    scr_shutdown();
}

void BM_UpdateScreen(benchmark::State &state) {
    time_frames(state, scr_update_screen);
}

void BM_PresentFloor(benchmark::State &state) {
    time_frames(state, present_only);
}

// The machine is shared, so each figure is the median of several runs.
BENCHMARK(BM_UpdateScreen)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PresentFloor)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Keeps each median time per iteration so main can set the update against its floor.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
                !run.error_occurred)
                times_[run.run_name.function_name + "/" + run.run_name.args] =
                    run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void print_ratios() const {
        for (int font = 0; font < 3; ++font) {
            const std::string arg = "/" + std::to_string(font);
            auto update = times_.find("BM_UpdateScreen" + arg);
            auto floor = times_.find("BM_PresentFloor" + arg);
            if (update == times_.end() || floor == times_.end() || floor->second <= 0) continue;
            std::printf(
                "%-7s median update %.1f us, floor %.1f us, ratio %.3f (goal at most 1.3)\n",
                font_names[font], update->second, floor->second, update->second / floor->second);
        }
    }

  private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char **argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.print_ratios();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory: %ld KiB\n", usage.ru_maxrss);
    return 0;
}
