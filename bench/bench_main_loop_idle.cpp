// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The main loop left alone for five seconds: how often it wakes and how much CPU it burns.
// The quit request that ends each run is posted from an SDL timer, so no input arrives before.
#include "SDL.h"
#include "bench/bench_support.h"
#include "screen/textscreen.h"
#include "widgets/toolkit.h"

namespace {

constexpr Uint32 idle_ms = 5000;
constexpr Uint32 settle_ms = 300;

// One cell that blinks, as an entry field's cursor does while it is being edited.
void blink_size_calc(Widget *widget) {
    widget->w = 1;
    widget->h = 1;
}

void blink_draw(Widget *) {
    scr_set_bg(Color::Blue, 1);
    scr_draw_string("_");
}

void blink_destroy(Widget *) {}

const WidgetClass blink_class = {
    .selectable = ui_selectable_never,
    .size_calc = blink_size_calc,
    .draw = blink_draw,
    .key_press = nullptr,
    .destroy = blink_destroy,
    .mouse_press = nullptr,
    .layout = nullptr,
    .focus_change = nullptr,
};

Uint32 post_quit(Uint32, void *) {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    return 0;
}

// Runs after every wait of the loop; with period 0 the wait itself has no time limit.
void count_wake(void *passes) {
    ++*static_cast<long *>(passes);
}

void run_idle(benchmark::State &state, bool blinking) {
    for (auto _ : state) {
        state.PauseTiming();
        Window *window = ui_message_box("Idle", "Nothing happens here.");
        if (blinking) {
            auto *cell = new Widget;
            ui_widget_init(cell, &blink_class);
            ui_table_add(window, cell);
        }
        long passes = 0;
        ui_desktop_set_periodic_callback(count_wake, &passes, 0);
        // Let a real window system deliver the events of a freshly shown window first.
        ui_desktop_draw();
        SDL_Delay(settle_ms);
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        state.ResumeTiming();
        const double cpu_start = bench::process_cpu_seconds();
        const SDL_TimerID timer = SDL_AddTimer(idle_ms, post_quit, nullptr);
        ui_desktop_main_loop();
        SDL_RemoveTimer(timer);
        state.counters["wakeups"] = static_cast<double>(passes);
        state.counters["process_cpu_s"] = bench::process_cpu_seconds() - cpu_start;
        ui_desktop_set_periodic_callback(nullptr, nullptr, 0);
    }
}

void BM_IdleMainLoop(benchmark::State &state) {
    run_idle(state, false);
}
BENCHMARK(BM_IdleMainLoop)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_IdleMainLoopBlinking(benchmark::State &state) {
    run_idle(state, true);
}
BENCHMARK(BM_IdleMainLoopBlinking)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    if (!bench::start_screen()) return 1;
    bench::run_benchmarks(argc, argv);
    scr_shutdown();
    return 0;
}
