// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SDL.h"
#include "screen/input.h"
#include "screen/render.h"
#include "screen/surface.h"
#include "tests/support/event_script.h"
#include "tests/support/screen_fixture.h"

namespace {

// Runs SDL events through the screen library's input code and checks the key codes that come out.
// Each KeyCase names an input mode, a function that queues events and the codes expected;
// KeyTranslation sets the mode, queues the events and compares everything drain_keys returns. The
// later tests use the same queue for what a table row cannot show: repeats, text input following
// the mode, the event hook and what a restart resets. Modifier state and the window title go
// through SDL directly, without events.
struct KeyCase {
    const char *what;
    InputMode mode;
    std::function<void()> push;
    std::vector<KeyCode> expected;
};

// GoogleTest prints a failing row with this. The mode is part of the text because several rows
// share their words, such as the three for "keypad 8".
std::ostream &operator<<(std::ostream &out, const KeyCase &c) {
    return out << c.what << " in mode " << static_cast<int>(c.mode);
}

// ScreenFixture already brings the Test base, as TEST_F uses it directly, so only
// WithParamInterface is added; TestWithParam would bring a second one.
class KeyTranslation : public ScreenFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTranslation, GivesTheModesKeyCodes) {
    const KeyCase &c = GetParam();
    // The mode comes first, so that the events are both queued and read in it.
    scr_set_input_mode(c.mode);
    c.push();
    // The whole list is compared, so an extra code fails as well as a missing one. An expected {}
    // means that no key arrives at all, while {0} means that one key arrives with the code 0.
    EXPECT_EQ(drain_keys(), c.expected);
}

// Only builds the function: the table is filled before any test has started the screen, so the
// event must wait until the test calls it. The copies in the capture are needed because the
// parameters are gone by then.
auto key(SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
    return [=] { events::key(scancode, mod); };
}
// Captures the pointer, not the characters, so the text must outlive the table, as string literals
// do.
auto text(const char *utf8) {
    return [=] { events::text(utf8); };
}

