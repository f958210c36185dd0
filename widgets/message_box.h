// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Small windows with a formatted text and a single centred ESC=Close action.
#pragma once

struct Window;

Window *ui_message_box(const char *title, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
// The seven colours of ui_window_new_colored follow the format, then the format's arguments.
Window *ui_message_box_colored(const char *title, const char *format, int title_fg, int bg_focused,
                               int bg_unfocused, int fg_focused, int fg_unfocused, int frame_fg,
                               int separator_fg, ...) __attribute__((format(printf, 2, 10)));
