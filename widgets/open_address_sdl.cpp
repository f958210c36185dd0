// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "SDL.h"
#include "widgets/window.h"

void ui_open_address(const char16_t *address) {
    // An empty address names nothing to open.
    if (!address || !address[0]) return;
    size_t length = 0;
    while (address[length])
        ++length;
    const char *utf16 = SDL_BYTEORDER == SDL_LIL_ENDIAN ? "UTF-16LE" : "UTF-16BE";
    // The terminator is converted too, so the result is a terminated string.
    char *utf8 = SDL_iconv_string("UTF-8", utf16, reinterpret_cast<const char *>(address),
                                  (length + 1) * sizeof *address);
    if (!utf8) return;
    // SDL starts the desktop's opener directly, with the address as one argument.
    SDL_OpenURL(utf8);
    SDL_free(utf8);
}