// Text outside ASCII gives its code point plus 384: e-acute is 233 + 384 = 617, and the euro sign
// is 0x20AC + 384 = 8748. Only the first character of a text counts, so the "!" after the euro
// sign gives nothing. Normal mode follows the keyboard layout ('q' on the A key), while raw mode
// goes by the key's position and still gives 97.
const KeyCase key_cases[] = {
    {"A", SCR_INPUT_NORMAL, key(SDL_SCANCODE_A), {97}},
    {"Shift+A", SCR_INPUT_NORMAL, key(SDL_SCANCODE_A, KMOD_LSHIFT), {97}},
    {"A", SCR_INPUT_RAW, key(SDL_SCANCODE_A), {97}},
    {"A key and its text",
     SCR_INPUT_TEXT,
     [] {
         // Typing a letter in text mode brings a key event and a text event; just one code may
         // come out, or the letter would appear twice.
         events::key(SDL_SCANCODE_A);
         events::text("a");
     },
     {97}},
    {"text A", SCR_INPUT_TEXT, text("A"), {65}},
    {"text e-acute", SCR_INPUT_TEXT, text("\xC3\xA9"), {233 + 384}},
    {"text of two characters", SCR_INPUT_TEXT, text("\xE2\x82\xAC!"), {0x20AC + 384}},
    {"undecodable text", SCR_INPUT_TEXT, text("\xFF\xFE"), {0}},
    {"text outside text mode", SCR_INPUT_NORMAL, text("a"), {}},
    {"text in raw mode", SCR_INPUT_RAW, text("a"), {}},
    {"key on a layout with Q there",
     SCR_INPUT_NORMAL,
     [] { events::key_down(SDL_SCANCODE_A, 'q'); },
     {'q'}},
    {"key on a layout with Q there",
     SCR_INPUT_RAW,
     [] { events::key_down(SDL_SCANCODE_A, 'q'); },
     {97}},
    {"accented letter key",
     SCR_INPUT_NORMAL,
     [] { events::key_down(SDL_SCANCODE_APOSTROPHE, 0xE9); },
     {0xE9}},
    {"keypad 8", SCR_INPUT_NORMAL, key(SDL_SCANCODE_KP_8), {Key::Up}},
    {"keypad 8", SCR_INPUT_RAW, key(SDL_SCANCODE_KP_8), {Key::Up}},
    {"keypad 8", SCR_INPUT_TEXT, key(SDL_SCANCODE_KP_8), {}},
    {"keypad Enter", SCR_INPUT_NORMAL, key(SDL_SCANCODE_KP_ENTER), {13}},
    {"keypad Enter", SCR_INPUT_RAW, key(SDL_SCANCODE_KP_ENTER), {13}},
    {"keypad Enter", SCR_INPUT_TEXT, key(SDL_SCANCODE_KP_ENTER), {}},
    {"keypad operators",
     SCR_INPUT_NORMAL,
     [] {
         for (SDL_Scancode scancode :
              {SDL_SCANCODE_KP_DIVIDE, SDL_SCANCODE_KP_MULTIPLY, SDL_SCANCODE_KP_MINUS,
               SDL_SCANCODE_KP_PLUS, SDL_SCANCODE_KP_EQUALS})
             events::key(scancode);
     },
     {'/', '*', '-', '+', '='}},
    {"Windows key", SCR_INPUT_NORMAL, key(SDL_SCANCODE_LGUI), {0}},
    {"Windows key", SCR_INPUT_RAW, key(SDL_SCANCODE_RGUI), {0}},
    {"Escape, Backspace, Return",
     SCR_INPUT_TEXT,
     [] {
         // These keys must come through as keys in text mode. Left gives nothing there, hence
         // three codes for four presses.
         events::key(SDL_SCANCODE_ESCAPE);
         events::key(SDL_SCANCODE_BACKSPACE);
         events::key(SDL_SCANCODE_RETURN);
         events::key(SDL_SCANCODE_LEFT);
     },
     {27, 127, 13}},
    {"arrows and function keys",
     SCR_INPUT_NORMAL,
     [] {
         // The function keys are not one run of codes: F10 is 187 + 9 = 196, but F12 is 216 and
         // not 198.
         events::key(SDL_SCANCODE_LEFT);
         events::key(SDL_SCANCODE_UP);
         events::key(SDL_SCANCODE_RIGHT);
         events::key(SDL_SCANCODE_DOWN);
         events::key(SDL_SCANCODE_F1);
         events::key(SDL_SCANCODE_F10);
         events::key(SDL_SCANCODE_F12);
         events::key(SDL_SCANCODE_PAUSE);
     },
     {172, 173, 174, 175, 187, 196, 216, 255}},
    {"modifier keys",
     SCR_INPUT_RAW,
     [] {
         events::key(SDL_SCANCODE_LCTRL);
         events::key(SDL_SCANCODE_RSHIFT);
         events::key(SDL_SCANCODE_RALT);
         events::key(SDL_SCANCODE_CAPSLOCK);
     },
     {157, 182, 184, 186}},
    {"key without a KeyCode", SCR_INPUT_NORMAL, key(SDL_SCANCODE_NONUSBACKSLASH), {0}},
    {"scancode past every table", SCR_INPUT_RAW, key(SDL_SCANCODE_AUDIOPLAY), {0}},
    {"key up", SCR_INPUT_NORMAL, [] { events::key_up(SDL_SCANCODE_A); }, {}},
    {"close button", SCR_INPUT_TEXT, [] { events::quit(); }, {27}},
    {"wheel up 3", SCR_INPUT_NORMAL, [] { events::wheel(3); }, {Key::WheelUp}},
    {"wheel down 1, still 0",
     SCR_INPUT_RAW,
     [] {
         // Only the direction counts, not the distance, and a movement of 0 falls on the down
         // side, so both events give WheelDown.
         events::wheel(-1);
         events::wheel(0);
     },
     {Key::WheelDown, Key::WheelDown}},
    {"mouse buttons",
     SCR_INPUT_TEXT,
     [] {
         // SDL numbers the middle button 2 and the right one 3, but the codes put right (257)
         // before middle (258). From 4 on the code is 255 + button, up to 15 with 270; 16 and 255
         // give no key, so nine events give seven codes.
         for (int button : {1, 3, 2, 4, 5, 6, 15, 16, 255})
             events::mouse_button(static_cast<Uint8>(button), 0, 0);
     },
     {256, 257, 258, 259, 260, 261, 270}},
};

INSTANTIATE_TEST_SUITE_P(Cases, KeyTranslation, ::testing::ValuesIn(key_cases));

using Input = ScreenFixture;

// The second press comes without a release in between, as it does when a key is held down.
TEST_F(Input, KeyRepeatsTranslateLikeThePress) {
    events::key(SDL_SCANCODE_B);
    events::key(SDL_SCANCODE_B);
    EXPECT_EQ(drain_keys(), (std::vector<KeyCode>{98, 98}));
}

TEST_F(Input, EmptyQueueGivesMinusOne) {
    EXPECT_EQ(scr_get_key(), Key::None);
}

