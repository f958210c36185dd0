// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Updates convert and upload only the rows that changed since the last frame; whatever the
// order of changes, the window must show exactly what a conversion of the whole buffer shows.
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SDL.h"
#include "screen/present.h"
#include "screen/render.h"
#include "screen/surface.h"
#include "tests/support/screen_fixture.h"

namespace {

constexpr int blink_x = 40, blink_y = 12;

struct RowsCase {
    const char *font;
    int fullscreen;
    unsigned seed;
};

std::ostream &operator<<(std::ostream &os, const RowsCase &c) {
    return os << c.font << (c.fullscreen ? " fullscreen" : " windowed") << " seed " << c.seed;
}

bool glyph_bit(const Font *font, int glyph, int pixel) {
    const int bytes = font->cell_width * font->cell_height / 8;
    return (font->glyphs[glyph * bytes + pixel / 8] >> (pixel % 8)) & 1;
}

// The output as ARGB8888, read back from the renderer.
std::vector<Uint32> presented_output(int w, int h) {
    std::vector<Uint32> pixels(static_cast<size_t>(w) * h);
    EXPECT_EQ(SDL_RenderReadPixels(scr_get_renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                   pixels.data(), w * 4),
              0);
    return pixels;
}

Uint32 rgb(const SDL_Color &c) {
    return static_cast<Uint32>(c.r) << 16 | static_cast<Uint32>(c.g) << 8 | c.b;
}

// The output as a conversion of every cell would give it: the picture unscaled and centred on
// black (cut at the edges where the output is smaller), each pixel the palette colour of its
// cell's foreground or background.
std::vector<Uint32> converted_output(int w, int h, bool blink_shows_glyph) {
    const Font *font = scr_current_font();
    const int cw = font->cell_width, ch = font->cell_height;
    const int pw = cw * SCR_COLUMNS, ph = ch * SCR_ROWS;
    const int left = (w - pw) / 2, top = (h - ph) / 2;
    const SDL_Color *colors = scr_get_surface()->format->palette->colors;
    std::vector<Uint32> pixels(static_cast<size_t>(w) * h, 0);
    for (int y = SDL_max(top, 0); y < SDL_min(top + ph, h); ++y)
        for (int x = SDL_max(left, 0); x < SDL_min(left + pw, w); ++x) {
            const int px = x - left, py = y - top;
            const ScreenCell c = scr_get_buffer()[py / ch * SCR_COLUMNS + px / cw];
            int fg = c.attribute & 15, bg = c.attribute >> 4;
            if (bg & 8) {
                bg &= 7;
                if (!blink_shows_glyph) fg = bg;
            }
            const bool set = glyph_bit(font, c.glyph, py % ch * cw + px % cw);
            pixels[static_cast<size_t>(y) * w + x] = rgb(colors[set ? fg : bg]);
        }
    return pixels;
}

// The first pixel that differs, as "x,y shown RGB, converted RGB", or empty.
std::string first_difference(const std::vector<Uint32> &shown, const std::vector<Uint32> &converted,
                             int w) {
    for (size_t i = 0; i < shown.size(); ++i)
        if ((shown[i] & 0xFFFFFF) != converted[i]) {
            std::ostringstream os;
            os << i % w << "," << i / w << " shown " << std::hex << (shown[i] & 0xFFFFFF)
               << ", converted " << converted[i];
            return os.str();
        }
    return "";
}

void put(int x, int y, int glyph, int attribute) {
    scr_get_buffer()[y * SCR_COLUMNS + x] = {static_cast<uint8_t>(glyph),
                                             static_cast<uint8_t>(attribute)};
}

void wait_for_next_blink_phase() {
    const bool now = scr_blink_shows_glyph_now();
    while (scr_blink_shows_glyph_now() == now)
        SDL_Delay(5);
}

// One random change of the screen between two updates, described for a failure message.
std::string change_screen(std::mt19937 &random) {
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Mostly plain cells: a blinking one now and then, as an entry field's cursor.
    const auto attribute = [&] { return pick(8) == 0 ? pick(256) : pick(128); };
    std::ostringstream what;
    switch (pick(8)) {
    case 0: {
        const int cells = 1 + pick(12);
        for (int i = 0; i < cells; ++i)
            put(pick(SCR_COLUMNS), pick(SCR_ROWS), pick(256), attribute());
        what << cells << " cells";
        break;
    }
    case 1: {
        const int row = pick(SCR_ROWS), glyph = pick(256), attr = attribute();
        for (int x = 0; x < SCR_COLUMNS; ++x)
            put(x, row, glyph, attr);
        what << "row " << row;
        break;
    }
    case 2: {
        const int index = pick(16);
        scr_set_palette_entry(index, pick(256), pick(256), pick(256));
        what << "palette entry " << index;
        break;
    }
    case 3: {
        // Cells drawn by an update of a rectangle, then more cells left for the whole update.
        const int x = pick(SCR_COLUMNS + 10) - 5, y = pick(SCR_ROWS + 10) - 5;
        const int w = pick(30), h = pick(10);
        put(pick(SCR_COLUMNS), pick(SCR_ROWS), pick(256), attribute());
        scr_update_rect(x, y, w, h);
        put(pick(SCR_COLUMNS), pick(SCR_ROWS), pick(256), attribute());
        what << "rectangle " << x << "," << y << " " << w << "x" << h;
        break;
    }
    case 4:
        scr_request_repaint();
        what << "repaint";
        break;
    case 5:
        wait_for_next_blink_phase();
        what << "next blink phase";
        break;
    case 6:
        put(blink_x, blink_y, pick(256), 0x80 | pick(128));
        what << "the blinking cell";
        break;
    default:
        what << "nothing";
        break;
    }
    return what.str();
}

// A whole update within one blink phase; the phase it showed.
bool update_in_one_phase() {
    for (;;) {
        const bool phase = scr_blink_shows_glyph_now();
        scr_update_screen();
        if (scr_blink_shows_glyph_now() == phase) return phase;
    }
}

class RenderRows : public ScreenFixture, public testing::WithParamInterface<RowsCase> {};

} // namespace

