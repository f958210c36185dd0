// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "screen/utf8.h"

namespace {

bool is_continuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// True when the count bytes after p are continuations; stops at the first that is not, so a
// sequence cut short by the terminating zero reads nothing beyond it.
bool continuations_follow(const unsigned char *p, int count) {
    for (int i = 1; i <= count; ++i)
        if (!is_continuation(p[i])) return false;
    return true;
}

// An over-long form of NUL decodes to 0, which every caller reads as "invalid, not moved".
int advance(const char **pos, int length, int code_point) {
    if (code_point != 0) *pos += length;
    return code_point;
}

} // namespace

char *scr_utf8_encode(char *out, unsigned int v) {
    auto put = [&out](unsigned int byte) { *out++ = static_cast<char>(byte); };
    if (v < 0x80) {
        put(v);
    } else if (v < 0x800) {
        put(0xC0 | (v >> 6));
        put(0x80 | (v & 0x3F));
    } else if (v < 0x10000) {
        put(0xE0 | (v >> 12));
        put(0x80 | ((v >> 6) & 0x3F));
        put(0x80 | (v & 0x3F));
    } else if (v < 0x200000) {
        put(0xF0 | (v >> 18));
        put(0x80 | ((v >> 12) & 0x3F));
        put(0x80 | ((v >> 6) & 0x3F));
        put(0x80 | (v & 0x3F));
    }
    return out;
}

int scr_utf8_decode(const char **pos) {
    const auto *p = reinterpret_cast<const unsigned char *>(*pos);
    int b0 = p[0];
    if (b0 < 0x80) {
        *pos += 1;
        return b0;
    }
    if ((b0 & 0xE0) == 0xC0 && continuations_follow(p, 1))
        return advance(pos, 2, (b0 & 0x1F) << 6 | (p[1] & 0x3F));
    if ((b0 & 0xF0) == 0xE0 && continuations_follow(p, 2))
        return advance(pos, 3, (b0 & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F));
    if ((b0 & 0xF8) == 0xF0 && continuations_follow(p, 3))
        return advance(
            pos, 4, (b0 & 0x07) << 18 | (p[1] & 0x3F) << 12 | (p[2] & 0x3F) << 6 | (p[3] & 0x3F));
    return 0;
}

int scr_utf8_length(const char *s) {
    int count = 0;
    while (*s && scr_utf8_decode(&s) != 0)
        ++count;
    return count;
}

const char *scr_utf8_skip(const char *s, unsigned int n) {
    for (; n > 0; --n) {
        const char *before = s;
        if (scr_utf8_decode(&s) == 0) return before;
    }
    return s;
}

// An invalid sequence cannot be shown either, so it answers 0; the decoder does not move over
// it, and stopping there is what ends the scan.
int scr_utf8_printable(const char *s) {
    while (*s) {
        int code_point = scr_utf8_decode(&s);
        if (code_point == 0 || scr_unicode_to_cp437(code_point) < 0) return 0;
    }
    return 1;
}
