// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The system's own file calls behind the default table of profile_file.h, one set for each
// system (profile_file_posix.cpp, profile_file_win.cpp); each does what its slot says there.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "profile/profile_file.h"

std::FILE *profile_system_open(const char *path, const char *mode);
int profile_system_resize(const char *path, std::uintmax_t size);
int profile_system_exists(const char *path);
std::string profile_system_resolve(const char *path);
std::FILE *profile_system_create(const char *path, const char *like);
int profile_system_sync(std::FILE *file);
int profile_system_replace(std::FILE *held, const char *from, const char *to);
int profile_system_sync_folder(const char *path);
int profile_system_remove(const char *path);
int profile_system_remove_stale(const char *path);
bool profile_system_same_name(const std::string &one, const std::string &other);
int profile_system_lock(std::FILE *file);
int profile_system_identify(std::FILE *file, const char *path, ProfileFileId &id);
