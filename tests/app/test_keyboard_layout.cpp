// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <ostream>

#include "screen/input.h"
#include "tests/app/test_layout_session.h"

namespace {

using KeyboardLayout = LayoutSession;

// The keyboard window's bindings column and the screen rows of three of its rows.
constexpr int binding_left = 41, binding_right = 49;
// Rows count from 0 at the top of the screen. The frame of the Movement group is on row 6, so its
// first entry is on row 7, and the Action group's frame on row 13 puts its three entries on rows
// 14 to 16.
constexpr int up_row = 7, fire_row = 14, mega_row = 16;

// The values match the defaults, so a test that writes this section can tell a changed key from an
// untouched one. The window labels differ from the key names: the Change Special row shows FireSp
// and the Mega Bomb row shows ChangeSp. MegaFire has no row of its own.
constexpr const char *full_keyboard = "\r\n[Keyboard]\r\nMoveUp=72\r\nMoveDn=80\r\nMoveLeft=75\r\n"
                                      "MoveRight=77\r\nFire=29\r\nFireSp=56\r\nChangeSp=57\r\n"
                                      "MegaFire=54\r\n";

// The Keyboard section that a save writes from the seven scan codes, MegaFire last.
std::string saved_keys(int up, int fire, int change_special) {
    // Only three values vary between the tests; the rest repeat full_keyboard, so a save that
    // disturbs another binding fails the comparison. Lines end in "\n" alone because section()
    // strips the "\r".
    return "MoveUp=" + std::to_string(up) +
           "\nMoveDn=80\nMoveLeft=75\nMoveRight=77\nFire=" + std::to_string(fire) +
           "\nFireSp=56\nChangeSp=" + std::to_string(change_special) + "\nMegaFire=54\n";
}

// The binding shown in a row.
Script &binding_shot(Script &script, std::string &into, int row) {
    // The step keeps a reference to the string and fills it only when the script runs, so the
    // string must outlive run_script(). Trailing blanks are cut, which lets the tests compare with
    // "UP" instead of a padded cell.
    return script.text_at(into, binding_left, row, binding_right);
}

} // namespace

// With no Keyboard section in the file, the window has to fall back on the built-in bindings. The
// three ESC keys then leave the keyboard window, the controller configuration and the main menu,
// so the run ends without a save.
TEST_F(KeyboardLayout, DefaultLayoutShowsArrowsCtrlAltSpace) {
    write_settings(settings_file());
    std::string window;
    Script script;
    script.keyboard_window()
        .shot(window, 22, 6, 55, 18)
        .keys({SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE});
    run_script(script);
    EXPECT_EQ(window, screen_lines({
                          "┌ Movement ─────────────────────┐",
                          "│ Up               UP           │",
                          "│ Down             DOWN         │",
                          "│ Left             LEFT         │",
                          "│ Right            RIGHT        │",
                          "└───────────────────────────────┘",
                          "                                 ",
                          "┌ Action ───────────────────────┐",
                          "│ Fire             CTRL         │",
                          "│ Change Special   ALT          │",
                          "│ Mega Bomb        SPACE        │",
                          "└───────────────────────────────┘",
                      }));
}

