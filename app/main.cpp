// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// SDL's main shim hands the command line over as UTF-8 strings (it renames main on Windows).
#include "SDL_main.h"

#include "app/entry.h"

int main(int argc, char *argv[]) {
    return setup_main(argc, argv);
}
