// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Reads and writes single values of the INI-style settings file in place. Every call opens the
// file, does its work and closes it again; nothing is cached between calls, except within a
// load (profile_load_begin) or a save (profile_save.h), which each work on one image of it.
#pragma once

#include <cstddef>

#include "profile/profile_status.h"

inline constexpr std::size_t PROFILE_PATH_SIZE = 4096;
// Lines are read in pieces of this many characters, and no written line is longer.
inline constexpr std::size_t PROFILE_LINE_MAX = 127;

// The file every call works on.
extern char profile_path[PROFILE_PATH_SIZE];

// Copies path into profile_path; 0, with profile_path unchanged, when it does not fit.
int profile_set_path(const char *path);

// 1 when key was found in section and buffer holds its value (possibly empty); 0 when buffer
// holds default_value instead (none gives the empty text). At most size - 1 bytes are stored,
// always terminated.
int profile_read_value(const char *section, const char *key, const char *default_value,
                       char *buffer, std::size_t size);

// Replaces or adds the line key=value in section; the empty value removes the key. 1 when the
// file was processed, 0 when nothing was written: a missing or unusable name, a line that would
// not fit, a file that can be neither opened nor created, or a failed write.
int profile_write_value(const char *section, const char *key, const char *value);

// Between these two, every read answers from the file as it was read once at the begin, by the
// same rules; a file that cannot be read then gives every default. The configuration load
// reads all its keys so. Loads do not nest.
void profile_load_begin();
void profile_load_end();
// How the last load's reading of the file went: none when it read the whole file, else the
// step that failed and its error code (an open that failed with ENOENT: there is no file).
ProfileStatus profile_load_status();

// Run after a write has removed a key line that had no value, so that its owner can write the
// key again. The module never depends on who that is.
using ProfileRerun = void (*)();
void profile_set_rerun(ProfileRerun rerun);

// Forgets how deep the writer's re-runs are nested.
void profile_reset_rerun();

class ProfileImage;
// The image that the calls work on instead of a file: the save's copy while a save runs on
// one, else the file as the load read it; none when the calls work on files.
ProfileImage *profile_image_in_use();
// Whether the load found the file unreadable, so that every read gives its default.
bool profile_load_found_nothing();
