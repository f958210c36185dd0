// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The desktop: the window stack, title and status texts, drawing and the main loop.
#pragma once

#include "screen/types.h"

struct Window;

// The room the stack reserves up front. A further window is still stacked (the stack grows)
// rather than refused: a window that is not on the stack could never be shown or closed.
inline constexpr int UI_DESKTOP_MAX_WINDOWS = 128;

void ui_desktop_add_window(Window *window);
void ui_desktop_remove_window(Window *window);
int ui_desktop_raise_window(Window *window);
int ui_desktop_lower_window(Window *window);
Window *ui_desktop_top_window();
int ui_desktop_window_count();
Window *ui_desktop_window_at(int index); // 0 is the bottom; none outside the stack
void ui_desktop_set_title(const char *title);
void ui_desktop_set_status(const char *status);
const char *ui_desktop_title();  // none until set
const char *ui_desktop_status(); // none until set

using PeriodicCallback = void (*)(void *user_data);

void ui_desktop_set_periodic_callback(PeriodicCallback callback, void *user_data, int period_ms);
void ui_desktop_draw();
int ui_desktop_dispatch_events();
void ui_desktop_key_press(KeyCode key);
void ui_desktop_quit();
void ui_desktop_main_loop();
