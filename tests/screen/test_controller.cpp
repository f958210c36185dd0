// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Game controllers through scr_get_key: SDL's virtual controllers under the dummy driver.
#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "SDL.h"
#include "screen/controller.h"
#include "screen/input.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/virtual_pad.h"

namespace {

// The dummy driver never gives the window the focus, without which SDL drops presses.
class Controllers : public ScreenFixture {
  protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ScreenFixture::SetUp();
        scr_controller_start();
        pad_ = std::make_unique<VirtualPad>();
        EXPECT_EQ(drain_keys(), std::vector<KeyCode>{}) << "the controller's arrival gives no key";
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        pad_.reset();
        SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
    }

    // The keys of a press and of its release.
    static std::vector<KeyCode> click(VirtualPad &pad, int button) {
        pad.set_button(button, true);
        std::vector<KeyCode> keys = drain_keys();
        pad.set_button(button, false);
        for (KeyCode key : drain_keys())
            keys.push_back(key);
        return keys;
    }
    std::vector<KeyCode> stick(int axis, int percent) {
        pad_->set_axis(axis, stick_at(percent));
        return drain_keys();
    }

    std::unique_ptr<VirtualPad> pad_;
};

struct ButtonCase {
    const char *name;
    int button;
    std::vector<KeyCode> expected;
};

std::ostream &operator<<(std::ostream &out, const ButtonCase &c) {
    return out << c.name;
}

class ControllerButtons : public Controllers, public testing::WithParamInterface<ButtonCase> {};

