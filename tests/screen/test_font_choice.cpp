// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "SDL.h"
#include "screen/render.h"
#include "screen/surface.h"
#include "tests/support/screen_fixture.h"

namespace {

// Checks how a font is picked and how the pick shapes the window and its surface. The first choice
// follows the environment variable, then the display mode, then a DPI query; a second step
// replaces the "normal-highdpi" marker by a font with glyphs once the output size is known. Both
// steps are first tested alone with tables of cases, then together by starting the screen. The
// fake DPI queries count their calls in this shared variable, so a case has to clear it before it
// chooses.
int dpi_asked = 0;
// The comma expression counts the call and then returns the answer, so a test can tell whether the
// chooser asked at all.
int answer_high_dpi() {
    return ++dpi_asked, 1;
}
int answer_low_dpi() {
    return ++dpi_asked, 0;
}

// One call of the chooser: with mode_ok 0 the display mode could not be read. asks_dpi says
// whether the choice should get as far as the DPI query.
struct ChoiceCase {
    const char *env; // TEXTSCREEN_FONT, or none
    int mode_ok;
    int mode_w, mode_h;
    bool high_dpi;
    const char *expected;
    bool asks_dpi;
};

std::ostream &operator<<(std::ostream &out, const ChoiceCase &c) {
    return out << "TEXTSCREEN_FONT=" << (c.env ? c.env : "(unset)") << " mode "
               << (c.mode_ok ? "" : "failed ") << c.mode_w << "x" << c.mode_h
               << (c.high_dpi ? " high-DPI" : "");
}

class FontChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(FontChoice, FollowsVariableThenDisplayModeThenDpi) {
    const ChoiceCase &c = GetParam();
    dpi_asked = 0;
    const Font *font = scr_choose_font_for(c.env, c.mode_ok, c.mode_w, c.mode_h,
                                           c.high_dpi ? answer_high_dpi : answer_low_dpi);
    ASSERT_NE(font, nullptr);
    EXPECT_STREQ(font->name, c.expected);
    // The count is reduced to yes or no; how often the query ran does not matter.
    EXPECT_EQ(dpi_asked != 0, c.asks_dpi);
}

// A known name wins at once, even on a 320 x 200 mode. An unknown one, including "Large" with a
// capital, is ignored and the mode decides. A mode that could not be read gives the marker without
// a DPI query. 600 x 480 and 800 x 400 each fall short in one direction and give "small", while
// 640 x 480 is enough for the query to decide between "large" and the marker.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontChoice,
    ::testing::Values(ChoiceCase{"small", 1, 1920, 1080, true, "small", false},
                      ChoiceCase{"normal", 1, 320, 200, true, "normal", false},
                      ChoiceCase{"large", 1, 320, 200, false, "large", false},
                      ChoiceCase{"normal-highdpi", 0, 0, 0, true, "normal-highdpi", false},
                      ChoiceCase{"Large", 1, 1920, 1080, false, "normal-highdpi", true},
                      ChoiceCase{"", 1, 1920, 1080, true, "large", true},
                      ChoiceCase{"huge", 1, 600, 480, false, "small", false},
                      ChoiceCase{nullptr, 0, 0, 0, true, "normal-highdpi", false},
                      ChoiceCase{nullptr, 1, 600, 480, true, "small", false},
                      ChoiceCase{nullptr, 1, 800, 400, true, "small", false},
                      ChoiceCase{nullptr, 1, 640, 480, false, "normal-highdpi", true},
                      ChoiceCase{nullptr, 1, 640, 480, true, "large", true}));

// One call of the second step, made when a window exists. allows_high_dpi tells whether the window
// was opened for high DPI, and output_ok 0 means that its output size could not be read.
struct OutputCase {
    const Font *chosen;
    int allows_high_dpi;
    int output_ok;
    int output_w, output_h;
    const char *expected;
};

std::ostream &operator<<(std::ostream &out, const OutputCase &c) {
    return out << c.chosen->name << (c.allows_high_dpi ? " high-DPI window" : " window")
               << " output " << (c.output_ok ? "" : "failed ") << c.output_w << "x" << c.output_h;
}

