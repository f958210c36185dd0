// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Program entry: finds SETUP.INI, loads the configuration and runs the interface.
#pragma once

int setup_main(int argc, char *argv[]);
