// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "app/controller_list.h"

#include <string>

#include "app/terminal.h"
#include "screen/controller.h"

int setup_list_controllers() {
    std::string answer;
    if (!scr_controller_list(answer)) {
        setup_report_failure(answer.c_str());
        return 1;
    }
    setup_write_answer(answer.c_str());
    return 0;
}
