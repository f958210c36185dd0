// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "widgets/window.h"

#include "screen/draw.h"

namespace {

// Turns a window's content size, title and actions into screen rectangles, then paints them.
// Layout measures first, derives the outer frame, places it by its anchor, and only then positions
// content and actions inside it. Drawing repeats the layout each time, so it works from current
// sizes, and picks either the window's own colours or the plain ones.
int plain_or(const Window *window, int colored_value, int plain_value) {
    return window->colored ? colored_value : plain_value;
}

// Placement along one axis: 0 puts the near edge on the anchor, 1 the middle, 2 the far edge.
void place(int &position, int align, int anchor, unsigned int size) {
    // For a size of 20, anchor 40 with align 1 covers cells 30 to 49, and anchor 79 with align 2
    // covers 60 to 79. Any other align leaves the position unchanged.
    if (align == 0)
        position = anchor;
    else if (align == 1)
        position = anchor - static_cast<int>(size / 2);
    else if (align == 2)
        position = anchor - static_cast<int>(size) + 1;
}

unsigned int action_width(const Widget *action) {
    return action ? action->w : 0;
}

} // namespace

void ui_window_layout(Window *window) {
    // Measured afresh on each pass, because the width is overwritten below with one that may have
    // been widened for the actions.
    ui_widget_size_calc(window);
    unsigned int actions_w = 0, actions_h = 0;
    for (Widget *action : window->actions) {
        if (!action) continue;
        ui_widget_size_calc(action);
        actions_w += action->w;
        if (action->h > actions_h) actions_h = action->h;
    }

    // Content 30 wide and 5 high, with a title and actions one row high and 22 wide in total,
    // gives inner 32 and a window of 34 by 10. Centred on (40, 12), it starts at (23, 7), with
    // content at (25, 9).
    unsigned int inner = window->w + 2;
    if (actions_w > inner) inner = actions_w;
    window->window_w = inner + 2;
    window->window_h = window->h + (window->title ? 3 : 1);
    if (actions_h > 0) window->window_h += actions_h + 1;

    place(window->window_x, window->horiz_align, window->anchor_x, window->window_w);
    place(window->window_y, window->vert_align, window->anchor_y, window->window_h);

    // Wide actions stretch the content: 40 columns of them make the window 42 wide and the content
    // 38.
    window->w = inner - 2;
    window->x = window->window_x + 2;
    window->y = window->window_y + (window->title ? 2 : 0);

    const int bottom = window->window_y + static_cast<int>(window->window_h) - 1;
    const unsigned int left_w = action_width(window->actions[ActionSlot::left]);
    const unsigned int right_w = action_width(window->actions[ActionSlot::right]);
    for (int slot = 0; slot < 3; ++slot) {
        Widget *action = window->actions[slot];
        if (!action) continue;
        action->y = bottom - static_cast<int>(action->h);
        // The centre action is centred in the gap between its neighbours, not in the window. The
        // unsigned subtraction cannot wrap, since the window is at least two columns wider than
        // all actions together.
        if (slot == ActionSlot::left)
            action->x = window->window_x + 1;
        else if (slot == ActionSlot::right)
            action->x = window->window_x + static_cast<int>(window->window_w - action->w) - 1;
        else
            action->x = window->window_x + static_cast<int>(left_w) +
                        static_cast<int>((window->window_w - left_w - right_w - action->w) / 2);
        ui_widget_layout(action);
    }

    // Comes last because the table needs its final position and width before it arranges its
    // contents.
    ui_widget_layout(window);
}

void ui_window_draw(Window *window) {
    ui_window_layout(window);
    SavedColors saved;
    scr_save_colors(&saved);
    const int focused = window->focused;
    scr_set_bg(plain_or(window, focused ? window->bg_focused : window->bg_unfocused,
                        focused ? Color::Blue : Color::Black),
               0);
    scr_set_fg(plain_or(window, focused ? window->fg_focused : window->fg_unfocused, Color::White));
    scr_draw_window_frame(window->title, window->window_x, window->window_y,
                          static_cast<int>(window->window_w), static_cast<int>(window->window_h),
                          window->title_fg, window->frame_fg, window->colored);
    ui_widget_draw(window);

    // Only a window with actions has a row left between its content and its bottom border.
    const int below_content = window->y + static_cast<int>(window->h);
    if (below_content < window->window_y + static_cast<int>(window->window_h) - 1) {
        scr_draw_hseparator(window->window_x, below_content, static_cast<int>(window->window_w),
                            window->separator_fg, window->colored);
        for (Widget *action : window->actions)
            if (action) ui_widget_draw(action);
    }
    scr_restore_colors(&saved);
}
