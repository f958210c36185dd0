// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <ostream>

#include "tests/app/test_layout_session.h"

namespace {

using MouseLayout = LayoutSession;

// The mouse window's bindings column and the screen rows of its three rows.
constexpr int binding_left = 40, binding_right = 53;
// The rows show the keys Fire, FireSp and ChangeSp in this order, so the Mega Bomb row shows
// ChangeSp.
constexpr int fire_row = 9, change_row = 10, mega_row = 11;

// Button numbers start at 0: 0 is the left button, 1 the right and 2 the middle one.
constexpr const char *mouse_section = "\r\n[Mouse]\r\nFire=0\r\nFireSp=1\r\nChangeSp=2\r\n";

// The three bindings as the window shows them.
Script &bindings_shot(Script &script, std::string (&into)[3]) {
    // Three steps with no input between them, so all three texts show the same state. The array is
    // taken by reference because the steps fill it later, during the run.
    script.text_at(into[0], binding_left, fire_row, binding_right);
    script.text_at(into[1], binding_left, change_row, binding_right);
    return script.text_at(into[2], binding_left, mega_row, binding_right);
}

} // namespace

// The first F10 closes the window with the layout accepted; the two ENTER keys reopen it and start
// the capture for Fire, which the wheel then ends. After the refused F10, ESC must lead to the
// controller configuration, where the save steps begin.
TEST_F(MouseLayout, WheelBindsButton4AndF10ShowsTheErrorAndWithdrawsTheAcceptance) {
    write_settings(settings_file(mouse_section));
    std::string fire, error;
    Script script;
    // A first F10 accepts the layout; the second, with the wheel bound, must withdraw that.
    script.mouse_window().key(SDL_SCANCODE_F10).keys({SDL_SCANCODE_RETURN, SDL_SCANCODE_RETURN});
    script.then([] { events::wheel(1); });
    script.text_at(fire, binding_left, fire_row, binding_right)
        .key(SDL_SCANCODE_F10)
        .shot(error, 8, 9, 72, 16)
        .key(SDL_SCANCODE_ESCAPE)
        .save_from_controller_config();
    run_script(script);
    EXPECT_EQ(fire, "BUTTON 4");
    EXPECT_EQ(error, screen_lines({
                         "│                            Error                             │",
                         "├──────────────────────────────────────────────────────────────┤",
                         "│ Only LEFT BUTTON, RIGHT BUTTON and MID BUTTON are supported! │",
                         "│ Please reconfigure mouse buttons before save!                │",
                         "├──────────────────────────────────────────────────────────────┤",
                         "│                          ESC=Abort                           │",
                         "└──────────────────────────────────────────────────────────────┘",
                     }));
    EXPECT_EQ(setup_config.mouse_accepted, 0);
    // The section is as it was loaded: neither the wheel's button nor the earlier acceptance leads
    // to a write.
    EXPECT_EQ(section("Mouse"), "Fire=0\nFireSp=1\nChangeSp=2\n");
}

// Covers the right button bound to Fire while it still belongs to the second row.
struct RightButtonCapture {
    const char *name;
    bool shift; // held as the capture starts
    const char *change_weapon;
    // A cleared mouse binding has no line here at all, unlike a cleared key, which is saved as 0.
    const char *saved;
};

std::ostream &operator<<(std::ostream &out, const RightButtonCapture &c) {
    return out << c.name;
}

using RightButtonForFire = LayoutCases<RightButtonCapture>;

