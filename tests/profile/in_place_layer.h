// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The system's file layer in a folder that refuses a copy, as a read-only folder does, so that
// the save writes in the file itself.
#pragma once

#include <cerrno>
#include <cstdio>

#include "profile/profile_file.h"

inline std::FILE *refuse_copy(const char *, const char *) {
    errno = EACCES;
    return nullptr;
}

inline const ProfileFileMethods in_place_methods = [] {
    ProfileFileMethods methods = profile_system_file_methods;
    methods.create = refuse_copy;
    return methods;
}();
