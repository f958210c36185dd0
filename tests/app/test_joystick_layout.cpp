// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <array>
#include <memory>

#include "tests/app/test_layout_session.h"
#include "tests/support/virtual_pad.h"

namespace {

// The joystick window's bindings column and the screen rows of its three rows.
constexpr int binding_left = 41, binding_right = 52;
constexpr int fire_row = 11, change_row = 12, mega_row = 13;

constexpr const char *joystick_section = "\r\n[JoyStick]\r\nFire=0\r\nFireSp=1\r\nChangeSp=2\r\n";

// A controller of eight buttons that goes through SDL's real joystick path.
class JoystickLayout : public LayoutSession {
  protected:
    void SetUp() override {
        LayoutSession::SetUp();
        // The dummy driver never gives the window the focus, which SDL wants for presses.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    }

    void TearDown() override {
        pad_.reset();
        // Every capture has given back what it took.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_JOYSTICK), 0u);
        SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
        LayoutSession::TearDown();
    }

    void attach_controller() {
        pad_ = std::make_unique<VirtualPad>("Test pad", 8);
        ASSERT_TRUE(pad_->attached());
    }

    // A press, seen at the next pass of the main loop, then the release.
    Script &press_button(Script &script, int button) {
        VirtualPad *pad = pad_.get();
        script.then([=] { pad->set_button(button, true); });
        return script.then([=] { pad->set_button(button, false); });
    }

    static Script &bindings_shot(Script &script, std::array<std::string, 3> &into) {
        script.text_at(into[0], binding_left, fire_row, binding_right);
        script.text_at(into[1], binding_left, change_row, binding_right);
        return script.text_at(into[2], binding_left, mega_row, binding_right);
    }

    std::unique_ptr<VirtualPad> pad_;
};

const std::string joystick_error = screen_lines({
    "│                             Error                             │",
    "├───────────────────────────────────────────────────────────────┤",
    "│ Only BUTTON 1, BUTTON 2, BUTTON 3 and BUTTON 4 are supported! │",
    "│ Please reconfigure joystick/gamepad buttons before save!      │",
    "├───────────────────────────────────────────────────────────────┤",
    "│                           ESC=Abort                           │",
    "└───────────────────────────────────────────────────────────────┘",
});

} // namespace

TEST_F(JoystickLayout, CaptureOfTheFifthButtonShowsButton5AndF10ShowsTheErrorBox) {
    attach_controller();
    write_settings(settings_file(joystick_section));
    std::string fire, error;
    Script script;
    script.joystick_window().key(SDL_SCANCODE_RETURN);
    press_button(script, 4).text_at(fire, binding_left, fire_row, binding_right);
    script.key(SDL_SCANCODE_F10)
        .shot(error, 8, 9, 73, 16)
        .key(SDL_SCANCODE_ESCAPE)
        .save_from_controller_config();
    run_script(script);
    EXPECT_EQ(fire, "BUTTON 5");
    EXPECT_EQ(error, joystick_error);
    EXPECT_EQ(setup_config.joystick_accepted, 0);
    EXPECT_EQ(section("JoyStick"), "Fire=0\nFireSp=1\nChangeSp=2\n");
}

TEST_F(JoystickLayout, WithoutControllerTheConnectBoxAppearsAndEscapeClosesIt) {
    write_settings(settings_file(joystick_section));
    std::string box, after;
    Script script;
    script.joystick_window()
        .key(SDL_SCANCODE_RETURN)
        .shot(box, 21, 10, 59, 15)
        .key(SDL_SCANCODE_ESCAPE)
        .text_at(after, 21, 8, 46)
        .keys({SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE});
    run_script(script);
    EXPECT_EQ(box, screen_lines({
                       "┌────────────────────────────────────┐",
                       "│ Please connect a controller first! │",
                       "├────────────────────────────────────┤",
                       "│             ESC=Abort              │",
                       "└────────────────────────────────────┘",
                   }));
    // The controllers' subsystem holds the joystick subsystem while the program runs; a
    // failed attempt that kept its own hold would keep it after the end.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_JOYSTICK), 0u) << "the failed attempt still holds it";
    EXPECT_EQ(after, "  Joystick/Gamepad Config");
}

// The buttons to save start from the file at the first opening, so the check at F10 sees a
// stored button that the game does not support.
TEST_F(JoystickLayout, FillInCopiesTheStoredButtonSoF10Fails) {
    write_settings(settings_file("\r\n[JoyStick]\r\nFireSp=7\r\n"));
    std::string change, error;
    Script script;
    script.joystick_window()
        .text_at(change, binding_left, change_row, binding_right)
        .key(SDL_SCANCODE_F10)
        .shot(error, 8, 9, 73, 16)
        .keys({SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE});
    run_script(script);
    EXPECT_EQ(change, "BUTTON 8");
    EXPECT_EQ(error, joystick_error);
    EXPECT_EQ(setup_config.joystick_save_buttons[1], 7);
    EXPECT_EQ(setup_config.joystick_accepted, 0);
}

TEST_F(JoystickLayout, DuplicateClearsTheShownBindingButKeepsItsButtonToSave) {
    attach_controller();
    write_settings(settings_file(joystick_section));
    std::array<std::string, 3> shown;
    Script script;
    script.joystick_window().key(SDL_SCANCODE_RETURN);
    press_button(script, 1);
    bindings_shot(script, shown).key(SDL_SCANCODE_F10).save_from_controller_config();
    run_script(script);
    EXPECT_EQ(shown, (std::array<std::string, 3>{"BUTTON 2", "(none)", "BUTTON 3"}));
    EXPECT_EQ(setup_config.joystick_save_buttons[1], 1);
    EXPECT_EQ(setup_config.joystick_captured[1], 0);
    EXPECT_EQ(setup_config.joystick_accepted, 1);
    // Only the captured control is written; MegaFire comes with every accepted layout.
    EXPECT_EQ(section("JoyStick"), "Fire=1\nFireSp=1\nChangeSp=2\nMegaFire=3\n");
}

TEST_F(JoystickLayout, EscapeEndsTheCaptureAndALaterPressBindsNothing) {
    attach_controller();
    write_settings(settings_file(joystick_section));
    std::array<std::string, 3> shown;
    Script script;
    script.joystick_window().keys({SDL_SCANCODE_RETURN, SDL_SCANCODE_ESCAPE});
    press_button(script, 3);
    bindings_shot(script, shown)
        .keys({SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE});
    run_script(script);
    EXPECT_EQ(shown, (std::array<std::string, 3>{"BUTTON 1", "BUTTON 2", "BUTTON 3"}));
    EXPECT_EQ(setup_config.joystick_captured[0], 0);
}

// The shown number is one more than the stored one, also for the largest int.
TEST_F(JoystickLayout, LargestStoredButtonShowsItsSuccessor) {
    write_settings(settings_file("\r\n[JoyStick]\r\nFire=2147483647\r\nFireSp=-7\r\n"));
    std::string fire, change;
    Script script;
    script.joystick_window()
        .text_at(fire, binding_left, fire_row, binding_left + 17)
        .text_at(change, binding_left, change_row, binding_right)
        .keys({SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE});
    run_script(script);
    EXPECT_EQ(fire, "BUTTON 2147483648");
    EXPECT_EQ(change, "(none)");
}
