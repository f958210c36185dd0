// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <ostream>

#include <gtest/gtest.h>

#include "SDL.h"
#include "screen/draw.h"
#include "screen/render.h"
#include "screen/surface.h"
#include "tests/support/screen_fixture.h"

namespace {

// Draws cells through the screen buffer and checks the result at two levels: the palette indices
// in the 8-bit surface, and the colours the renderer presents. A test puts glyphs and attributes
// into the buffer, calls an update and then reads pixels back, since a change in the buffer shows
// only after an update. Blinking follows the SDL tick count in phases of 250 ms, so tests that
// depend on it first wait for a suitable moment. Other tests check which changes
// scr_screen_changed reports and that a restart clears the buffer.
constexpr Uint32 blink_period = 250;

// A surface pixel is one byte, the palette index. Rows are stepped by the pitch, which may be
// larger than the width.
uint8_t surface_pixel(int px, int py) {
    SDL_Surface *surface = scr_get_surface();
    return static_cast<const uint8_t *>(surface->pixels)[py * surface->pitch + px];
}

// Glyphs are stored one after another, eight pixels to a byte with the lowest bit leftmost. In an
// 8 x 16 font a glyph takes 16 bytes, so pixel 10 of 'A' (65) is bit 2 of byte 65 * 16 + 1 = 1041.
bool glyph_bit(const Font *font, int glyph, int pixel) {
    const int bytes = font->cell_width * font->cell_height / 8;
    return (font->glyphs[glyph * bytes + pixel / 8] >> (pixel % 8)) & 1;
}

// The palette index every pixel of cell (x, y) must have for the glyph in those colours.
void expect_cell_pixels(int x, int y, int glyph, int fg, int bg) {
    // Asked for at each call, because a restart can change the font and with it the cell size.
    const Font *font = scr_current_font();
    const int cw = font->cell_width, ch = font->cell_height;
    int mismatches = 0;
    for (int r = 0; r < ch; ++r)
        for (int k = 0; k < cw; ++k) {
            const int expected = glyph_bit(font, glyph, r * cw + k) ? fg : bg;
            // Wrong pixels are counted and reported once per cell; a check for each pixel would
            // give up to 128 failures for one 8 x 16 cell.
            mismatches += surface_pixel(x * cw + k, y * ch + r) != expected;
        }
    EXPECT_EQ(mismatches, 0) << "cell " << x << "," << y << " glyph " << glyph;
}

// The attribute holds the foreground in its low four bits, the background in bits 4 to 6 and
// blinking in bit 7: 0x9E is colour 14 on 1, blinking. The position is not checked, so it must lie
// on the screen.
void put(int x, int y, int glyph, int attribute) {
    scr_get_buffer()[y * SCR_COLUMNS + x] = {static_cast<uint8_t>(glyph),
                                             static_cast<uint8_t>(attribute)};
}

void fill(int glyph, int attribute) {
    for (int y = 0; y < SCR_ROWS; ++y)
        for (int x = 0; x < SCR_COLUMNS; ++x)
            put(x, y, glyph, attribute);
}

// Updates the screen within one blink phase (shows_glyph: tick / 250 odd); false when the
// phase could not be caught whole.
bool update_in_blink_phase(bool shows_glyph) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Waits for the wanted phase with at least 50 ms of it left, so that the update has time
        // to finish inside it.
        while (((SDL_GetTicks() / blink_period) % 2 == 1) != shows_glyph ||
               SDL_GetTicks() % blink_period > blink_period - 50)
            SDL_Delay(5);
        const Uint32 before = SDL_GetTicks() / blink_period;
        scr_update_screen();
        // If the phase changed during the update, the picture may belong to either one, so the
        // update is tried again.
        if (SDL_GetTicks() / blink_period == before) return true;
    }
    return false;
}

SDL_Color presented_pixel(int px, int py) {
    Uint32 argb = 0;
    // One pixel of four bytes is read, hence the pitch of 4 in the call below.
    SDL_Rect rect = {px, py, 1, 1};
    EXPECT_EQ(SDL_RenderReadPixels(scr_get_renderer(), &rect, SDL_PIXELFORMAT_ARGB8888, &argb, 4),
              0);
    return {static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
            static_cast<Uint8>(argb >> 24)};
}

