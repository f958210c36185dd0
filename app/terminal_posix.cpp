// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <cstdio>

#include "app/terminal.h"

void setup_write_answer(const char *text) {
    std::fputs(text, stdout);
}

void setup_report_failure(const char *message) {
    std::fprintf(stderr, "%s\n", message);
}
