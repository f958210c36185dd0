// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <windows.h>

#include "screen/render.h"

int scr_screen_is_high_dpi() {
    HDC screen_dc = GetDC(nullptr);
    if (!screen_dc) return 0;
    int horizontal = GetDeviceCaps(screen_dc, LOGPIXELSX);
    ReleaseDC(nullptr, screen_dc);
    return horizontal >= SCR_HIGH_DPI;
}
