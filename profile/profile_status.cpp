// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "profile/profile_status.h"

#include <cerrno>
#include <cstring>

namespace {

// Keeps what follows the last slash or backslash, so "a/b\c.ini" gives "c.ini"; a path with
// neither comes back whole. path must not be null.
std::string file_name(const char *path) {
    const std::string text = path;
    const std::size_t slash = text.find_last_of("/\\");
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

} // namespace

// Reads errno, so call it straight after the failed call, before a close or other cleanup can
// overwrite the code.
ProfileStatus profile_failure(ProfileStep step) {
    // A call that failed without a code of its own (a short read) is an input/output error.
    return {step, errno != 0 ? errno : EIO};
}

std::string profile_status_text(const ProfileStatus &status, const char *path) {
    if (status.error == PROFILE_ERROR_NOT_REGULAR)
        return file_name(path) + " is not a regular file";
    if (status.error == PROFILE_ERROR_IN_USE)
        return file_name(path) + " is open in another program";
    if (status.error == PROFILE_ERROR_LOCKED)
        return file_name(path) + " is being saved by another program";
    if (status.error == PROFILE_ERROR_CHANGING)
        return file_name(path) + " kept being changed by another program";
    // Chosen by step, because a refused write carries EINVAL, whose system text would not mention
    // the line.
    if (status.step == ProfileStep::refused) return "A setting does not fit in a line of the file";
    if (status.error == ENOMEM) return "Not enough memory";
    // The returned string copies the text, which a later strerror call may overwrite.
    return std::strerror(status.error);
}

std::string profile_undo_text(const ProfileStatus &status, const char *path) {
    if (status.undo == ProfileUndo::restored)
        return "The old " + file_name(path) + " was restored.";
    if (status.undo == ProfileUndo::damaged)
        return file_name(path) + " may be damaged: the old one could not be restored.";
    // undo stays none unless write_in_place failed and tried to put the old bytes back.
    return {};
}
