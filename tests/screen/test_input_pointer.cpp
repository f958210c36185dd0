// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <ostream>

#include <gtest/gtest.h>

#include "SDL.h"
#include "screen/controller.h"
#include "screen/input.h"
#include "screen/render.h"
#include "screen/surface.h"
#include "tests/support/event_script.h"
#include "tests/support/screen_fixture.h"

namespace {

// Checks how pointer positions become text cells, when pointer movement gives a key, and how long
// scr_sleep waits. The cell tests move the pointer and read the cell back, in a window larger than
// the picture, in fullscreen and with the large font. The movement tests depend on the order of
// queued events, because the pointer is read when an event is taken. The wait tests compare SDL
// ticks before and after the call, with pending events and blinking cells as reasons to return
// early.
struct CellCase {
    int px, py;
    int x, y;
};

std::ostream &operator<<(std::ostream &out, const CellCase &c) {
    return out << "pointer " << c.px << "," << c.py;
}

// The 640 x 400 picture in an 800 x 600 window stands at 80, 100.
class MouseCell : public ScreenFixture, public ::testing::WithParamInterface<CellCase> {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The window exists only after the base SetUp, so it is resized afterwards.
        SDL_SetWindowSize(scr_get_window(), 800, 600);
    }
};

TEST_P(MouseCell, MapsThePointerThroughTheCentredPicture) {
    const CellCase &c = GetParam();
    events::mouse_move(c.px, c.py);
    // No cell has the number -1, so outputs that were left unwritten fail the test.
    int x = -1, y = -1;
    scr_get_mouse_cell(&x, &y);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
}

// Cells are 8 x 16 pixels here: 400,300 is 320,200 inside the picture, which gives column 40 and
// row 12 (12.5 rounded down). Outside the picture the nearest cell counts: 720 is 640 inside,
// column 80, and is held to 79.
INSTANTIATE_TEST_SUITE_P(Cases, MouseCell,
                         ::testing::Values(CellCase{70, 100, 0, 0}, CellCase{720, 499, 79, 24},
                                           CellCase{80, 100, 0, 0}, CellCase{88, 116, 1, 1},
                                           CellCase{87, 115, 0, 0}, CellCase{719, 499, 79, 24},
                                           CellCase{400, 300, 40, 12}, CellCase{0, 0, 0, 0},
                                           CellCase{799, 599, 79, 24}));

using Pointer = ScreenFixture;

TEST_F(Pointer, MovesWithinOneCellGiveNothingAndToTheNextCellOneZero) {
    // Both positions lie in cell 0,0, where the pointer is taken to be at the start, so neither
    // gives a key.
    events::mouse_move(3, 3);
    events::mouse_move(6, 12);
    EXPECT_EQ(scr_get_key(), Key::None);
    events::mouse_move(9, 12);
    EXPECT_EQ(scr_get_key(), Key::PointerMoved);
    EXPECT_EQ(scr_get_key(), Key::None);
    events::mouse_move(10, 14);
    EXPECT_EQ(scr_get_key(), Key::None);
    // The column stays 1, but y 16 is the first pixel of row 1; a new row counts as much as a new
    // column.
    events::mouse_move(10, 16);
    EXPECT_EQ(scr_get_key(), Key::PointerMoved);
}

TEST_F(Pointer, UsesThePointerAtTheTimeOfTheCallNotTheEvents) {
    events::mouse_move(16, 0);
    events::mouse_move(32, 0);
    // Both events see the pointer in column 4; the second one finds nothing new.
    EXPECT_EQ(scr_get_key(), Key::PointerMoved);
    EXPECT_EQ(scr_get_key(), Key::None);
}

TEST_F(Pointer, MotionKeepsItsPlaceInTheQueueAndReadsThePointerWhenTaken) {
    events::mouse_move(16, 0);
    events::key(SDL_SCANCODE_A);
    events::mouse_move(32, 0);
    // The first motion comes before the key and already finds the pointer in column 4.
    EXPECT_EQ(scr_get_key(), Key::PointerMoved);
    EXPECT_EQ(scr_get_key(), 'a');
    EXPECT_EQ(scr_get_key(), Key::None);
}

