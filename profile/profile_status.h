// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// What a failed call of the settings file did last: the step that failed and the system's error
// code, so that the user can be told the cause.
#pragma once

#include <cerrno>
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
    lock,
    identify,
    // An allocation that failed.
    memory,
};

// Causes that no errno names; no system's error codes come near these numbers.
inline constexpr int PROFILE_ERROR_NOT_REGULAR = 0x10001;
inline constexpr int PROFILE_ERROR_IN_USE = 0x10002;
// Another save kept its lock on the file for longer than a save waits.
inline constexpr int PROFILE_ERROR_LOCKED = 0x10003;
// Another program changed the file each time the save was built anew on its new bytes.
inline constexpr int PROFILE_ERROR_CHANGING = 0x10004;

// What a save that failed while it wrote into the file itself made of the old bytes.
enum class ProfileUndo : unsigned char { none, restored, damaged };

struct ProfileStatus {
    ProfileStep step = ProfileStep::none;
    int error = 0;
    ProfileUndo undo = ProfileUndo::none;

    bool ok() const { return step == ProfileStep::none; }
};

// The status of a step that failed with the current errno.
ProfileStatus profile_failure(ProfileStep step);
// The status of an allocation that failed.
inline constexpr ProfileStatus profile_out_of_memory = {ProfileStep::memory, ENOMEM};

// The cause in a few words, as the user reads it: the system's text for the error code, or a
// sentence that names the file of path for the project's own causes.
std::string profile_status_text(const ProfileStatus &status, const char *path);
// A sentence on what became of the old file of path after a failed write into it; empty when
// the failure left the file untouched.
std::string profile_undo_text(const ProfileStatus &status, const char *path);
