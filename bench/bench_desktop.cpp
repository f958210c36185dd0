// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// One full desktop redraw with a realistic stack of windows, against one bare presentation.
#include <cstdio>

#include "bench/bench_support.h"
#include "screen/textscreen.h"
#include "widgets/toolkit.h"

namespace {

// Times redraws of a fixed stack of windows: a two-column panel, two menus and a message box. main
// starts the screen and builds the stack before any benchmark runs, because BM_DesktopDraw creates
// no windows itself and draws whatever is open.
void build_panel() {
    Window *panel =
        ui_window_new_colored("Current Configuration", Color::Blue, Color::LightGrey,
                              Color::LightGrey, Color::Blue, Color::Blue, Color::Blue, Color::Blue);
    ui_window_set_position(panel, UI_ALIGN_LEFT, 0, 1, 2);
    ui_table_set_columns(panel, 2);
    const char *rows[][2] = {
        {"Control:", "Keyboard"},
        {"Sound FX:", "Sound Blaster"},
        {"Port:", "220"},
        {"IRQ:", "7"},
        {"DMA:", "1"},
        {"Channels:", "8"},
        {"Music:", "General Midi"},
        {"MIDI port:", "330"},
        {"Fullscreen:", "Yes"},
        {"Aspect ratio:", "Correct"},
    };
    // Each pass adds two labels, which fill one row of the two-column table.
    for (const auto &row : rows)
        ui_table_add_many(panel, {ui_label_new(row[0]), ui_label_new(row[1])});
    ui_window_set_action(panel, 0, nullptr);
    ui_window_set_action(panel, 2, nullptr);
}

void build_menu(const char *title, int entries, int anchor_x) {
    Window *menu = ui_window_new(title);
    ui_window_set_position(menu, UI_ALIGN_CENTER, 0, anchor_x, 3);
    for (int i = 0; i < entries; ++i) {
        char label[40];
        // The %2d pads numbers below 10, so entries 1 and 12 both give labels of 25 characters,
        // well within the 40-byte buffer.
        std::snprintf(label, sizeof label, "Menu entry number %2d     ", i + 1);
        ui_table_add(menu, ui_button_new(label));
    }
}

void BM_DesktopDraw(benchmark::State &state) {
    for (auto _ : state)
        ui_desktop_draw();
}
BENCHMARK(BM_DesktopDraw);

void BM_UpdateScreen(benchmark::State &state) {
    bench::time_screen_updates(state);
}
BENCHMARK(BM_UpdateScreen);

} // namespace

int main(int argc, char **argv) {
    if (!bench::start_screen()) return 1;
    ui_desktop_set_title("Kyvane Setup");
    build_panel();
    build_menu("Main Menu", 6, 56);
    // Anchored at the same height as the main menu but six columns further left, at 50 against 56.
    build_menu("Select Sound Card", 12, 50);
    ui_message_box("Notice", "The settings were saved.\nPress ESC to go on.");

    bench::run_benchmarks(argc, argv);

    // Asks for the top window afresh after each close, until none is left, and does so before the
    // screen shuts down.
    while (Window *top = ui_desktop_top_window())
        ui_window_close(top);
    scr_shutdown();
    return 0;
}