// Leaves alpha out, so the alpha of the expected colours has no effect.
bool same_rgb(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

using Render = ScreenFixture;

TEST_F(Render, StartsWithGlyphZeroOnBlackAndABlackPicture) {
    ScreenBuffer buffer = scr_get_buffer();
    ASSERT_NE(buffer, nullptr);
    int nonzero = 0;
    for (int i = 0; i < SCR_CELLS; ++i)
        nonzero += buffer[i].glyph != 0 || buffer[i].attribute != 0;
    EXPECT_EQ(nonzero, 0);
    scr_update_screen();
    SDL_Surface *surface = scr_get_surface();
    int lit = 0;
    for (int py = 0; py < surface->h; ++py)
        for (int px = 0; px < surface->w; ++px)
            lit += surface_pixel(px, py) != 0;
    EXPECT_EQ(lit, 0);
    EXPECT_TRUE(same_rgb(presented_pixel(320, 200), {0, 0, 0, 255}));
}

TEST_F(Render, LoadsTheTextColoursIntoTheFirstSixteenPaletteEntries) {
    const SDL_Color expected[16] = {
        {0, 0, 0, 255},     {0, 0, 168, 255},    {0, 168, 0, 255},    {0, 168, 168, 255},
        {168, 0, 0, 255},   {168, 0, 168, 255},  {168, 84, 0, 255},   {168, 168, 168, 255},
        {84, 84, 84, 255},  {84, 84, 254, 255},  {84, 254, 84, 255},  {84, 254, 254, 255},
        {254, 84, 84, 255}, {254, 84, 254, 255}, {254, 254, 84, 255}, {254, 254, 254, 255}};
    const SDL_Color *colors = scr_get_surface()->format->palette->colors;
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(same_rgb(colors[i], expected[i])) << "entry " << i;
        EXPECT_EQ(colors[i].a, 255) << "entry " << i;
    }
}

class RenderFont : public ScreenFixture, public ::testing::WithParamInterface<const char *> {};

TEST_P(RenderFont, PaintsGlyphBitsAsForegroundAndTheRestAsBackground) {
    restart(GetParam());
    // Attribute 0x1E reads as foreground 14 on background 1, and 0x72 as 2 on 7; the checks below
    // name the same pairs.
    put(3, 2, 'A', 0x1E);
    put(4, 2, 0xDB, 0x4F);
    // The last cell of the screen, which shows a wrong step in either direction.
    put(79, 24, 0xB1, 0x72);
    put(0, 0, 0x03, 0x0C);
    scr_update_screen();
    expect_cell_pixels(3, 2, 'A', 14, 1);
    expect_cell_pixels(4, 2, 0xDB, 15, 4);
    expect_cell_pixels(79, 24, 0xB1, 2, 7);
    expect_cell_pixels(0, 0, 0x03, 12, 0);
    // A cell that was not written keeps glyph 0 in black on black.
    expect_cell_pixels(1, 0, 0, 0, 0);
}

INSTANTIATE_TEST_SUITE_P(Fonts, RenderFont, ::testing::Values("small", "normal", "large"));

TEST_F(Render, BlinkingCellShowsItsGlyphOnlyInOddTickPhases) {
    put(5, 5, 'A', 0x9E);
    // The same glyph and colours without the blink bit; it must look the same in both phases.
    put(6, 5, 'A', 0x1E);
    ASSERT_TRUE(update_in_blink_phase(true));
    expect_cell_pixels(5, 5, 'A', 14, 1);
    expect_cell_pixels(6, 5, 'A', 14, 1);
    ASSERT_TRUE(update_in_blink_phase(false));
    // Foreground and background are both given as 1: in an even phase every pixel of the blinking
    // cell has the background colour.
    expect_cell_pixels(5, 5, 'A', 1, 1);
    expect_cell_pixels(6, 5, 'A', 14, 1);
}

TEST_F(Render, ChangedPaletteEntryShowsAtTheNextUpdate) {
    // Colour 1 is used as the foreground of a full block here and as the background of a space in
    // the next cell, so the new colour is seen in both roles.
    put(0, 0, 0xDB, 0x01);
    put(1, 0, ' ', 0x17);
    scr_update_screen();
    EXPECT_TRUE(same_rgb(presented_pixel(0, 0), {0, 0, 168, 255}));
    scr_set_palette_entry(1, 4, 20, 64);
    scr_update_screen();
    const SDL_Color navy = {4, 20, 64, 255};
    EXPECT_TRUE(same_rgb(scr_get_surface()->format->palette->colors[1], navy));
    // The surface still holds index 1; only the colour behind the index has changed.
    EXPECT_EQ(surface_pixel(0, 0), 1);
    EXPECT_TRUE(same_rgb(presented_pixel(0, 0), navy));
    EXPECT_TRUE(same_rgb(presented_pixel(8, 0), navy));
}

