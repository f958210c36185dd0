// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Cursor, colours, console writes and the clipped drawers over the screen buffer.
#pragma once

struct SavedColors {
    int background; // with its blink bit (8)
    int foreground;
};

struct ClipArea {
    int left;   // first column inside
    int right;  // first column outside
    int top;    // first row inside
    int bottom; // first row outside
    ClipArea *next;
};

void scr_goto(int x, int y);
void scr_get_cursor(int *x, int *y);
void scr_set_fg(int color);
void scr_set_bg(int color, int blink);
void scr_save_colors(SavedColors *saved);
void scr_restore_colors(const SavedColors *saved);

void scr_put_glyph(int glyph);
void scr_put_char(int ch);
void scr_put_line(const char *text);
void scr_clear();
void scr_new_line();

void scr_draw_string(const char *utf8);
void scr_draw_cp_string(const char *cp437);
void scr_draw_code_point(int code_point);
void scr_draw_window_frame(const char *title, int x, int y, int w, int h, int title_color,
                           int frame_color, int colored);
void scr_draw_hseparator(int x, int y, int w, int color, int colored);
void scr_draw_box(int x, int y, int w, int h, int color, int colored);
void scr_draw_shadow(int x, int y, int w, int h);
void scr_draw_hscrollbar(int x, int y, int w, int cursor, int range);
void scr_draw_vscrollbar(int x, int y, int h, int cursor, int range);

void scr_init_clip_area();
void scr_push_clip_area(int left, int right, int top, int bottom);
void scr_pop_clip_area();
const ClipArea *scr_current_clip_area();
// Whether a column, a row or a cell lies inside the current clip area.
bool scr_clip_has_column(int x);
bool scr_clip_has_row(int y);
bool scr_clip_contains(int x, int y);
