// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "SDL.h"
#include "screen/render.h"

int scr_screen_is_high_dpi() {
    float horizontal = 0;
    // Drivers without a DPI query (the dummy one among them) count as ordinary screens.
    if (SDL_GetDisplayDPI(0, nullptr, &horizontal, nullptr) != 0) return 0;
    return horizontal >= static_cast<float>(SCR_HIGH_DPI);
}
