// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Size, layout and drawing of a window-sized table, against one full presentation of the
// screen in the same run.
//
// The table has the shape of the widest window of the utility: one column of 40 rows, with a
// captioned Separator every ten rows, single-widget rows and indented one-row tables of a
// label, a short field and a note.
#include <cstdio>

#include "bench/bench_support.h"
#include "screen/textscreen.h"
#include "widgets/toolkit.h"

namespace {

Window *build_window() {
    Window *window = ui_window_new("Additional Features                                        ");
    const char *captions[] = {"Video", "Audio", "Controller", "Extras"};
    Widget *late = nullptr;
    for (int row = 0; row < 40; ++row) {
        char text[64];
        if (row % 10 == 0) {
            ui_table_add(window, ui_separator_new(captions[row / 10]));
        } else if (row % 3 == 0) {
            std::snprintf(text, sizeof text, "Option number %2d of the features", row);
            Button *option = ui_button_new(text);
            ui_widget_set_help_text(option, "Select this option On / Off");
            ui_table_add(window, option);
        } else {
            std::snprintf(text, sizeof text, "Device setting %2d: ", row);
            Button *field = ui_button_new("128 ");
            ui_widget_set_help_text(field, "Enter the device number");
            late = row < 36 ? field : late;
            ui_table_add(window, ui_table_new_row({ui_spacer_new(4, 0), ui_label_new(text), field,
                                                   ui_label_new(" (Default = 128:0)")}));
        }
    }
    // A field in a nested row near the bottom holds the focus, as after some navigation.
    ui_table_select(window, late);
    return window;
}

Window *table_window;

void BM_TableSizeCalc(benchmark::State &state) {
    for (auto _ : state) {
        ui_widget_size_calc(table_window);
        benchmark::DoNotOptimize(table_window->w);
    }
}
BENCHMARK(BM_TableSizeCalc);

void BM_TableLayout(benchmark::State &state) {
    ui_widget_size_calc(table_window);
    for (auto _ : state) {
        ui_widget_layout(table_window);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TableLayout);

void BM_TableDraw(benchmark::State &state) {
    ui_window_layout(table_window);
    for (auto _ : state) {
        ui_widget_draw(table_window);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TableDraw);

// What a window's redraw asks of the table: its size, its layout and its drawing.
void BM_TableFullPass(benchmark::State &state) {
    for (auto _ : state) {
        ui_widget_size_calc(table_window);
        ui_widget_layout(table_window);
        ui_widget_draw(table_window);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TableFullPass);

void BM_UpdateScreen(benchmark::State &state) {
    ui_window_draw(table_window);
    bench::time_screen_updates(state);
}
BENCHMARK(BM_UpdateScreen);

} // namespace

int main(int argc, char **argv) {
    if (!bench::start_screen()) return 1;
    scr_init_clip_area();
    table_window = build_window();

    bench::run_benchmarks(argc, argv);

    ui_window_close(table_window);
    scr_shutdown();
    return 0;
}