class FontAfterOutput : public ::testing::TestWithParam<OutputCase> {};

TEST_P(FontAfterOutput, MovesToLargeOnlyWhenTheOutputHoldsIt) {
    const OutputCase &c = GetParam();
    const Font *font =
        scr_font_after_output(c.chosen, c.allows_high_dpi, c.output_ok, c.output_w, c.output_h);
    EXPECT_STREQ(font->name, c.expected);
}

// 1280 x 800 is the size of the large font's screen, and one pixel less either way gives "normal".
// The row with -1 x -1 still expects "large", so a signed comparison with 1280 and 800 would break
// it. A failed size query or a window without high DPI also ends in "normal". Fonts other than the
// marker come back unchanged, whatever the output size.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontAfterOutput,
    ::testing::Values(OutputCase{&scr_font_normal_highdpi, 1, 1, 1280, 800, "large"},
                      OutputCase{&scr_font_normal_highdpi, 1, 1, 1920, 1080, "large"},
                      OutputCase{&scr_font_normal_highdpi, 1, 1, 1279, 800, "normal"},
                      OutputCase{&scr_font_normal_highdpi, 1, 1, 1280, 799, "normal"},
                      OutputCase{&scr_font_normal_highdpi, 1, 1, -1, -1, "large"},
                      OutputCase{&scr_font_normal_highdpi, 1, 0, 2560, 1600, "normal"},
                      OutputCase{&scr_font_normal_highdpi, 0, 1, 2560, 1600, "normal"},
                      OutputCase{&scr_font_normal, 0, 1, 2560, 1600, "normal"},
                      OutputCase{&scr_font_small, 0, 1, 2560, 1600, "small"},
                      OutputCase{&scr_font_large, 0, 1, 640, 400, "large"}));

// Addresses are compared, not names, so the lookup has to return the shared font objects and not
// copies. Case and trailing spaces count, and a null name is answered with null.
TEST(FindFont, MatchesNamesExactlyInTableOrder) {
    EXPECT_EQ(scr_find_font("small"), &scr_font_small);
    EXPECT_EQ(scr_find_font("normal"), &scr_font_normal);
    EXPECT_EQ(scr_find_font("large"), &scr_font_large);
    EXPECT_EQ(scr_find_font("normal-highdpi"), &scr_font_normal_highdpi);
    EXPECT_EQ(scr_find_font("NORMAL"), nullptr);
    EXPECT_EQ(scr_find_font("normal "), nullptr);
    EXPECT_EQ(scr_find_font(""), nullptr);
    EXPECT_EQ(scr_find_font(nullptr), nullptr);
}

// The marker cannot be drawn with, which is why it has to be replaced before the screen is in use.
TEST(Fonts, OnlyTheChoiceMarkerLacksGlyphs) {
    EXPECT_NE(scr_font_small.glyphs, nullptr);
    EXPECT_NE(scr_font_normal.glyphs, nullptr);
    EXPECT_NE(scr_font_large.glyphs, nullptr);
    EXPECT_EQ(scr_font_normal_highdpi.glyphs, nullptr);
}

// The expected outcome of one start: the nominal size is that of the window, the surface size that
// of the pixels drawn into.
struct StartCase {
    const char *env;
    int fullscreen;
    const char *font;
    int nominal_w, nominal_h, surface_w, surface_h;
    bool high_dpi_window;
};

std::ostream &operator<<(std::ostream &out, const StartCase &c) {
    return out << "TEXTSCREEN_FONT=" << (c.env ? c.env : "(unset)")
               << (c.fullscreen ? " fullscreen" : "");
}

class ScreenStart : public ScreenFixture, public ::testing::WithParamInterface<StartCase> {};

