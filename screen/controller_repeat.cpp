// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "screen/controller.h"

void scr_repeat_start(DirectionRepeat &repeat, KeyCode key, int pad, int source, uint64_t now) {
    repeat = {.key = key, .pad = pad, .source = source, .due = now + SCR_REPEAT_DELAY_MS};
}

void scr_repeat_release(DirectionRepeat &repeat, int pad, int source) {
    if (repeat.pad == pad && repeat.source == source) repeat = DirectionRepeat{};
}

KeyCode scr_repeat_take(DirectionRepeat &repeat, uint64_t now) {
    if (repeat.key == Key::None || now < repeat.due) return Key::None;
    repeat.due += SCR_REPEAT_INTERVAL_MS;
    // After a stall (a slow redraw, a suspended process) the rate starts again from now.
    if (repeat.due <= now) repeat.due = now + SCR_REPEAT_INTERVAL_MS;
    return repeat.key;
}

int scr_repeat_wait(const DirectionRepeat &repeat, uint64_t now) {
    if (repeat.key == Key::None) return -1;
    return repeat.due <= now ? 0 : static_cast<int>(repeat.due - now);
}
