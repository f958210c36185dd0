// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "app/settings_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "SDL_error.h"
#include "SDL_filesystem.h"
#include "SDL_stdinc.h"
#include "app/config.h"
#include "profile/profile_file.h"

namespace {

// Any kind of file counts, and no access right is asked for; the profile layer reads the UTF-8
// path as every system needs it.
bool file_exists(const char *path) {
    return profile_file_exists(path) == 1;
}

void join(char *path, const char *folder, const char *name) {
    std::snprintf(path, SETUP_PATH_SIZE, "%s%s", folder, name);
}

#ifndef _WIN32
// Whether the variable name is unset or an absolute path; else its one line on standard error.
bool absolute_or_unset(const char *name) {
    const char *value = std::getenv(name);
    if (value == nullptr || value[0] == '/') return true;
    if (value[0] == '\0')
        std::fprintf(stderr, "%s is set but empty; it must be an absolute path\n", name);
    else
        std::fprintf(stderr, "%s is not an absolute path: %s\n", name, value);
    return false;
}
#endif

// SDL would take an empty or relative XDG_DATA_HOME as it is and make the folder below the
// root or the current folder. The game asks SDL for the same folder, so the utility may not
// pick another one either: it refuses such a value, which the XDG rules call invalid. Without
// XDG_DATA_HOME, SDL builds the folder from HOME, by the same rule.
bool data_home_is_valid() {
#ifdef _WIN32
    return true;
#else
    if (std::getenv("XDG_DATA_HOME") != nullptr) return absolute_or_unset("XDG_DATA_HOME");
    return absolute_or_unset("HOME");
#endif
}

} // namespace

const char *setup_find_settings_file() {
    if (!data_home_is_valid()) return nullptr;
    char *folder = SDL_GetPrefPath("", "Kyvane");
    if (folder == nullptr) {
        std::fprintf(stderr, "No preference folder: %s\n", SDL_GetError());
        return nullptr;
    }
    SetupConfig &c = setup_config;
    // Both names are nine characters long; a longer path could not be opened anyway.
    if (std::strlen(folder) + std::strlen("SETUP.INI") >= SETUP_PATH_SIZE) {
        std::fprintf(stderr, "The preference folder path is too long: %s\n", folder);
        SDL_free(folder);
        return nullptr;
    }
    join(c.pref_path, folder, "");
    join(c.settings_path, folder, "setup.ini");
    if (!file_exists(c.settings_path)) join(c.settings_path, folder, "SETUP.INI");
    SDL_free(folder);
    return c.pref_path;
}

int setup_start_config() {
    if (setup_find_settings_file() == nullptr) return 0;
    SetupConfig &c = setup_config;
    if (!file_exists(c.settings_path)) {
        c.first_run = 1;
        c.write_defaults = 1;
    }
    setup_use_settings_file(c.settings_path);
    setup_load_config();
    return 1;
}
