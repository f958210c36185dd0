// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// --list-controllers with SDL's virtual controllers, and a mapping given by the user.
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "SDL.h"
#include "app/entry.h"
#include "screen/controller.h"
#include "screen/input.h"
#include "screen/render.h"
#include "tests/support/run_entry.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/virtual_pad.h"

namespace {

// The answer and the status of the real entry; no display is needed.
std::string list_controllers(int &status) {
    const ScopedEnv video("SDL_VIDEODRIVER", "no-such-driver");
    std::string listed;
    status = run_entry({"--list-controllers"}, &listed);
    return listed;
}

// The GUID that the list shows for the only controller.
std::string listed_guid() {
    int status = -1;
    const std::string listed = list_controllers(status);
    const auto at = listed.find("GUID ");
    return at == std::string::npos ? "" : listed.substr(at + 5, 32);
}

const std::string guid_pattern = "GUID [0-9a-f]{32}";

} // namespace

TEST(ListControllers, WithoutAnyItSaysSo) {
    int status = -1;
    EXPECT_EQ(list_controllers(status), "No controllers.\n");
    EXPECT_EQ(status, 0);
}

TEST(ListControllers, OneLineForEachWithTheOneTheCaptureOpens) {
    VirtualPad pad("First pad");
    ASSERT_TRUE(pad.attached());
    int status = -1;
    const std::string one = list_controllers(status);
    EXPECT_EQ(status, 0);
    const std::string first_line = "0: First pad, " + guid_pattern +
                                   ", 21 buttons, 6 axes, game controller mapping, used by the "
                                   "button capture\n";
    EXPECT_TRUE(std::regex_match(one, std::regex(first_line))) << one;

    VirtualPad stick("Plain stick", 4, SDL_JOYSTICK_TYPE_UNKNOWN, 2);
    ASSERT_TRUE(stick.attached());
    const std::string two = list_controllers(status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(std::regex_match(two, std::regex(first_line + "1: Plain stick, " + guid_pattern +
                                                 ", 4 buttons, 2 axes, no mapping\n")))
        << two;
}

// SDL reads SDL_GAMECONTROLLERCONFIG when its joystick subsystem starts: a plain joystick
// given a mapping there is listed as mapped and drives the screen through it.
TEST(ListControllers, AMappingFromTheEnvironmentMakesAPlainJoystickAController) {
    std::string guid;
    {
        VirtualPad stick("Plain stick", 4, SDL_JOYSTICK_TYPE_UNKNOWN, 2);
        guid = listed_guid();
    }
    ASSERT_EQ(guid.size(), 32u);
    ASSERT_EQ(SDL_WasInit(SDL_INIT_JOYSTICK), 0u) << "the mapping would not be read";
    const std::string mapping = guid + ",Plain stick,a:b3,b:b2,dpdown:b0,";
    const ScopedEnv config("SDL_GAMECONTROLLERCONFIG", mapping.c_str());
    VirtualPad stick("Plain stick", 4, SDL_JOYSTICK_TYPE_UNKNOWN, 2);
    ASSERT_TRUE(stick.attached());
    int status = -1;
    const std::string listed = list_controllers(status);
    EXPECT_NE(listed.find(", 4 buttons, 2 axes, game controller mapping, used by"),
              std::string::npos)
        << listed;

    const ScopedEnv video("SDL_VIDEODRIVER", "dummy");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(scr_init(), 1);
    scr_controller_start();
    drain_keys();
    std::vector<KeyCode> keys;
    for (int button : {3, 2, 0, 1}) {
        stick.set_button(button, true);
        for (KeyCode key : drain_keys())
            keys.push_back(key);
        stick.set_button(button, false);
        drain_keys();
    }
    scr_shutdown();
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
    EXPECT_EQ(keys, (std::vector<KeyCode>{Key::Enter, Key::Escape, Key::Down}));
}
