// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Keys typed ahead: a whole sequence handled in one pass of the main loop must leave the same
// SETUP.INI as the same keys handled one per pass, each after the screen was drawn.
#include <filesystem>

#include "tests/app/test_config_fixture.h"
#include "tests/support/app_session.h"

namespace {

const auto enter = press(SDL_SCANCODE_RETURN);
const auto escape = press(SDL_SCANCODE_ESCAPE);

// A left click wherever the pointer stands, without a motion event before it.
const AppStep click_here = [] {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    events::mouse_button(SDL_BUTTON_LEFT, x, y);
};

struct TypeAhead {
    const char *what;
    const char *stored;            // the starting SETUP.INI, or none for a first run
    std::vector<AppStep> setup;    // steps of their own pass before the sequence
    std::vector<AppStep> sequence; // ends with the save, which ends the program
    const char *saved;             // a line the saved file must hold
};

std::ostream &operator<<(std::ostream &os, const TypeAhead &t) {
    return os << t.what;
}

class TypeAheadKeys : public AppSession, public testing::WithParamInterface<TypeAhead> {
  protected:
    // The settings file after running the setup steps and then the sequence, either one step
    // per pass or all of the sequence pushed in one pass.
    std::string saved_after(bool one_pass) {
        const TypeAhead &t = GetParam();
        std::error_code ignored;
        std::filesystem::remove(settings_path(), ignored);
        if (t.stored) write_settings(t.stored);
        setup_config = SetupConfig{};
        std::vector<AppStep> steps = t.setup;
        if (one_pass)
            steps.push_back([&t] {
                for (const AppStep &step : t.sequence)
                    step();
            });
        else
            steps.insert(steps.end(), t.sequence.begin(), t.sequence.end());
        EXPECT_EQ(run(steps), 0);
        EXPECT_FALSE(ran_out()) << (one_pass ? "one pass" : "one key per pass");
        return settings_exist() ? settings() : std::string("(no file)");
    }
};

} // namespace

TEST_P(TypeAheadKeys, SaveTheSameFileAsKeysTypedOnePerPass) {
    const std::string slow = saved_after(false);
    const std::string fast = saved_after(true);

    EXPECT_NE(slow.find(GetParam().saved), std::string::npos) << slow;
    EXPECT_EQ(escape_bytes(fast), escape_bytes(slow));
}

// The controller type menu and the main menu select their first entry only when first drawn;
// the device menus preselect theirs.
INSTANTIATE_TEST_SUITE_P(
    Sequences, TypeAheadKeys,
    testing::Values(TypeAhead{"first run: mouse, General Midi, a Sound Blaster with its settings",
                              nullptr,
                              {},
                              chain({{press(SDL_SCANCODE_DOWN), enter},
                                     repeat(SDL_SCANCODE_UP, 4),
                                     {enter, enter, enter},
                                     repeat(SDL_SCANCODE_DOWN, 2),
                                     {enter, press(SDL_SCANCODE_UP), enter, enter},
                                     repeat(SDL_SCANCODE_DOWN, 4),
                                     {enter, enter}}),
                              "\r\nControl=1\r\n"},
                    TypeAhead{"first run: aborts through the chain, then save",
                              nullptr,
                              {},
                              {escape, enter, escape, enter, enter, escape, enter},
                              "\r\nControl=0\r\n"},
                    TypeAhead{"main menu: joystick, then save",
                              "[Setup]\r\nControl=0\r\n",
                              {},
                              chain({repeat(SDL_SCANCODE_DOWN, 2),
                                     {enter},
                                     repeat(SDL_SCANCODE_DOWN, 2),
                                     {enter},
                                     repeat(SDL_SCANCODE_DOWN, 3),
                                     {enter}}),
                              "\r\nControl=2\r\n"},
                    TypeAhead{"main menu: music and sound FX chains, then save",
                              "[Setup]\r\nControl=1\r\n",
                              {},
                              chain({{enter},
                                     repeat(SDL_SCANCODE_UP, 4),
                                     {enter, enter, press(SDL_SCANCODE_DOWN), enter},
                                     repeat(SDL_SCANCODE_DOWN, 3),
                                     {enter, enter, enter, enter, enter},
                                     repeat(SDL_SCANCODE_DOWN, 4),
                                     {enter}}),
                              "\r\nCardType=8\r\n"},
                    // The pointer waits where the controller type menu will show "Joystick".
                    TypeAhead{
                        "main menu: a click on an entry of a window that opens in the same pass",
                        "[Setup]\r\nControl=0\r\n",
                        {[] { events::mouse_move_to_cell(40, 13); }},
                        chain({repeat(SDL_SCANCODE_DOWN, 2),
                               {enter, click_here},
                               repeat(SDL_SCANCODE_DOWN, 3),
                               {enter}}),
                        "\r\nControl=2\r\n"},
                    // The pointer stands on the main menu's "Select Controller Type".
                    TypeAhead{"main menu: keys in a window that a click opened in the same pass",
                              "[Setup]\r\nControl=0\r\n",
                              {[] { events::mouse_move_to_cell(40, 15); }},
                              chain({{click_here},
                                     repeat(SDL_SCANCODE_DOWN, 2),
                                     {enter},
                                     repeat(SDL_SCANCODE_DOWN, 3),
                                     {enter}}),
                              "\r\nControl=2\r\n"}));