TEST_F(Render, PaletteEntryTakesTheLowBytesAndIgnoresIndicesOutsideThePalette) {
    // The low bytes of 0x1FF, 0x100 and -1 are 255, 0 and 255.
    scr_set_palette_entry(2, 0x1FF, 0x100, -1);
    const SDL_Color *colors = scr_get_surface()->format->palette->colors;
    EXPECT_TRUE(same_rgb(colors[2], {255, 0, 255, 255}));
    scr_set_palette_entry(-1, 9, 9, 9);
    scr_set_palette_entry(256, 9, 9, 9);
    // Cut to their low byte, the indices 256 and -1 would be 0 and 255, so these two entries show
    // whether the index was really ignored.
    EXPECT_TRUE(same_rgb(colors[0], {0, 0, 0, 255}));
    EXPECT_TRUE(same_rgb(colors[255], {255, 255, 255, 255}));
}

// The expected cells run from x1,y1 up to but not including x2,y2; equal ends mean that nothing is
// redrawn.
struct RectCase {
    int x, y, w, h;
    int x1, y1, x2, y2; // the cells that must be redrawn
};

std::ostream &operator<<(std::ostream &out, const RectCase &c) {
    return out << "rect " << c.x << "," << c.y << " " << c.w << "x" << c.h;
}

class RenderRect : public ScreenFixture, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RenderRect, RedrawsOnlyTheCellsInsideTheScreen) {
    const RectCase &c = GetParam();
    // Draws the black start picture first. The fill afterwards changes only the buffer, so a
    // redrawn cell shows 7 and the others stay 0.
    scr_update_screen();
    fill(' ', 0x70);
    scr_update_rect(c.x, c.y, c.w, c.h);
    const Font *font = scr_current_font();
    int wrong = 0;
    for (int y = 0; y < SCR_ROWS; ++y)
        for (int x = 0; x < SCR_COLUMNS; ++x) {
            const bool inside = x >= c.x1 && x < c.x2 && y >= c.y1 && y < c.y2;
            wrong += surface_pixel(x * font->cell_width, y * font->cell_height) != (inside ? 7 : 0);
        }
    EXPECT_EQ(wrong, 0);
}

// The rectangle at -5 with width 10 ends at column 5, which leaves columns 0 to 4. The rows with
// 2147483647 would overflow an int if position and size were simply added; they must come out
// empty, like the one with a negative width.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderRect,
    ::testing::Values(RectCase{-5, -5, 10, 10, 0, 0, 5, 5}, RectCase{100, 0, 5, 5, 0, 0, 0, 0},
                      RectCase{10, 3, 2, 1, 10, 3, 12, 4}, RectCase{78, 23, 10, 10, 78, 23, 80, 25},
                      RectCase{5, 5, -3, 4, 0, 0, 0, 0},
                      RectCase{2147483647, 2147483647, 2147483647, 2147483647, 0, 0, 0, 0},
                      RectCase{-2147483647 - 1, 0, 2147483647, 25, 0, 0, 0, 0}));

TEST_F(Render, UpdateOutsideTheScreenStillPresents) {
    fill(' ', 0x70);
    scr_update_screen();
    // The rectangle below redraws no cell, so the new grey can reach the window only if the
    // picture is presented anyway.
    scr_set_palette_entry(7, 10, 20, 30);
    scr_update_rect(100, 0, 5, 5);
    EXPECT_TRUE(same_rgb(presented_pixel(0, 0), {10, 20, 30, 255}));
}

TEST_F(Render, FullscreenPictureKeepsItsSizeCentredOnBlack) {
    restart(nullptr, 1);
    int out_w = 0, out_h = 0;
    ASSERT_EQ(SDL_GetRendererOutputSize(scr_get_renderer(), &out_w, &out_h), 0);
    // The display must be larger than the picture, or there would be no border to read on each
    // side.
    ASSERT_GT(out_w, 640);
    ASSERT_GT(out_h, 400);
    fill(' ', 0x70);
    scr_update_screen();
    const int left = (out_w - 640) / 2, top = (out_h - 400) / 2;
    const SDL_Color grey = {168, 168, 168, 255}, black = {0, 0, 0, 255};
    EXPECT_TRUE(same_rgb(presented_pixel(left, top), grey));
    EXPECT_TRUE(same_rgb(presented_pixel(left + 639, top + 399), grey));
    EXPECT_TRUE(same_rgb(presented_pixel(left - 1, top), black));
    EXPECT_TRUE(same_rgb(presented_pixel(left, top - 1), black));
    // The picture covers left to left + 639, so left + 640 is the first border pixel.
    EXPECT_TRUE(same_rgb(presented_pixel(left + 640, top + 399), black));
    EXPECT_TRUE(same_rgb(presented_pixel(left + 639, top + 400), black));
}

// The change is a plain function pointer, so the lambdas in the table cannot capture anything.
struct ChangeCase {
    const char *what;
    void (*change)();
    int changed;
};

std::ostream &operator<<(std::ostream &out, const ChangeCase &c) {
    return out << c.what;
}

