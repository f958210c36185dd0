// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "app/running_mark.h"

// Only the Windows installer looks for the mark; a package manager has its own rules.
void setup_mark_running() {}
