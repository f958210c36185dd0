// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The clip stack: every clipped drawer writes only inside its top entry.
#include <algorithm>

#include "screen/draw.h"
#include "screen/types.h"

namespace {

// The base entry is static so that drawers called before the first redraw clip to the screen
// instead of finding no stack at all.
ClipArea base = {0, SCR_COLUMNS, 0, SCR_ROWS, nullptr};
ClipArea *top = nullptr;

} // namespace

void scr_init_clip_area() {
    if (!top) top = &base;
}

void scr_push_clip_area(int left, int right, int top_row, int bottom) {
    scr_init_clip_area();
    auto *area = new ClipArea(*top);
    area->left = std::max(area->left, left);
    area->right = std::min(area->right, right);
    area->top = std::max(area->top, top_row);
    area->bottom = std::min(area->bottom, bottom);
    area->next = top;
    top = area;
}

void scr_pop_clip_area() {
    if (!top || !top->next) return;
    ClipArea *popped = top;
    top = top->next;
    delete popped;
}

const ClipArea *scr_current_clip_area() {
    return top ? top : &base;
}

bool scr_clip_has_column(int x) {
    const ClipArea *area = scr_current_clip_area();
    return x >= area->left && x < area->right;
}

bool scr_clip_has_row(int y) {
    const ClipArea *area = scr_current_clip_area();
    return y >= area->top && y < area->bottom;
}

bool scr_clip_contains(int x, int y) {
    return scr_clip_has_column(x) && scr_clip_has_row(y);
}
