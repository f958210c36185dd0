// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The running mark as the installer looks for it: a mutex of that name that another process
// can open while this one lives.
#include <gtest/gtest.h>

#include "app/running_mark.h"

#ifdef _WIN32
#include <windows.h>

namespace {

bool mark_is_open() {
    HANDLE found = OpenMutexW(SYNCHRONIZE, FALSE, setup_running_mark_name);
    if (found == nullptr) return false;
    CloseHandle(found);
    return true;
}

// Other tests of this process may have set the mark already, as any run of the entry does.
TEST(RunningMark, IsThereOnceSetAndASecondSetKeepsIt) {
    setup_mark_running();
    EXPECT_TRUE(mark_is_open());
    setup_mark_running();
    EXPECT_TRUE(mark_is_open());
}

} // namespace
#endif