TEST_F(Pointer, FullscreenMapsTheCentredPicture) {
    restart(nullptr, 1);
    int w = 0, h = 0;
    SDL_GetWindowSize(scr_get_window(), &w, &h);
    // The size of the display is not fixed, so the margins are worked out from the real window.
    const int left = (w - 640) / 2, top = (h - 400) / 2;
    int x = -1, y = -1;
    events::mouse_move(left + 8 * 10, top + 16 * 3);
    scr_get_mouse_cell(&x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 3);
}

TEST_F(Pointer, ForcedLargeFontInFullscreenMapsItsOwnPicture) {
    restart("large", 1);
    int w = 0, h = 0;
    SDL_GetWindowSize(scr_get_window(), &w, &h);
    // The large font has cells of 16 x 32 pixels, so the picture is 80 * 16 = 1280 wide and 25 *
    // 32 = 800 high.
    const int left = (w - 1280) / 2, top = (h - 800) / 2;
    int x = -1, y = -1;
    events::mouse_move(left + 16 * 20 + 1, top + 32 * 10 + 1);
    scr_get_mouse_cell(&x, &y);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 10);
}

// The first wait also starts the game controllers, which takes a while on some systems; the
// timings below are of the waits alone.
class Wait : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        scr_controller_start();
    }
};

TEST_F(Wait, WithoutLimitReturnsOnceAnEventIsPendingAndLeavesIt) {
    events::wheel(1);
    // 0 means no time limit, so the event has to be queued before the call, or the wait would not
    // end.
    scr_sleep(0);
    EXPECT_EQ(scr_get_key(), Key::WheelUp);
}

TEST_F(Wait, EndsEarlyAtAPendingEvent) {
    events::wheel(-1);
    const Uint32 start = SDL_GetTicks();
    scr_sleep(10000);
    // The bound lies far below the 10000 asked for and far above the time an early return takes,
    // so a slow machine does not fail it.
    EXPECT_LT(SDL_GetTicks() - start, 5000u);
    EXPECT_EQ(scr_get_key(), Key::WheelDown);
}

TEST_F(Wait, WaitsTheTimeWhenNothingHappens) {
    const Uint32 start = SDL_GetTicks();
    scr_sleep(30);
    EXPECT_GE(SDL_GetTicks() - start, 30u);
}

TEST_F(Wait, NegativeTimeReturnsAtOnce) {
    const Uint32 start = SDL_GetTicks();
    // A negative time is not taken as "no limit" the way 0 is.
    scr_sleep(-5);
    EXPECT_LT(SDL_GetTicks() - start, 5000u);
}

TEST_F(Wait, BlinkingCellEndsTheWaitJustAfterThePhaseChanges) {
    // Bit 7 of the attribute makes the cell blink; nothing else ends the wait without limit below.
    scr_get_buffer()[0].attribute = 0x80;
    for (int round = 0; round < 3; ++round) {
        const Uint32 phase = SDL_GetTicks() / 250;
        scr_sleep(0);
        const Uint32 now = SDL_GetTicks();
        EXPECT_GT(now / 250, phase);
        // The wait may end anywhere in the next phase but not later: started at tick 1100 (phase
        // 4, from 1000), it must end from 1250 to 1499.
        EXPECT_LT(now - phase * 250, 2 * 250u);
    }
}

TEST_F(Wait, BlinkingCellCutsALongerTimedWaitAtThePhaseChange) {
    scr_get_buffer()[0].attribute = 0x80;
    const Uint32 phase = SDL_GetTicks() / 250;
    scr_sleep(10000);
    const Uint32 now = SDL_GetTicks();
    EXPECT_GT(now / 250, phase);
    EXPECT_LT(now - phase * 250, 2 * 250u);
}

} // namespace