TEST_F(Input, TextInputRunsExactlyInTextMode) {
    EXPECT_EQ(scr_get_input_mode(), SCR_INPUT_NORMAL);
    EXPECT_FALSE(SDL_IsTextInputActive());
    scr_set_input_mode(SCR_INPUT_TEXT);
    EXPECT_TRUE(SDL_IsTextInputActive());
    // Setting the mode that is already active must leave text input running.
    scr_set_input_mode(SCR_INPUT_TEXT);
    EXPECT_TRUE(SDL_IsTextInputActive());
    scr_set_input_mode(SCR_INPUT_RAW);
    EXPECT_FALSE(SDL_IsTextInputActive());
    EXPECT_EQ(scr_get_input_mode(), SCR_INPUT_RAW);
}

TEST_F(Input, RestartReturnsToNormalModeWithoutHook) {
    scr_set_input_mode(SCR_INPUT_TEXT);
    // This hook consumes every event. If it outlived the restart, the C key below would never
    // arrive.
    scr_set_event_hook([](SDL_Event *, void *) { return 1; }, nullptr);
    restart(nullptr);
    EXPECT_EQ(scr_get_input_mode(), SCR_INPUT_NORMAL);
    EXPECT_FALSE(SDL_IsTextInputActive());
    events::key(SDL_SCANCODE_C);
    EXPECT_EQ(scr_get_key(), 'c');
}

struct HookLog {
    std::vector<Uint32> seen;
    bool consume_keys = false;
};

// A nonzero result consumes the event. The type is noted first, so consumed events are in the log
// too.
int log_hook(SDL_Event *event, void *data) {
    auto *log = static_cast<HookLog *>(data);
    log->seen.push_back(event->type);
    return log->consume_keys && event->type == SDL_KEYDOWN;
}

TEST_F(Input, HookSeesEveryEventAndDropsThoseItConsumes) {
    HookLog log;
    log.consume_keys = true;
    scr_set_event_hook(log_hook, &log);
    events::key(SDL_SCANCODE_A);
    events::wheel(1);
    events::key_up(SDL_SCANCODE_A);
    EXPECT_EQ(drain_keys(), (std::vector<KeyCode>{Key::WheelUp}));
    // The key release gives no key code but is in the log, so the hook runs ahead of the
    // translation.
    EXPECT_EQ(log.seen, (std::vector<Uint32>{SDL_KEYDOWN, SDL_MOUSEWHEEL, SDL_KEYUP}));

    // A null hook switches the calls off even with a data pointer given; the log staying at three
    // entries shows it.
    scr_set_event_hook(nullptr, &log);
    events::key(SDL_SCANCODE_A);
    EXPECT_EQ(drain_keys(), (std::vector<KeyCode>{97}));
    EXPECT_EQ(log.seen.size(), 3u);
}

struct ModifierCase {
    Uint16 mods;
    int shift, ctrl, alt;
};

std::ostream &operator<<(std::ostream &out, const ModifierCase &c) {
    return out << "mod state 0x" << std::hex << c.mods;
}

class Modifiers : public ScreenFixture, public ::testing::WithParamInterface<ModifierCase> {};

TEST_P(Modifiers, AnswerForEitherSide) {
    const ModifierCase &c = GetParam();
    SDL_SetModState(static_cast<SDL_Keymod>(c.mods));
    // The answer must be exactly 0 or 1, not the masked bits: KMOD_RSHIFT alone is the bit 2, yet
    // 1 is expected.
    EXPECT_EQ(scr_modifier_held(SCR_MOD_SHIFT), c.shift);
    EXPECT_EQ(scr_modifier_held(SCR_MOD_CTRL), c.ctrl);
    EXPECT_EQ(scr_modifier_held(SCR_MOD_ALT), c.alt);
    // Numbers that name no modifier count as not held.
    EXPECT_EQ(scr_modifier_held(3), 0);
    EXPECT_EQ(scr_modifier_held(-1), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Modifiers,
                         ::testing::Values(ModifierCase{KMOD_NONE, 0, 0, 0},
                                           ModifierCase{KMOD_LSHIFT, 1, 0, 0},
                                           ModifierCase{KMOD_RSHIFT, 1, 0, 0},
                                           ModifierCase{KMOD_LCTRL | KMOD_RALT, 0, 1, 1},
                                           ModifierCase{KMOD_RCTRL, 0, 1, 0},
                                           ModifierCase{KMOD_LALT | KMOD_NUM | KMOD_CAPS, 0, 0, 1},
                                           ModifierCase{KMOD_LGUI | KMOD_MODE, 0, 0, 0}));

TEST_F(Input, WindowTitleIsSet) {
    scr_set_window_title("Kyvane Setup \xC3\xA9");
    EXPECT_STREQ(SDL_GetWindowTitle(scr_get_window()), "Kyvane Setup \xC3\xA9");
}

} // namespace
