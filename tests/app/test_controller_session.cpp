// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Whole runs of the utility driven by game controllers, against the same runs by keyboard.
#include <memory>
#include <vector>

#include "tests/app/test_layout_session.h"
#include "tests/support/virtual_pad.h"

namespace {

// One user action: a key once, or (with until) pressed until the top window's selected entry
// has that label.
struct Act {
    SDL_Scancode key;
    const char *until = nullptr;
};

// The controller's button for each key it gives.
int pad_button(SDL_Scancode key) {
    switch (key) {
    case SDL_SCANCODE_UP:
        return SDL_CONTROLLER_BUTTON_DPAD_UP;
    case SDL_SCANCODE_DOWN:
        return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    case SDL_SCANCODE_LEFT:
        return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    case SDL_SCANCODE_RIGHT:
        return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    case SDL_SCANCODE_RETURN:
        return SDL_CONTROLLER_BUTTON_A;
    case SDL_SCANCODE_ESCAPE:
        return SDL_CONTROLLER_BUTTON_B;
    case SDL_SCANCODE_F10:
        return SDL_CONTROLLER_BUTTON_START;
    default:
        return SDL_CONTROLLER_BUTTON_X;
    }
}

// The screen's text and colours.
std::string screen_shot() {
    return dump_screen_text() + dump_screen_attrs();
}

constexpr const char *joystick_file = "\r\n[JoyStick]\r\nFire=3\r\nFireSp=2\r\nChangeSp=1\r\n";

class ControllerSession : public LayoutSession {
  protected:
    void SetUp() override {
        LayoutSession::SetUp();
        // The dummy driver never gives the window the focus, which SDL wants for presses.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    }
    void TearDown() override {
        LayoutSession::TearDown();
        SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
    }

    // A press in one pass and its release in the next, by the keyboard or by the pad.
    static void press(VirtualPad *pad, SDL_Scancode key, bool down) {
        if (pad)
            pad->set_button(pad_button(key), down);
        else if (down)
            events::key(key);
        else
            events::key_up(key);
    }

    // The acts as steps, with a shot of the screen after each. The controllers start after
    // the first frame, so the first pass only lets the pad arrive.
    static Script perform(const std::vector<Act> &acts, VirtualPad *pad,
                          std::vector<std::string> &shots) {
        Script script;
        script.then([] {});
        for (const Act &act : acts) {
            if (act.until) {
                script.then([pad, act, down = false, presses = 0]() mutable {
                    if (down) {
                        press(pad, act.key, down = false);
                    } else if (selected_entry_label() == act.until) {
                        return;
                    } else if (presses++ == entry_press_limit) {
                        ADD_FAILURE() << "no entry \"" << act.until << "\" reached";
                        return;
                    } else {
                        press(pad, act.key, down = true);
                    }
                    step_again() = true;
                });
            } else {
                script.then([=] { press(pad, act.key, true); });
                script.then([=] { press(pad, act.key, false); });
            }
            script.then([&shots] { shots.push_back(screen_shot()); });
        }
        return script;
    }

    // The same acts by keyboard and then by the pad, from the same settings file (none for a
    // first run): both give the same screens and the same file.
    void expect_pad_as_keyboard(const std::vector<Act> &acts, const char *file) {
        VirtualPad pad;
        ASSERT_TRUE(pad.attached());
        std::vector<std::string> by_keys, by_pad;
        if (file) write_settings(file);
        run_script(perform(acts, nullptr, by_keys));
        const std::string saved_by_keys = settings();
        free_soundfont();
        reset();
        std::filesystem::remove_all(folder());
        if (file) write_settings(file);
        run_script(perform(acts, &pad, by_pad));
        EXPECT_EQ(escape_bytes(settings()), escape_bytes(saved_by_keys));
        ASSERT_EQ(by_pad.size(), by_keys.size());
        for (std::size_t i = 0; i < by_keys.size(); ++i)
            EXPECT_EQ(by_pad[i], by_keys[i]) << "after act " << i;
    }

    // Without the blanks that pad it.
    static std::string top_title() {
        const Window *top = ui_desktop_top_window();
        std::string title = top && top->title ? top->title : "";
        title.erase(title.find_last_not_of(' ') + 1);
        return title;
    }
};

TEST_F(ControllerSession, AFirstRunWithTheDpadAndAGivesTheKeyboardsScreensAndFile) {
    expect_pad_as_keyboard({{SDL_SCANCODE_DOWN, "Mouse"},
                            {SDL_SCANCODE_RETURN},
                            {SDL_SCANCODE_UP, "General Midi"},
                            {SDL_SCANCODE_RETURN},
                            {SDL_SCANCODE_RETURN}, // MIDI port 330
                            {SDL_SCANCODE_RETURN}, // Sound Blaster
                            {SDL_SCANCODE_DOWN, "240"},
                            {SDL_SCANCODE_RETURN},
                            {SDL_SCANCODE_UP, "5"},
                            {SDL_SCANCODE_RETURN},
                            {SDL_SCANCODE_RETURN}, // DMA 1
                            {SDL_SCANCODE_DOWN, "Eight"},
                            {SDL_SCANCODE_RETURN},
                            {SDL_SCANCODE_RETURN}}, // Save Settings
                           nullptr);
    EXPECT_NE(settings().find("[Music]\r\nVolume=85\r\nCardType=8\r\nMidiPort=330\r\n"),
              std::string::npos);
}

TEST_F(ControllerSession, EveryWindowOpensWithAAndClosesWithBAsWithTheKeys) {
    const std::vector<Act> open_and_close = {
        {SDL_SCANCODE_RETURN}, // Select Music Card
        {SDL_SCANCODE_ESCAPE},
        {SDL_SCANCODE_DOWN, "Select Sound FX Card"},
        {SDL_SCANCODE_RETURN},
        {SDL_SCANCODE_ESCAPE},
        {SDL_SCANCODE_DOWN, "Select Controller Type"},
        {SDL_SCANCODE_RETURN},
        {SDL_SCANCODE_ESCAPE},
        {SDL_SCANCODE_DOWN, "Controller Config"},
        {SDL_SCANCODE_RETURN},
        {SDL_SCANCODE_RETURN}, // Keyboard
        {SDL_SCANCODE_ESCAPE},
        {SDL_SCANCODE_DOWN, "Mouse"},
        {SDL_SCANCODE_RETURN},
        {SDL_SCANCODE_RETURN}, // the mouse capture box
        {SDL_SCANCODE_ESCAPE},
        {SDL_SCANCODE_ESCAPE},
        {SDL_SCANCODE_DOWN, "Joystick"},
        {SDL_SCANCODE_RETURN},
        {SDL_SCANCODE_F10}, // Accept checks and closes
        {SDL_SCANCODE_ESCAPE},
        {SDL_SCANCODE_DOWN, "Additional Features"},
        {SDL_SCANCODE_RETURN},
        {SDL_SCANCODE_ESCAPE},
        {SDL_SCANCODE_ESCAPE}, // Abort in the main menu ends the program
    };
    const std::string file = settings_file(joystick_file);
    expect_pad_as_keyboard(open_and_close, file.c_str());
    EXPECT_EQ(escape_bytes(settings()), escape_bytes(file));
}

// The capture takes the press of A that follows the one that opened it, and B, which would
// otherwise close the window; neither press does anything else.
TEST_F(ControllerSession, ACaptureByControllerButtonThenNavigationWithTheSameController) {
    VirtualPad pad;
    ASSERT_TRUE(pad.attached());
    write_settings(settings_file(joystick_file));
    std::vector<std::string> shots;
    std::string fire, change, mega, after_fire, after_change;
    Script script = perform({{SDL_SCANCODE_DOWN, "Controller Config"},
                             {SDL_SCANCODE_RETURN},
                             {SDL_SCANCODE_DOWN, "Joystick"},
                             {SDL_SCANCODE_RETURN},
                             {SDL_SCANCODE_RETURN}, // opens the capture for Fire
                             {SDL_SCANCODE_RETURN}},
                            &pad, shots);
    script.then([&] { after_fire = top_title(); });
    for (const Act &act : std::vector<Act>{{SDL_SCANCODE_DOWN}, {SDL_SCANCODE_RETURN}})
        script.then([&pad, act] { pad.set_button(pad_button(act.key), true); }).then([&pad, act] {
            pad.set_button(pad_button(act.key), false);
        });
    script.then([&pad] { pad.set_button(SDL_CONTROLLER_BUTTON_B, true); })
        .then([&pad] { pad.set_button(SDL_CONTROLLER_BUTTON_B, false); })
        .then([&] { after_change = top_title(); })
        .text_at(fire, 41, 11, 52)
        .text_at(change, 41, 12, 52)
        .text_at(mega, 41, 13, 52);
    Script rest = perform({{SDL_SCANCODE_F10},
                           {SDL_SCANCODE_ESCAPE},
                           {SDL_SCANCODE_DOWN, "Save Settings"},
                           {SDL_SCANCODE_RETURN}},
                          &pad, shots);
    for (const AppStep &step : rest.steps())
        script.then(step);
    run_script(script);
    EXPECT_EQ(after_fire, "Joystick/Gamepad Config");
    EXPECT_EQ(after_change, "Joystick/Gamepad Config");
    EXPECT_EQ(fire, "BUTTON 1");
    EXPECT_EQ(change, "BUTTON 2");
    EXPECT_EQ(mega, "(none)") << "the duplicate of B's button is cleared";
    EXPECT_EQ(setup_config.joystick_accepted, 1);
    EXPECT_EQ(section("JoyStick").substr(0, 16), "Fire=0\nFireSp=1\n");
}

// The capture opens device index 0; a press on another controller is neither captured nor
// navigation while the box is open.
TEST_F(ControllerSession, ACaptureTakesOnlyTheFirstControllersButtons) {
    VirtualPad first("First pad"), second("Second pad");
    ASSERT_TRUE(first.attached() && second.attached());
    write_settings(settings_file(joystick_file));
    std::vector<std::string> shots;
    std::string open_box, fire;
    Script script = perform({{SDL_SCANCODE_DOWN, "Controller Config"},
                             {SDL_SCANCODE_RETURN},
                             {SDL_SCANCODE_DOWN, "Joystick"},
                             {SDL_SCANCODE_RETURN},
                             {SDL_SCANCODE_RETURN}},
                            &first, shots);
    script.then([&] { second.set_button(SDL_CONTROLLER_BUTTON_Y, true); })
        .then([&] { second.set_button(SDL_CONTROLLER_BUTTON_Y, false); })
        .then([&] { open_box = dump_screen_text(0, 10, SCR_COLUMNS, 13); })
        .then([&] { first.set_button(SDL_CONTROLLER_BUTTON_BACK, true); })
        .then([&] { first.set_button(SDL_CONTROLLER_BUTTON_BACK, false); })
        .text_at(fire, 41, 11, 52)
        .keys({SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE});
    run_script(script);
    EXPECT_NE(open_box.find("Click the new Button"), std::string::npos) << open_box;
    EXPECT_EQ(fire, "BUTTON 5");
}

TEST_F(ControllerSession, AControllerConnectedAndRemovedDuringTheSessionIsTakenAndDropped) {
    write_settings(settings_file());
    std::unique_ptr<VirtualPad> pad;
    std::string before, moved, after_removal;
    Script script;
    script.then([&] { before = selected_entry_label(); })
        .then([&] { pad = std::make_unique<VirtualPad>("Late pad"); })
        .then([] {})
        .then([&] { pad->set_button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true); })
        .then([&] { pad->set_button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false); })
        .then([&] { moved = selected_entry_label(); })
        .then([&] { pad->detach(); })
        .then([&] { after_removal = selected_entry_label(); })
        .then([&] { pad = std::make_unique<VirtualPad>("Back again"); })
        .then([] {})
        .then([&] { pad->set_button(SDL_CONTROLLER_BUTTON_B, true); })
        .then([&] { pad->set_button(SDL_CONTROLLER_BUTTON_B, false); });
    run_script(script);
    EXPECT_EQ(before, "Select Music Card");
    EXPECT_EQ(moved, "Select Sound FX Card");
    EXPECT_EQ(after_removal, "Select Sound FX Card");
}

TEST_F(ControllerSession, TwoControllersAtOnceBothNavigate) {
    VirtualPad first("First pad"), second("Second pad");
    ASSERT_TRUE(first.attached() && second.attached());
    write_settings(settings_file());
    std::string after_first, after_second;
    Script script;
    script.then([] {})
        .then([&] { first.set_button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true); })
        .then([&] {
            first.set_button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
            second.set_button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
        })
        .then([&] { second.set_button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false); })
        .then([&] { after_second = selected_entry_label(); })
        .then([&] { second.set_button(SDL_CONTROLLER_BUTTON_B, true); })
        .then([&] { second.set_button(SDL_CONTROLLER_BUTTON_B, false); });
    run_script(script);
    EXPECT_EQ(after_second, "Select Controller Type");
}

} // namespace