TEST_P(ControllerButtons, GiveTheKeyboardsKeyCodeOnceAtThePress) {
    EXPECT_EQ(click(*pad_, GetParam().button), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Each, ControllerButtons,
    testing::Values(ButtonCase{"A", SDL_CONTROLLER_BUTTON_A, {Key::Enter}},
                    ButtonCase{"B", SDL_CONTROLLER_BUTTON_B, {Key::Escape}},
                    ButtonCase{"Start", SDL_CONTROLLER_BUTTON_START, {Key::F10}},
                    ButtonCase{"X", SDL_CONTROLLER_BUTTON_X, {Key::Backspace}},
                    ButtonCase{"DpadUp", SDL_CONTROLLER_BUTTON_DPAD_UP, {Key::Up}},
                    ButtonCase{"DpadDown", SDL_CONTROLLER_BUTTON_DPAD_DOWN, {Key::Down}},
                    ButtonCase{"DpadLeft", SDL_CONTROLLER_BUTTON_DPAD_LEFT, {Key::Left}},
                    ButtonCase{"DpadRight", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {Key::Right}},
                    ButtonCase{"Y", SDL_CONTROLLER_BUTTON_Y, {}},
                    ButtonCase{"Back", SDL_CONTROLLER_BUTTON_BACK, {}},
                    ButtonCase{"Guide", SDL_CONTROLLER_BUTTON_GUIDE, {}},
                    ButtonCase{"LeftShoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {}},
                    ButtonCase{"RightShoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {}},
                    ButtonCase{"LeftStick", SDL_CONTROLLER_BUTTON_LEFTSTICK, {}}),
    [](const testing::TestParamInfo<ButtonCase> &info) { return std::string(info.param.name); });

TEST_F(Controllers, StickMovesPastHalfItsTravelOnceAndAgainOnlyAfterComingBack) {
    EXPECT_EQ(stick(SDL_CONTROLLER_AXIS_LEFTY, 40), std::vector<KeyCode>{});
    EXPECT_EQ(stick(SDL_CONTROLLER_AXIS_LEFTY, 60), std::vector<KeyCode>{Key::Down});
    EXPECT_EQ(stick(SDL_CONTROLLER_AXIS_LEFTY, 90), std::vector<KeyCode>{});
    // A worn stick that sags back to 40 % is still pushed; it must come back under 30 %.
    EXPECT_EQ(stick(SDL_CONTROLLER_AXIS_LEFTY, 40), std::vector<KeyCode>{});
    EXPECT_EQ(stick(SDL_CONTROLLER_AXIS_LEFTY, 60), std::vector<KeyCode>{});
    EXPECT_EQ(stick(SDL_CONTROLLER_AXIS_LEFTY, 20), std::vector<KeyCode>{});
    EXPECT_EQ(stick(SDL_CONTROLLER_AXIS_LEFTY, -60), std::vector<KeyCode>{Key::Up});
    EXPECT_EQ(stick(SDL_CONTROLLER_AXIS_LEFTY, 60), std::vector<KeyCode>{Key::Down});
    EXPECT_EQ(stick(SDL_CONTROLLER_AXIS_LEFTX, -60), std::vector<KeyCode>{Key::Left});
    EXPECT_EQ(stick(SDL_CONTROLLER_AXIS_LEFTX, 0), std::vector<KeyCode>{});
    EXPECT_EQ(stick(SDL_CONTROLLER_AXIS_LEFTX, 60), std::vector<KeyCode>{Key::Right});
}

TEST_F(Controllers, OtherAxesMoveNothing) {
    for (int axis : {SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY,
                     SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT})
        EXPECT_EQ(stick(axis, 100), std::vector<KeyCode>{}) << "axis " << axis;
}

TEST_F(Controllers, DuringACaptureNothingNavigatesAndAfterItButtonsWaitForTheirRelease) {
    scr_controller_capture_started();
    EXPECT_EQ(click(*pad_, SDL_CONTROLLER_BUTTON_A), std::vector<KeyCode>{});
    EXPECT_EQ(stick(SDL_CONTROLLER_AXIS_LEFTY, 60), std::vector<KeyCode>{});
    pad_->set_button(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_EQ(drain_keys(), std::vector<KeyCode>{});
    scr_controller_capture_ended();
    // B is still held: a further press waits until every button is up.
    EXPECT_EQ(click(*pad_, SDL_CONTROLLER_BUTTON_DPAD_DOWN), std::vector<KeyCode>{});
    pad_->set_button(SDL_CONTROLLER_BUTTON_B, false);
    EXPECT_EQ(drain_keys(), std::vector<KeyCode>{});
    EXPECT_EQ(click(*pad_, SDL_CONTROLLER_BUTTON_DPAD_DOWN), std::vector<KeyCode>{Key::Down});
}

TEST_F(Controllers, ACaptureClosedWithNothingHeldLeavesTheButtonsFree) {
    scr_controller_capture_started();
    scr_controller_capture_ended();
    EXPECT_EQ(click(*pad_, SDL_CONTROLLER_BUTTON_A), std::vector<KeyCode>{Key::Enter});
}

// SDL_JoystickEventState(SDL_IGNORE), as the capture's end calls it, stops the controller
// events too; the end of the capture gives them back.
TEST_F(Controllers, TheCapturesJoystickEventsOffDoesNotStopNavigation) {
    scr_controller_capture_started();
    SDL_JoystickEventState(SDL_IGNORE);
    scr_controller_capture_ended();
    EXPECT_EQ(click(*pad_, SDL_CONTROLLER_BUTTON_A), std::vector<KeyCode>{Key::Enter});
}

TEST_F(Controllers, TwoControllersBothDriveAndOneLeavingKeepsTheOther) {
    VirtualPad second("Second pad");
    ASSERT_TRUE(second.attached());
    EXPECT_EQ(drain_keys(), std::vector<KeyCode>{});
    EXPECT_EQ(click(second, SDL_CONTROLLER_BUTTON_B), std::vector<KeyCode>{Key::Escape});
    EXPECT_EQ(click(*pad_, SDL_CONTROLLER_BUTTON_A), std::vector<KeyCode>{Key::Enter});
    pad_->detach();
    EXPECT_EQ(drain_keys(), std::vector<KeyCode>{});
    EXPECT_EQ(click(second, SDL_CONTROLLER_BUTTON_DPAD_UP), std::vector<KeyCode>{Key::Up});
}

TEST_F(Controllers, AControllerPulledOutWhileHoldingADirectionStopsItsRepeat) {
    pad_->set_button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    EXPECT_EQ(drain_keys(), std::vector<KeyCode>{Key::Right});
    EXPECT_GE(scr_controller_repeat_wait(), 0);
    pad_->detach();
    EXPECT_EQ(drain_keys(), std::vector<KeyCode>{});
    EXPECT_EQ(scr_controller_repeat_wait(), -1);
}

// The times of the keys while the D-pad is held for a second, from the press.
TEST_F(Controllers, AHeldDirectionRepeatsAfterTheDelayAtTheRateWithoutBusyWaiting) {
    const Uint64 start = SDL_GetTicks64();
    pad_->set_button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    ASSERT_EQ(drain_keys(), std::vector<KeyCode>{Key::Down});
    std::vector<Uint64> times;
    int waits = 0;
    while (SDL_GetTicks64() - start < 1000) {
        scr_sleep(0);
        ++waits;
        for (KeyCode key : drain_keys()) {
            EXPECT_EQ(key, Key::Down);
            times.push_back(SDL_GetTicks64() - start);
        }
    }
    pad_->set_button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    EXPECT_EQ(drain_keys(), std::vector<KeyCode>{});
    ASSERT_GE(times.size(), 2u);
    EXPECT_GE(times.front(), static_cast<Uint64>(SCR_REPEAT_DELAY_MS));
    EXPECT_LT(times.front(), static_cast<Uint64>(SCR_REPEAT_DELAY_MS + 100));
    // The n-th repeat never comes before its time; one that came late does not move the
    // later ones, so a single gap may be shorter than the interval.
    for (std::size_t i = 0; i < times.size(); ++i)
        EXPECT_GE(times[i], SCR_REPEAT_DELAY_MS + i * SCR_REPEAT_INTERVAL_MS) << "repeat " << i;
    // 600 ms of repeats at 25 a second; a loaded machine may lose a few, never gain any.
    EXPECT_LE(times.size(), 16u);
    EXPECT_GE(times.size(), 8u);
    // Each wait ends at a repeat or a joystick poll, never at once over and over.
    EXPECT_LT(waits, 300);
    EXPECT_EQ(scr_controller_repeat_wait(), -1);
}

struct RepeatStep {
    uint64_t now;
    KeyCode expected;
    int wait_after;
};

TEST(DirectionRepeat, FirstAfterTheDelayThenAtTheIntervalAndAfterAStallFromNow) {
    DirectionRepeat repeat;
    EXPECT_EQ(scr_repeat_wait(repeat, 0), -1);
    scr_repeat_start(repeat, Key::Up, 3, 11, 1000);
    const RepeatStep steps[] = {
        {1000, Key::None, 400}, {1399, Key::None, 1},  {1400, Key::Up, 40},
        {1439, Key::None, 1},   {1440, Key::Up, 40},   {1480, Key::Up, 40},
        {1700, Key::Up, 40},    {1700, Key::None, 40}, {1741, Key::Up, 39},
    };
    for (const RepeatStep &step : steps) {
        EXPECT_EQ(scr_repeat_take(repeat, step.now), step.expected) << "at " << step.now;
        EXPECT_EQ(scr_repeat_wait(repeat, step.now), step.wait_after) << "at " << step.now;
    }
}

TEST(DirectionRepeat, OnlyTheInputThatHoldsItEndsIt) {
    DirectionRepeat repeat;
    scr_repeat_start(repeat, Key::Left, 3, 13, 0);
    scr_repeat_release(repeat, 4, 13);
    scr_repeat_release(repeat, 3, 12);
    EXPECT_EQ(scr_repeat_take(repeat, 400), Key::Left);
    // A newer direction takes over; releasing the older one changes nothing.
    scr_repeat_start(repeat, Key::Down, 4, 12, 500);
    scr_repeat_release(repeat, 3, 13);
    EXPECT_EQ(scr_repeat_take(repeat, 900), Key::Down);
    scr_repeat_release(repeat, 4, 12);
    EXPECT_EQ(scr_repeat_take(repeat, 2000), Key::None);
    EXPECT_EQ(scr_repeat_wait(repeat, 2000), -1);
}

} // namespace
