// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Reads or writes one value of an INI file exactly as the setup utility does, for tests and for
// anyone who edits SETUP.INI by hand.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "profile/profile.h"

namespace {

constexpr unsigned long max_size = 65536;

bool rerun_requested = false;

void note_rerun() {
    rerun_requested = true;
}

int usage() {
    std::fputs("usage: profile-cli read FILE SECTION KEY DEFAULT SIZE\n"
               "       profile-cli write FILE SECTION KEY VALUE\n",
               stderr);
    return 2;
}

// A buffer size from 1 to max_size, or 0 when the text is not one.
unsigned long parse_size(const char *text) {
    if (*text < '0' || *text > '9') return 0;
    char *end = nullptr;
    errno = 0;
    const unsigned long size = std::strtoul(text, &end, 10);
    return *end == '\0' && errno == 0 && size <= max_size ? size : 0;
}

int read_command(char **argv) {
    const unsigned long size = parse_size(argv[6]);
    if (size == 0) return usage();
    std::string buffer(size, '\0');
    const int result = profile_read_value(argv[3], argv[4], argv[5], buffer.data(), size);
    std::printf("%d %s\n", result, buffer.c_str());
    return 0;
}

int write_command(char **argv) {
    profile_set_rerun(note_rerun);
    const int result = profile_write_value(argv[3], argv[4], argv[5]);
    std::printf("%d%s\n", result, rerun_requested ? " rerun" : "");
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    const bool read = argc == 7 && std::strcmp(argv[1], "read") == 0;
    const bool write = argc == 6 && std::strcmp(argv[1], "write") == 0;
    if (!read && !write) return usage();
    if (!profile_set_path(argv[2])) {
        std::fputs("profile-cli: the file name is too long\n", stderr);
        return usage();
    }
    return read ? read_command(argv) : write_command(argv);
}
