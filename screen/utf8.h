// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// UTF-8 and code page 437.
#pragma once

#include <cstdint>

// Writes v as UTF-8 (no terminator); returns the position after it. Nothing for v >= 0x200000.
char *scr_utf8_encode(char *out, unsigned int v);
// One code point at *pos, advancing past it; 0 and no move on an invalid sequence.
int scr_utf8_decode(const char **pos);
int scr_utf8_length(const char *s);
const char *scr_utf8_skip(const char *s, unsigned int n);
// The code page 437 index showing that code point, or -1.
int scr_unicode_to_cp437(int code_point);
// The code point that code page 437 index shows.
int scr_cp437_to_unicode(int index);
int scr_utf8_printable(const char *s);
