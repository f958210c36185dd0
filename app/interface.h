// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Interface start-up: runs the text screen and the desktop until the last window has closed.
#pragma once

// 0 after the run, -1 when the text screen could not start ("Failed to initialise GUI").
int setup_run_interface();
