// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <windows.h>

#include "app/running_mark.h"

void setup_mark_running() {
    // Kept open on purpose: the mark lasts exactly as long as the process. Another user's
    // program may own the object already (access denied); the mark is then there anyway.
    static HANDLE mark = CreateMutexW(nullptr, FALSE, setup_running_mark_name);
    (void)mark;
}