// The dummy driver has a 1024 x 768 desktop and no DPI query, so the automatic choice is
// "normal-highdpi", which cannot move to "large" there.
TEST_P(ScreenStart, SizesWindowAndSurfaceByTheChosenFont) {
    const StartCase &c = GetParam();
    restart(c.env, c.fullscreen);
    EXPECT_STREQ(scr_current_font()->name, c.font);
    int w = 0, h = 0;
    scr_nominal_size(&w, &h);
    EXPECT_EQ(w, c.nominal_w);
    EXPECT_EQ(h, c.nominal_h);
    EXPECT_EQ(scr_get_surface()->w, c.surface_w);
    EXPECT_EQ(scr_get_surface()->h, c.surface_h);
    EXPECT_EQ(scr_get_surface()->format->BitsPerPixel, 8);
    // A fullscreen window can take the size of the desktop, so the window size is compared for the
    // windowed cases only.
    if (!c.fullscreen) {
        SDL_GetWindowSize(scr_get_window(), &w, &h);
        EXPECT_EQ(w, c.nominal_w);
        EXPECT_EQ(h, c.nominal_h);
    }
    const bool high_dpi_window =
        (SDL_GetWindowFlags(scr_get_window()) & SDL_WINDOW_ALLOW_HIGHDPI) != 0;
    EXPECT_EQ(high_dpi_window, c.high_dpi_window);
}

// The screen has 80 x 25 cells, so these sizes mean cells of 16 x 32, 4 x 8 and 8 x 16 pixels. The
// high-DPI flag is expected where the first choice was the marker, even though the font ends up as
// "normal". A font named outright opens a window without the flag.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenStart,
    ::testing::Values(StartCase{"large", 0, "large", 1280, 800, 1280, 800, false},
                      StartCase{"small", 0, "small", 320, 200, 320, 200, false},
                      StartCase{"normal", 0, "normal", 640, 400, 640, 400, false},
                      StartCase{"normal-highdpi", 0, "normal", 640, 400, 640, 400, true},
                      StartCase{"Large", 0, "normal", 640, 400, 640, 400, true},
                      StartCase{nullptr, 0, "normal", 640, 400, 640, 400, true},
                      StartCase{nullptr, 1, "normal", 640, 400, 640, 400, true},
                      StartCase{"large", 1, "large", 1280, 800, 1280, 800, false}));

// No fixture is used because the start itself has to fail. Afterwards neither a buffer nor a
// window may be left behind.
TEST(ScreenStartFailure, ReportsAVideoSubsystemThatDoesNotStart) {
    ScopedEnv driver("SDL_VIDEODRIVER", "no-such-driver");
    EXPECT_EQ(scr_init(), 0);
    EXPECT_EQ(scr_get_buffer(), nullptr);
    EXPECT_EQ(scr_get_window(), nullptr);
}

struct DriverCase {
    const char *named; // SDL_VIDEODRIVER, or none
    int expected;
};

std::ostream &operator<<(std::ostream &out, const DriverCase &c) {
    return out << "SDL_VIDEODRIVER=" << (c.named ? c.named : "(unset)");
}

class ScreenStartWithoutDisplay : public ::testing::TestWithParam<DriverCase> {};

// With no display SDL falls back to its offscreen driver by itself: an invisible window that
// nobody could close. Only a driver named on purpose, as the tests name dummy, may be one.
TEST_P(ScreenStartWithoutDisplay, FailsUnlessTheDriverWithoutADisplayIsNamed) {
#ifdef _WIN32
    // GTEST_SKIP returns from the test, so nothing below it runs on Windows.
    GTEST_SKIP() << "Windows always has its own video driver";
#endif
    // SDL's X11 and Wayland drivers look for their display through these two variables.
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    ScopedEnv driver("SDL_VIDEODRIVER", GetParam().named);
    EXPECT_EQ(scr_init(), GetParam().expected);
    EXPECT_EQ(scr_get_window() != nullptr, GetParam().expected == 1);
    // This is called after a failed start as well, so scr_shutdown has to cope with a screen that
    // was not set up.
    scr_shutdown();
}

INSTANTIATE_TEST_SUITE_P(Drivers, ScreenStartWithoutDisplay,
                         ::testing::Values(DriverCase{nullptr, 0}, DriverCase{"", 0},
                                           DriverCase{"dummy", 1}));

} // namespace