TEST_P(RightButtonForFire, ClearsTheDuplicateUnlessShiftWasHeld) {
    const RightButtonCapture &c = GetParam();
    write_settings(settings_file(mouse_section));
    std::string shown[3];
    Script script;
    script.mouse_window();
    // shifted() releases Shift in a step of its own before the click, so the box has to remember
    // how it was opened.
    if (c.shift)
        script.shifted(SDL_SCANCODE_RETURN);
    else
        script.key(SDL_SCANCODE_RETURN);
    // A cell away from the bindings, since the box takes a click wherever it lands.
    script.click(5, 20, SDL_BUTTON_RIGHT);
    bindings_shot(script, shown).key(SDL_SCANCODE_F10).save_from_controller_config();
    run_script(script);
    EXPECT_EQ(shown[0], "RIGHT BUTTON");
    EXPECT_EQ(shown[1], c.change_weapon);
    EXPECT_EQ(shown[2], "MID BUTTON");
    EXPECT_EQ(section("Mouse"), c.saved);
}

// Fire goes from 0 to 1, the value FireSp already has. Without Shift FireSp loses its button and
// its line; with Shift both lines hold 1.
INSTANTIATE_TEST_SUITE_P(Shift, RightButtonForFire,
                         testing::Values(RightButtonCapture{"without", false, "(none)",
                                                            "Fire=1\nChangeSp=2\n"},
                                         RightButtonCapture{"held", true, "RIGHT BUTTON",
                                                            "Fire=1\nFireSp=1\nChangeSp=2\n"}),
                         CaseName());

// One way of leaving the capture box opened for the second row, with the texts that the first two
// rows must show afterwards.
struct BoxExit {
    const char *name;
    bool click_abort; // else ESC
    const char *fire;
    const char *change_weapon;
};

std::ostream &operator<<(std::ostream &out, const BoxExit &c) {
    return out << c.name;
}

using CaptureBoxExit = LayoutCases<BoxExit>;

// The box takes every click before its own actions do; only ESC leaves it without a binding.
TEST_P(CaptureBoxExit, ClickOnAbortBindsTheLeftButtonAndEscapeBindsNothing) {
    const BoxExit &c = GetParam();
    write_settings(settings_file(mouse_section));
    std::string shown[3];
    bool box_closed = false;
    Script script;
    // DOWN moves off Fire first, so that a left click binds a button that another row holds and
    // the result can be seen in both rows.
    script.mouse_window().keys({SDL_SCANCODE_DOWN, SDL_SCANCODE_RETURN});
    if (c.click_abort)
        script.click_action(1);
    else
        script.key(SDL_SCANCODE_ESCAPE);
    // The capture box has no title and the mouse window has one, so a titled window on top means
    // that the box has closed.
    script.then([&box_closed] { box_closed = ui_desktop_top_window()->title != nullptr; });
    bindings_shot(script, shown)
        .keys({SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE});
    run_script(script);
    EXPECT_TRUE(box_closed);
    EXPECT_EQ(shown[0], c.fire);
    EXPECT_EQ(shown[1], c.change_weapon);
}

// The click on the abort action counts as the left button: the second row takes it and Fire, its
// former owner, shows "(none)". ESC leaves both rows as loaded.
INSTANTIATE_TEST_SUITE_P(Exits, CaptureBoxExit,
                         testing::Values(BoxExit{"ClickOnAbort", true, "(none)", "LEFT BUTTON"},
                                         BoxExit{"Escape", false, "LEFT BUTTON", "RIGHT BUTTON"}),
                         CaseName());

// Delete works on the selected row without a capture box. Accepting a layout with an empty binding
// is allowed, and the save then drops the Fire line that was in the file.
TEST_F(MouseLayout, DeleteClearsTheBindingAndAcceptRemovesItsKeyOnSave) {
    write_settings(settings_file(mouse_section));
    std::string fire;
    Script script;
    script.mouse_window()
        .key(SDL_SCANCODE_DELETE)
        .text_at(fire, binding_left, fire_row, binding_right)
        .key(SDL_SCANCODE_F10)
        .save_from_controller_config();
    run_script(script);
    EXPECT_EQ(fire, "(none)");
    EXPECT_EQ(setup_config.mouse_accepted, 1);
    EXPECT_EQ(section("Mouse"), "FireSp=1\nChangeSp=2\n");
}
