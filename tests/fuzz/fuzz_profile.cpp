// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Reads and writes on arbitrary file bytes. The first three bytes choose the section, the key
// and the value of the write; the rest is the file. The write gives the same on the file and on
// a save's image; one that went through without a re-run must read back, and must change
// nothing when repeated.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "profile/profile.h"
#include "profile/profile_save.h"
#include "tests/profile/temp_folder.h"

namespace {

const char *const sections[] = {"Setup", "Music", "X y", "", "A]", "[B"};
const char *const keys[] = {"Detail", "SoundFont", "a", ";c", "K y", "=k", "[k"};
const std::string values[] = {"1", "",   "x=y", "SoundFont.sf2",      std::string(115, 'f'),
                              "=", " v", "85",  std::string(116, 'f')};

template <typename T, std::size_t n> std::size_t count(const T (&)[n]) {
    return n;
}

bool reran = false;

// Stands in for the configuration save: writes a few keys with values that always hold one.
void rerun() {
    reran = true;
    profile_write_value("Setup", "Detail", "1");
    profile_write_value("Setup", "a", "2");
    profile_write_value("Music", "Volume", "85");
}

char folder[] = "/tmp/kyvane-fuzz-XXXXXX";

void remove_folder() {
    std::remove(profile_path);
    rmdir(folder);
}

void write_file(const std::uint8_t *bytes, std::size_t size) {
    if (std::FILE *file = std::fopen(profile_path, "wb")) {
        std::fwrite(bytes, 1, size, file);
        std::fclose(file);
    }
}

bool prepare() {
    if (mkdtemp(folder) == nullptr) return false;
    std::atexit(remove_folder);
    const std::string path = std::string(folder) + "/SETUP.INI";
    profile_set_rerun(rerun);
    return profile_set_path(path.c_str()) == 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const bool ready = prepare();
    if (!ready || size < 3) return 0;
    const char *section = sections[data[0] % count(sections)];
    const char *key = keys[data[1] % count(keys)];
    const std::string &value = values[data[2] % count(values)];
    write_file(data + 3, size - 3);

    char buffer[128];
    const std::size_t size_read = 1 + data[2] % sizeof buffer;
    for (const char *s : sections)
        profile_read_value(s, key, "default", buffer, size_read);
    for (const char *k : keys)
        profile_read_value(section, k, nullptr, buffer, size_read);

    reran = false;
    const int result = profile_write_value(section, key, value.c_str());
    const bool by_call_reran = reran;
    const std::string by_call = read_bytes(profile_path);

    // The same write on a save's image in memory gives the same result, re-runs and bytes.
    write_file(data + 3, size - 3);
    reran = false;
    if (profile_save_start() != 1) abort();
    const int on_image = profile_write_value(section, key, value.c_str());
    if (profile_save_end(on_image).ok() != (on_image == 1) || on_image != result ||
        reran != by_call_reran || read_bytes(profile_path) != by_call)
        abort();

    if (result != 1 || reran || value.empty()) return 0;
    const int found = profile_read_value(section, key, nullptr, buffer, sizeof buffer);
    if (found != 1 || value != buffer) abort();
    // A value of "=" alone reads back, but the next write takes its line for one without value.
    if (value.find_first_not_of('=') == std::string::npos) return 0;
    const std::string written = read_bytes(profile_path);
    if (profile_write_value(section, key, value.c_str()) != 1 || reran ||
        read_bytes(profile_path) != written)
        abort();
    return 0;
}
