// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// What a failed call of the settings file did last: the step that failed and the system's error
// code, so that the user can be told the cause.
#pragma once

#include <string>

enum class ProfileStep : unsigned char {
    none,
    open,
    read,
    seek,
    tell,
    write,
    flush,
    resize,
    sync,
    close,
    create,
    replace,
    // A name or value that the file cannot take (a line that would not fit).
    refused,
};

// Causes that no errno names; no system's error codes come near these numbers.
inline constexpr int PROFILE_ERROR_NOT_REGULAR = 0x10001;
inline constexpr int PROFILE_ERROR_IN_USE = 0x10002;

struct ProfileStatus {
    ProfileStep step = ProfileStep::none;
    int error = 0;

    bool ok() const { return step == ProfileStep::none; }
};

// The status of a step that failed with the current errno.
ProfileStatus profile_failure(ProfileStep step);

// The cause in a few words, as the user reads it: the system's text for the error code, or a
// sentence that names the file of path for the project's own causes.
std::string profile_status_text(const ProfileStatus &status, const char *path);
