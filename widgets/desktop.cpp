// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "widgets/desktop.h"

#include <string>

#include "screen/textscreen.h"
#include "widgets/window.h"

namespace {

struct MainLoop {
    int running = 0;
    PeriodicCallback periodic = nullptr;
    void *periodic_data = nullptr;
    int period_ms = 0;
    // The status text the status line was last drawn with; kept to reuse its room.
    std::string drawn_status;
};

MainLoop main_loop;

constexpr int background_glyph = 177;
constexpr uint8_t background_attribute = 0x17;
constexpr uint8_t line_attribute = 0x70;
constexpr int status_row = SCR_ROWS - 1;
// The help indicator takes the title line's columns from here on.
constexpr int help_column = 71;

int pointer_on_help_indicator() {
    int column = 0, row = 0;
    scr_get_mouse_cell(&column, &row);
    return row == 0 && column >= help_column;
}

void fill_row(ScreenBuffer buffer, int row, int glyph, uint8_t attribute) {
    for (int column = 0; column < SCR_COLUMNS; ++column)
        buffer[row * SCR_COLUMNS + column] = {static_cast<uint8_t>(glyph), attribute};
}

void draw_background() {
    ScreenBuffer buffer = scr_get_buffer();
    for (int row = 0; row < SCR_ROWS; ++row)
        fill_row(buffer, row, background_glyph, background_attribute);
    fill_row(buffer, 0, ' ', line_attribute);
    fill_row(buffer, status_row, ' ', line_attribute);
}

void draw_title_line() {
    const char *title = ui_desktop_title();
    scr_goto(0, 0);
    scr_set_fg(Color::Black);
    scr_set_bg(Color::LightGrey, 0);
    scr_put_char(' ');
    scr_put_line(title ? title : "");
}

void draw_status_line() {
    const char *status = ui_desktop_status();
    main_loop.drawn_status.assign(status ? status : "");
    scr_goto(0, status_row);
    scr_set_fg(Color::DarkGrey);
    scr_set_bg(Color::LightGrey, 0);
    scr_draw_string(" ");
    scr_draw_string(status ? status : "");
}

void ui_desktop_draw_help_indicator() {
    char name[SCR_KEY_NAME_SIZE];
    scr_key_name(Key::F1, name, sizeof name);
    const int over = pointer_on_help_indicator();
    scr_set_bg(over ? Color::Black : Color::LightGrey, 0);
    scr_goto(help_column, 0);
    scr_set_fg(Color::White);
    scr_draw_string(" ");
    scr_draw_string(name);
    scr_set_fg(over ? Color::LightGrey : Color::Black);
    scr_draw_string("=Help ");
}

// Everything but the update: the buffer as the next update would show it.
void draw_screen() {
    scr_init_clip_area();
    draw_background();
    draw_title_line();
    draw_status_line();
    Window *top = ui_desktop_top_window();
    if (top && top->help_address) ui_desktop_draw_help_indicator();
    for (int index = 0; index < ui_desktop_window_count(); ++index)
        ui_window_draw(ui_desktop_window_at(index));
}

// True when the windows' drawing posted another help text than the status line shows.
bool status_line_behind() {
    const char *status = ui_desktop_status();
    return main_loop.drawn_status != (status ? status : "");
}

} // namespace

void ui_desktop_set_periodic_callback(PeriodicCallback callback, void *user_data, int period_ms) {
    main_loop.periodic = callback;
    main_loop.periodic_data = user_data;
    main_loop.period_ms = period_ms;
}

// A picture the window already shows is not presented again.
void ui_desktop_draw() {
    draw_screen();
    // The widgets post their help while the windows are drawn, after the status line: drawn
    // once more, the frame shows the help of the entry selected now, not of the one before.
    // The help texts depend only on the state, so a second drawing posts the same text.
    if (status_line_behind()) draw_screen();
    if (scr_screen_changed()) scr_update_screen();
}

int ui_desktop_dispatch_events() {
    KeyCode key;
    bool after_key = false;
    while ((key = scr_get_key()) > 0) {
        // A key typed ahead meets the windows as a drawing after the previous key leaves them:
        // a new window laid out, its selection on its first entry.
        if (after_key && ui_desktop_window_count() > 0) draw_screen();
        after_key = true;
        // Handlers open and close windows, so the top one is asked for anew for every key.
        Window *top = ui_desktop_top_window();
        if (top && !ui_window_key_press(top, key)) ui_desktop_key_press(key);
    }
    return key;
}

void ui_desktop_key_press(KeyCode key) {
    Window *top = ui_desktop_top_window();
    if (!top) return;
    if (key == Key::F1 || (key == Key::MouseLeft && pointer_on_help_indicator()))
        ui_window_open_help(top);
}

void ui_desktop_quit() {
    main_loop.running = 0;
}

void ui_desktop_main_loop() {
    main_loop.running = 1;
    while (main_loop.running) {
        ui_desktop_dispatch_events();
        if (ui_desktop_window_count() == 0) {
            ui_desktop_quit();
            continue;
        }
        ui_desktop_draw();
        // A quit asked for during the dispatch must not wait for unrelated input first.
        if (!main_loop.running) break;
        if (main_loop.periodic) {
            scr_sleep(main_loop.period_ms);
            main_loop.periodic(main_loop.periodic_data);
        } else {
            scr_sleep(0);
        }
    }
}