class RenderChanged : public ScreenFixture, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(RenderChanged, ComparesWithWhatTheLastWholeUpdateShowed) {
    fill(' ', 0x17);
    put(3, 3, 'A', 0x1E);
    scr_goto(5, 5);
    scr_update_screen();
    // Without this the changed state could stem from the setup and not from the case.
    ASSERT_EQ(scr_screen_changed(), 0);

    GetParam().change();

    EXPECT_EQ(scr_screen_changed(), GetParam().changed);
    // A whole update must settle every kind of change, the repaint request included.
    scr_update_screen();
    EXPECT_EQ(scr_screen_changed(), 0);
}

// Updating part of the screen counts as a change even when no cell differs. The rectangle from
// -5,-5 with 90 x 30 reaches column 85 and row 25, covers the 80 x 25 cells and so counts as a
// whole update.
INSTANTIATE_TEST_SUITE_P(
    Changes, RenderChanged,
    ::testing::Values(
        ChangeCase{"nothing", [] {}, 0}, ChangeCase{"a glyph", [] { put(3, 3, 'B', 0x1E); }, 1},
        ChangeCase{"an attribute", [] { put(79, 24, ' ', 0x18); }, 1},
        ChangeCase{"a cell changed and changed back",
                   [] {
                       // The comparison goes by content, so a cell that is back at its old value
                       // is no change.
                       put(3, 3, 'B', 0x1E);
                       put(3, 3, 'A', 0x1E);
                   },
                   0},
        ChangeCase{"the cursor", [] { scr_goto(6, 5); }, 1},
        ChangeCase{"a palette entry", [] { scr_set_palette_entry(1, 4, 20, 64); }, 1},
        ChangeCase{"a palette entry beyond the text colours",
                   [] { scr_set_palette_entry(200, 1, 2, 3); }, 1},
        ChangeCase{"the same colour again", [] { scr_set_palette_entry(1, 0, 0, 168); }, 0},
        ChangeCase{"a repaint request", [] { scr_request_repaint(); }, 1},
        ChangeCase{"an update of part of the screen", [] { scr_update_rect(0, 0, 40, 25); }, 1},
        ChangeCase{"an update of more than the screen", [] { scr_update_rect(-5, -5, 90, 30); },
                   0}));

TEST_F(Render, ChangedBeforeTheFirstUpdateAndEveryUpdatePresents) {
    // Nothing has been shown yet, so the screen counts as changed although the buffer is still all
    // zero.
    EXPECT_EQ(scr_screen_changed(), 1);
    const unsigned long before = scr_presented_frames();
    scr_update_screen();
    scr_update_screen();
    // An update that lies off the screen presents a frame too, which makes three.
    scr_update_rect(100, 0, 5, 5);
    EXPECT_EQ(scr_presented_frames() - before, 3u);
}

// Waits until the blink phase has just changed, so the next steps all fall within one phase.
void wait_for_phase_start() {
    // At most 20 ms of the phase have passed on return, which leaves about 230 ms for the steps
    // that follow.
    while (SDL_GetTicks() % blink_period > 20)
        SDL_Delay(2);
}

TEST_F(Render, BlinkPhaseCountsOnlyWhileACellBlinks) {
    fill(' ', 0x17);
    wait_for_phase_start();
    scr_update_screen();
    // A delay of a full period is sure to cross into another phase; with no blinking cell this
    // must not count as a change.
    SDL_Delay(blink_period);
    EXPECT_EQ(scr_screen_changed(), 0) << "nothing blinks";

    put(3, 3, '_', 0x9E);
    wait_for_phase_start();
    scr_update_screen();
    EXPECT_EQ(scr_screen_changed(), 0);
    SDL_Delay(blink_period);
    EXPECT_EQ(scr_screen_changed(), 1) << "the cursor blinks";
}

TEST_F(Render, AnyBlinkingLooksAtEveryCell) {
    EXPECT_EQ(scr_any_blinking(), 0);
    // The last cell, so a search that stops early would miss it.
    put(79, 24, ' ', 0x80);
    EXPECT_EQ(scr_any_blinking(), 1);
    // 0x7F sets every attribute bit except the blink bit.
    put(79, 24, ' ', 0x7F);
    EXPECT_EQ(scr_any_blinking(), 0);
}

TEST_F(Render, RestartGivesAFreshZeroedBuffer) {
    fill('X', 0x1F);
    scr_shutdown();
    // Buffer and surface are gone after the shutdown, so pointers to them must be fetched again
    // after scr_init.
    EXPECT_EQ(scr_get_buffer(), nullptr);
    EXPECT_EQ(scr_get_surface(), nullptr);
    ASSERT_EQ(scr_init(), 1);
    EXPECT_EQ(scr_get_buffer()[0].glyph, 0);
    EXPECT_EQ(scr_get_buffer()[SCR_CELLS - 1].attribute, 0);
}

} // namespace