// One key pressed in the capture box for Up, with the texts of three rows afterwards and the
// section that an accept and a save must produce. The name also becomes the test name once
// CaseName has dropped its blanks, so names must still differ without them.
struct KeyCapture {
    const char *name;
    SDL_Scancode key;
    bool shift; // held as the capture starts
    const char *up;
    const char *fire;
    // The row labelled Mega Bomb, whose scan code is saved as ChangeSp.
    const char *mega_bomb;
    std::string saved;
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's name instead
// of raw bytes.
std::ostream &operator<<(std::ostream &out, const KeyCapture &c) {
    return out << c.name;
}

using KeyCaptureCases = LayoutCases<KeyCapture>;

// The capture for Up takes the next key in raw mode, clears the other bindings of that key
// unless Shift was held, and leaves normal mode again however the box closes.
TEST_P(KeyCaptureCases, CaptureForUpAndAccept) {
    const KeyCapture &c = GetParam();
    write_settings(settings_file(full_keyboard));
    std::string up, fire, mega;
    // Starts as a mode that the test does not expect, so the check also fails if the step that
    // reads the mode never runs.
    InputMode mode = SCR_INPUT_TEXT;
    Script script;
    script.keyboard_window();
    if (c.shift)
        script.shifted(SDL_SCANCODE_RETURN);
    else
        script.key(SDL_SCANCODE_RETURN);
    // The mode is read one step after the key, when the box has already handled it. ENTER opened
    // the box on Up, the row selected when the window opens.
    script.key(c.key).then([&mode] { mode = scr_get_input_mode(); });
    binding_shot(script, up, up_row);
    binding_shot(script, fire, fire_row);
    binding_shot(script, mega, mega_row);
    // This F10 goes to the keyboard window, not to the box, even in the case where F10 was the
    // captured key. It accepts the layout and leaves the controller configuration on top, where
    // the save steps have to start.
    script.key(SDL_SCANCODE_F10).save_from_controller_config();
    run_script(script);
    EXPECT_EQ(mode, SCR_INPUT_NORMAL);
    EXPECT_EQ(up, c.up);
    EXPECT_EQ(fire, c.fire);
    EXPECT_EQ(mega, c.mega_bomb);
    EXPECT_EQ(section("Keyboard"), c.saved);
}

// Space has scan code 57, which ChangeSp already holds: without Shift, Up becomes 57 and ChangeSp
// drops to 0; with Shift, both are 57. Right Ctrl is saved as 29, the code of Fire, so Fire is
// cleared. F10, ENTER and ESC show that the box sees these keys before the window can act on them.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCaptureCases,
    testing::Values(
        KeyCapture{"Space clears Mega Bomb", SDL_SCANCODE_SPACE, false, "SPACE", "CTRL", "(none)",
                   saved_keys(57, 29, 0)},
        KeyCapture{"Space with Shift keeps both", SDL_SCANCODE_SPACE, true, "SPACE", "CTRL",
                   "SPACE", saved_keys(57, 29, 57)},
        KeyCapture{"F10 is a key", SDL_SCANCODE_F10, false, "F10", "CTRL", "SPACE",
                   saved_keys(68, 29, 57)},
        KeyCapture{"ENTER is a key", SDL_SCANCODE_RETURN, false, "ENTER", "CTRL", "SPACE",
                   saved_keys(28, 29, 57)},
        KeyCapture{"right Ctrl is Ctrl", SDL_SCANCODE_RCTRL, false, "CTRL", "(none)", "SPACE",
                   saved_keys(29, 0, 57)},
        KeyCapture{"keypad minus is minus", SDL_SCANCODE_KP_MINUS, false, "-", "CTRL", "SPACE",
                   saved_keys(12, 29, 57)},
        // No scan code gives Num Lock: the scan code to save stays, 0 before any accept.
        KeyCapture{"Num Lock keeps the scan code to save", SDL_SCANCODE_NUMLOCKCLEAR, false,
                   "NUMLCK", "CTRL", "SPACE", saved_keys(0, 29, 57)},
        KeyCapture{"ESC aborts", SDL_SCANCODE_ESCAPE, false, "UP", "CTRL", "SPACE",
                   saved_keys(72, 29, 57)}),
    CaseName());

// Several scan codes can stand for one key, and an accept replaces the stored code by the first
// one: 54 shows as SHIFT and is saved as 42, 74 shows as "-" and is saved as 12. The four keys
// missing from the file are saved with their defaults.
TEST_F(KeyboardLayout, StoredScanCodesShowTheirKeysAndSaveTheFirstScanCodeOfThatKey) {
    // 300 lies beyond the table: no key, saved as scan code 0.
    write_settings(settings_file(
        "\r\n[Keyboard]\r\nMoveUp=54\r\nMoveDn=74\r\nMoveLeft=84\r\nMoveRight=300\r\n"));
    std::string movement;
    Script script;
    script.keyboard_window()
        .shot(movement, binding_left, up_row, binding_right, up_row + 4)
        .key(SDL_SCANCODE_F10)
        .save_from_controller_config();
    run_script(script);
    EXPECT_EQ(movement, screen_lines({"SHIFT   ", "-       ", "(none)  ", "(none)  "}));
    EXPECT_EQ(section("Keyboard"), "MoveUp=42\nMoveDn=12\nMoveLeft=0\nMoveRight=0\nFire=29\n"
                                   "FireSp=56\nChangeSp=57\nMegaFire=54\n");
}

