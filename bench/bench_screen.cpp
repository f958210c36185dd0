// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Screen updates of mixed glyphs against a floor that presents a picture of the same size
// through one kept streaming texture (upload, clear, copy, present) without drawing a cell:
// - key: a key's frame, the selection moved between two rows and the status line changed;
//   also set, without a goal, against a floor that uploads only the same three rows;
// - repaint: every row changed, as after a repaint request. Its goal is wider: about half of
//   such a frame is SDL's conversion of the whole 8-bit surface, which the floor never does.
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

constexpr int selection_rows[2] = {8, 9};
constexpr int status_row = SCR_ROWS - 1;

// Every glyph and colour pair, a quarter of the cells blinking; shift gives another screen in
// which every row differs.
void fill_mixed(int shift) {
    ScreenBuffer buffer = scr_get_buffer();
    for (int i = 0; i < SCR_CELLS; ++i)
        buffer[i] = {static_cast<uint8_t>(i * 7 + i / SCR_COLUMNS + shift),
                     static_cast<uint8_t>((i * 29) & 0xFF)};
}

void fill_row(int row, uint8_t glyph, uint8_t attribute) {
    for (int x = 0; x < SCR_COLUMNS; ++x)
        scr_get_buffer()[row * SCR_COLUMNS + x] = {glyph, attribute};
}

// The key's screen: entry `selected` highlighted, the other plain, and its help text.
void show_selection(int selected) {
    for (int entry = 0; entry < 2; ++entry)
        fill_row(selection_rows[entry], 'E', entry == selected ? 0x0F : 0x70);
    fill_row(status_row, static_cast<uint8_t>('a' + selected), 0x78);
}

bool start_screen(benchmark::State &state) {
    setenv("TEXTSCREEN_FONT", font_names[state.range(0)], 1);
    if (scr_init()) return true;
    state.SkipWithError("the screen does not start");
    return false;
}

// The floor's texture and its pictures, made once per start of the screen.
SDL_Texture *floor_texture = nullptr;
std::vector<Uint32> floor_pictures[2];
int frame_count = 0;

void make_floor() {
    SDL_Surface *surface = scr_get_surface();
    floor_texture = SDL_CreateTexture(scr_get_renderer(), SDL_PIXELFORMAT_RGB888,
                                      SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    for (int picture = 0; picture < 2; ++picture)
        floor_pictures[picture].assign(static_cast<size_t>(surface->w) * surface->h,
                                       picture ? 0xA8A8A8u : 0x0000A8u);
}

// Uploads the rows of the picture given (all of them for none), then clears, copies and
// presents, as the screen does.
void present_floor(const int *rows, int count) {
    SDL_Renderer *renderer = scr_get_renderer();
    SDL_Surface *surface = scr_get_surface();
    const std::vector<Uint32> &picture = floor_pictures[frame_count++ % 2];
    const int pitch = surface->w * static_cast<int>(sizeof(Uint32));
    const int cell_height = surface->h / SCR_ROWS;
    if (!rows) SDL_UpdateTexture(floor_texture, nullptr, picture.data(), pitch);
    for (int i = 0; rows && i < count; ++i) {
        const SDL_Rect band = {0, rows[i] * cell_height, surface->w, cell_height};
        SDL_UpdateTexture(floor_texture, &band, picture.data() + band.y * surface->w, pitch);
    }
    SDL_RenderClear(renderer);
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer, &out_w, &out_h);
    SDL_Rect dst = {(out_w - surface->w) / 2, (out_h - surface->h) / 2, surface->w, surface->h};
    SDL_RenderCopy(renderer, floor_texture, nullptr, &dst);
    SDL_RenderPresent(renderer);
}

constexpr int key_rows[] = {selection_rows[0], selection_rows[1], status_row};

void key_frame() {
    show_selection(frame_count++ % 2);
    scr_update_screen();
}

void rows_floor() {
    present_floor(key_rows, static_cast<int>(sizeof key_rows / sizeof key_rows[0]));
}

void repaint_frame() {
    fill_mixed(frame_count++ % 2);
    scr_update_screen();
}

void picture_floor() {
    present_floor(nullptr, 0);
}

// Times one frame on a screen of mixed glyphs in the benchmark's font; the first update
// before the loop leaves the whole surface drawn and uploaded.
void time_frames(benchmark::State &state, void (*frame)()) {
    if (!start_screen(state)) return;
    fill_mixed(0);
    scr_update_screen();
    make_floor();
    frame_count = 0;
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(scr_get_surface()->pixels);
    }
    state.SetLabel(scr_current_font()->name);
    SDL_DestroyTexture(floor_texture);
    scr_shutdown();
}

void BM_KeyFrame(benchmark::State &state) {
    time_frames(state, key_frame);
}
void BM_RepaintFrame(benchmark::State &state) {
    time_frames(state, repaint_frame);
}
void BM_PresentFloor(benchmark::State &state) {
    time_frames(state, picture_floor);
}
void BM_RowsFloor(benchmark::State &state) {
    time_frames(state, rows_floor);
}

// The machine is shared, so each figure is the median of several runs.
void per_font(benchmark::internal::Benchmark *b) {
    b->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_KeyFrame)->Apply(per_font);
BENCHMARK(BM_RepaintFrame)->Apply(per_font);
BENCHMARK(BM_PresentFloor)->Apply(per_font);
BENCHMARK(BM_RowsFloor)->Apply(per_font);

constexpr double key_goal = 1.3;
constexpr double repaint_goal = 2.5;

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
            const double key = time("BM_KeyFrame" + arg), repaint = time("BM_RepaintFrame" + arg);
            const double floor = time("BM_PresentFloor" + arg), rows = time("BM_RowsFloor" + arg);
            if (floor <= 0 || rows <= 0) continue;
            std::printf(
                "%-7s key     median frame %.1f us, floor %.1f us, ratio %.3f (goal at most "
                "%.1f); floor of its rows only %.1f us, ratio %.3f\n",
                font_names[font], key, floor, key / floor, key_goal, rows, key / rows);
            std::printf(
                "%-7s repaint median frame %.1f us, floor %.1f us, ratio %.3f (goal at most "
                "%.1f)\n",
                font_names[font], repaint, floor, repaint / floor, repaint_goal);
        }
    }

  private:
    // The median time of the run, or 0 when it did not run.
    double time(const std::string &run) const {
        auto found = times_.find(run);
        return found == times_.end() ? 0 : found->second;
    }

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