TEST_P(RenderRows, EveryFrameShowsTheWholeConversionOfTheBuffer) {
    const RowsCase &c = GetParam();
    restart(c.font, c.fullscreen);
    int w = 0, h = 0;
    ASSERT_EQ(SDL_GetRendererOutputSize(scr_get_renderer(), &w, &h), 0);
    // Fullscreen centres the picture on a larger output, or cuts it where the output is smaller.
    if (c.fullscreen) {
        ASSERT_NE(w, scr_get_surface()->w);
    }
    std::mt19937 random(c.seed);
    for (int cell = 0; cell < SCR_CELLS; ++cell)
        put(cell % SCR_COLUMNS, cell / SCR_COLUMNS, static_cast<int>(random() % 256),
            static_cast<int>(random() % 128));
    put(blink_x, blink_y, 'A', 0x9E);
    std::vector<std::string> changes = {"start"};
    bool seen_phase[2] = {false, false};
    for (int step = 0; step < 40; ++step) {
        if (step > 0) changes.push_back(change_screen(random));
        const bool phase = update_in_one_phase();
        seen_phase[phase] = true;
        const std::string difference =
            first_difference(presented_output(w, h), converted_output(w, h, phase), w);
        ASSERT_EQ(difference, "") << "after step " << step << ": " << changes.back();
    }
    EXPECT_TRUE(seen_phase[0] && seen_phase[1]) << "both blink phases were presented";
}

INSTANTIATE_TEST_SUITE_P(Fonts, RenderRows,
                         testing::Values(RowsCase{"small", 0, 1}, RowsCase{"normal", 0, 2},
                                         RowsCase{"large", 0, 3}, RowsCase{"small", 1, 4},
                                         RowsCase{"normal", 1, 5}, RowsCase{"large", 1, 6}));
