// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Bounded string helpers used instead of unbounded ones.
#pragma once

#include <cstdarg>
#include <cstddef>

void scr_copy_string(char *dest, const char *src, size_t size);
void scr_append_string(char *dest, const char *src, size_t size);
int scr_vformat(char *buffer, size_t size, const char *format, va_list args)
    __attribute__((format(printf, 3, 0)));
int scr_format(char *buffer, size_t size, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
