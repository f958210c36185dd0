// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "screen/strings.h"

#include <cstdio>
#include <cstring>

void scr_copy_string(char *dest, const char *src, size_t size) {
    if (size == 0) return;
    size_t length = strnlen(src, size - 1);
    std::memcpy(dest, src, length);
    std::memset(dest + length, 0, size - length);
}

void scr_append_string(char *dest, const char *src, size_t size) {
    size_t used = strnlen(dest, size);
    scr_copy_string(dest + used, src, size - used);
}

int scr_vformat(char *buffer, size_t size, const char *format, va_list args) {
    if (size == 0) return 0;
    int result = std::vsnprintf(buffer, size, format, args);
    if (result >= 0 && static_cast<size_t>(result) < size) return result;
    // After an output error the buffer's contents are unspecified; leave it empty rather than
    // report a length that may not be there.
    if (result < 0) {
        buffer[0] = '\0';
        return 0;
    }
    buffer[size - 1] = '\0';
    return static_cast<int>(size - 1);
}

int scr_format(char *buffer, size_t size, const char *format, ...) {
    va_list args;
    va_start(args, format);
    int result = scr_vformat(buffer, size, format, args);
    va_end(args);
    return result;
}
