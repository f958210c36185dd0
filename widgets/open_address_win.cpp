// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <windows.h>

#include <shellapi.h>

#include "widgets/window.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the shell takes UTF-16 as it is");

void ui_open_address(const char16_t *address) {
    // An empty address names nothing to open.
    if (!address || !address[0]) return;
    ShellExecuteW(nullptr, L"open", reinterpret_cast<const wchar_t *>(address), nullptr, nullptr,
                  SW_SHOWNORMAL);
}