// Backspace acts on the selected row directly, without a capture box. The key stays in the file
// with the value 0 instead of being removed.
TEST_F(KeyboardLayout, BackspaceClearsTheBindingAndAcceptSavesScanCodeZero) {
    write_settings(settings_file(full_keyboard));
    std::string up;
    Script script;
    script.keyboard_window().key(SDL_SCANCODE_BACKSPACE);
    binding_shot(script, up, up_row).key(SDL_SCANCODE_F10).save_from_controller_config();
    run_script(script);
    EXPECT_EQ(up, "(none)");
    EXPECT_EQ(section("Keyboard"), saved_keys(0, 29, 57));
}

// ESC keeps the change for the next opening of the window, but only F10 makes Save write it.
TEST_F(KeyboardLayout, EscapeKeepsTheChangeButSaveWritesNothingWithoutAccept) {
    write_settings(settings_file(full_keyboard));
    std::string reopened;
    Script script;
    // ENTER and A bind Up, ESC closes the window, and the last ENTER opens it again, because the
    // controller configuration keeps its selection.
    script.keyboard_window().keys(
        {SDL_SCANCODE_RETURN, SDL_SCANCODE_A, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_RETURN});
    binding_shot(script, reopened, up_row).key(SDL_SCANCODE_ESCAPE).save_from_controller_config();
    run_script(script);
    EXPECT_EQ(reopened, "A");
    EXPECT_EQ(section("Keyboard"), saved_keys(72, 29, 57));
    EXPECT_EQ(setup_config.keyboard_accepted, 0);
}

// Everything is read while the box is still open. One of the four ESC keys is for the box itself,
// the other three for the windows beneath it and the main menu.
TEST_F(KeyboardLayout, CaptureBoxWaitsInRawModeInBlueOnLightGrey) {
    write_settings(settings_file());
    std::string box, colours;
    InputMode waiting = SCR_INPUT_NORMAL;
    Script script;
    script.keyboard_window()
        .key(SDL_SCANCODE_RETURN)
        .shot(box, 23, 11, 57, 16)
        .then([&] {
            waiting = scr_get_input_mode();
            colours = dump_screen_attrs(30, 12, 32, 13);
        })
        .keys({SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE});
    run_script(script);
    EXPECT_EQ(box, screen_lines({
                       "┌────────────────────────────────┐",
                       "│         Press New Key          │",
                       "├────────────────────────────────┤",
                       "│           ESC=Abort            │",
                       "└────────────────────────────────┘",
                   }));
    EXPECT_EQ(waiting, SCR_INPUT_RAW);
    // Blue text on light grey: "es" of "Press".
    EXPECT_EQ(colours, "7171\n");
}

// The help texts are the game's own, odd wording included.
TEST_F(KeyboardLayout, EachBindingShowsItsHelpText) {
    write_settings(settings_file());
    // Sized before the steps are built, since each step holds a reference to one element; growing
    // the vector later would leave those references dangling.
    std::vector<std::string> helps(SETUP_KEY_COUNT);
    Script script;
    // Widgets post their help while they are drawn, so the status line shows it one pass later.
    script.keyboard_window().then([] {});
    // Each turn reads the help of the current row and moves down, then spends an empty pass so
    // that the status line has caught up before the next reading.
    for (std::string &help : helps)
        script.then([&help] { help = status_line(); }).key(SDL_SCANCODE_DOWN).then([] {});
    script.keys({SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE});
    run_script(script);
    EXPECT_EQ(helps, (std::vector<std::string>{"Move ship forward", "Move ship backwards",
                                               "Move ship to the left", "Move ship to the right",
                                               "Fire main weapons",
                                               "Fire special weapons the you pickup/buy",
                                               "Change to next available special weapon"}));
}
