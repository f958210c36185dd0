// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "app/settings_file.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

#include "SDL_error.h"
#include "SDL_filesystem.h"
#include "SDL_stdinc.h"
#include "app/config.h"
#include "profile/profile.h"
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

bool same_letters(const std::string &one, const char *other) {
    if (one.size() != std::strlen(other)) return false;
    for (std::size_t i = 0; i < one.size(); ++i) {
        const auto a = static_cast<unsigned char>(one[i]);
        const auto b = static_cast<unsigned char>(other[i]);
        if (std::tolower(a) != std::tolower(b)) return false;
    }
    return true;
}

// The name of the existing file that name found, as the folder holds it: a file system that
// ignores case finds SETUP.INI for "setup.ini", and the save must replace it under its own
// name. The exact name wins where both exist; name itself when the folder cannot be listed.
std::string name_on_disk(const char *folder, const char *name) {
    namespace fs = std::filesystem;
    const std::string folder_text = folder;
    std::string found;
    std::error_code error;
    for (fs::directory_iterator
             it(fs::path(std::u8string(folder_text.begin(), folder_text.end())), error),
         end;
         !error && it != end; it.increment(error)) {
        const std::u8string utf8 = it->path().filename().u8string();
        const std::string entry(utf8.begin(), utf8.end());
        if (entry == name) return entry;
        if (found.empty() && same_letters(entry, name)) found = entry;
    }
    return found.empty() ? name : found;
}

// The load's own retry: a brief hold by another program or a passing input/output error
// should not show the defaults.
constexpr auto load_retry_pause = std::chrono::milliseconds(200);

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
    const bool lower_case = file_exists(c.settings_path);
    const char *name = lower_case ? "setup.ini" : "SETUP.INI";
    join(c.settings_path, folder, name);
    if (lower_case || file_exists(c.settings_path))
        join(c.settings_path, folder, name_on_disk(folder, name).c_str());
    SDL_free(folder);
    return c.pref_path;
}

int setup_start_config() {
    if (setup_find_settings_file() == nullptr) return 0;
    SetupConfig &c = setup_config;
    setup_use_settings_file(c.settings_path);
    setup_load_settings();
    return 1;
}

void setup_load_settings() {
    SetupConfig &c = setup_config;
    setup_load_config();
    if (!c.load_failure.ok()) {
        std::this_thread::sleep_for(load_retry_pause);
        setup_load_config();
    }
    // Only a file that is not there makes a first run; one that could not be read is reported.
    if (setup_file_is_missing(profile_load_status())) {
        c.first_run = 1;
        c.write_defaults = 1;
    }
}
