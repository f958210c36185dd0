// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "screen/icon.h"

#include <array>
#include <string>

#include "screen/fonts/fonts.h"

namespace {

constexpr uint32_t navy = 0xFF041440, white = 0xFFFFFFFF, yellow = 0xFFFFFF55;

// Code page 437: the double-line frame around two lines of text.
const std::array<std::string, SCR_ICON_ROWS> cells = {
    "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xBB",
    "\xBAKyvane\xBA",
    "\xBASetup \xBA",
    "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xBC",
};

struct Glyphs {
    const uint8_t *bits;
    int width, height;
};

// Draws one glyph of the font with its top left corner at (left, top) of a picture `width`
// pixels wide.
void put_glyph(std::vector<uint32_t> &pixels, int width, const Glyphs &font, uint8_t glyph,
               int left, int top, uint32_t fg) {
    const uint8_t *bits = font.bits + glyph * (font.width * font.height / 8);
    for (int n = 0; n < font.width * font.height; ++n) {
        const int x = left + n % font.width, y = top + n / font.width;
        pixels[y * width + x] = bits[n / 8] >> (n % 8) & 1 ? fg : navy;
    }
}

std::vector<uint32_t> draw(const Glyphs &font) {
    const int width = SCR_ICON_COLUMNS * font.width, height = SCR_ICON_ROWS * font.height;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int row = 0; row < SCR_ICON_ROWS; ++row)
        for (int column = 0; column < SCR_ICON_COLUMNS; ++column) {
            const bool first_line = row == 1 && column > 0 && column < SCR_ICON_COLUMNS - 1;
            put_glyph(pixels, width, font, static_cast<uint8_t>(cells[row][column]),
                      column * font.width, row * font.height, first_line ? yellow : white);
        }
    return pixels;
}

// 16 pixels hold no words: averaged down, the text and the frame blur into grey. Drawn for
// that size instead: the double frame, one pixel per line, around the initials K and S of the
// 4 x 8 font, in the colours of the two lines of text.
std::vector<uint32_t> draw_16(const Glyphs &small) {
    constexpr int size = 16;
    std::vector<uint32_t> pixels(size * size, navy);
    auto frame = [&](int at) {
        for (int i = at; i < size - at; ++i)
            pixels[at * size + i] = pixels[(size - 1 - at) * size + i] = pixels[i * size + at] =
                pixels[i * size + size - 1 - at] = white;
    };
    frame(0);
    frame(2);
    put_glyph(pixels, size, small, 'K', 4, 5, yellow);
    put_glyph(pixels, size, small, 'S', 8, 5, white);
    return pixels;
}

// Each target pixel takes the mean of the source area it covers, partly covered source
// pixels by their share, so that thin lines fade instead of vanishing.
std::vector<uint32_t> resample(const std::vector<uint32_t> &from, int from_size, int size) {
    std::vector<uint32_t> out(static_cast<size_t>(size) * size);
    const double scale = static_cast<double>(from_size) / size;
    auto coverage = [&](int target, int source) {
        const double lo = target * scale, hi = lo + scale;
        const double a = source > lo ? source : lo, b = source + 1 < hi ? source + 1 : hi;
        return b > a ? b - a : 0.0;
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double sum[3] = {0, 0, 0}, total = 0;
            for (int sy = static_cast<int>(y * scale); sy < from_size && sy < (y + 1) * scale; ++sy)
                for (int sx = static_cast<int>(x * scale); sx < from_size && sx < (x + 1) * scale;
                     ++sx) {
                    const double w = coverage(y, sy) * coverage(x, sx);
                    const uint32_t p = from[sy * from_size + sx];
                    for (int c = 0; c < 3; ++c)
                        sum[c] += w * (p >> (16 - 8 * c) & 0xFF);
                    total += w;
                }
            uint32_t pixel = 0xFF000000;
            for (int c = 0; c < 3; ++c)
                pixel |= static_cast<uint32_t>(sum[c] / total + 0.5) << (16 - 8 * c);
            out[y * size + x] = pixel;
        }
    return out;
}

} // namespace

std::vector<uint32_t> scr_icon_picture(int size) {
    if (size <= 0) return {};
    const Glyphs drawn[] = {{scr_font_small_glyphs, 4, 8},
                            {scr_font_normal_glyphs, 8, 16},
                            {scr_font_large_glyphs, 16, 32}};
    if (size == 16) return draw_16(drawn[0]);
    for (const Glyphs &font : drawn) {
        const int native = SCR_ICON_COLUMNS * font.width;
        if (size <= native) {
            std::vector<uint32_t> picture = draw(font);
            return size == native ? picture : resample(picture, native, size);
        }
    }
    return resample(draw(drawn[2]), SCR_ICON_COLUMNS * drawn[2].width, size);
}
