// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The real program entry with a command line, and what it printed.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/entry.h"

// The entry's status for "kyvane-setup ARGUMENTS..."; with out or err, what it printed there
// instead of printing it.
inline int run_entry(std::vector<std::string> arguments = {}, std::string *out = nullptr,
                     std::string *err = nullptr) {
    arguments.insert(arguments.begin(), "kyvane-setup");
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (out) testing::internal::CaptureStdout();
    if (err) testing::internal::CaptureStderr();
    const int status = setup_main(static_cast<int>(arguments.size()), argv.data());
    if (out) *out = testing::internal::GetCapturedStdout();
    if (err) *err = testing::internal::GetCapturedStderr();
    return status;
}
