// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <sstream>

#include "tests/app/test_layout_session.h"

namespace {

using AdditionalFeatures = LayoutSession;

// The rows below System MIDI are missing because they appear only while it is on. The comparison
// covers the whole window, so a changed caption, order or width shows up here.
const std::string default_window = screen_lines({
    "┌──────────────────────────────────────────────────────────────┐",
    "│ Additional Features                                          │",
    "├─ Video ──────────────────────────────────────────────────────┤",
    "│ ( ) Fullscreen                                               │",
    "│ (•) Aspect Ratio                                             │",
    "│ ( ) Text Mode Fullscreen                                     │",
    "├─ Audio ──────────────────────────────────────────────────────┤",
    "│ ( ) System MIDI                                              │",
    "│ TSF SoundFont Filename: SoundFont.sf2                        │",
    "├─ Controller ─────────────────────────────────────────────────┤",
    "│ (•) Haptic (Game Controller Rumble Support)                  │",
    "│ ( ) New Joystick Menu Input                                  │",
    "├──────────────────────────────────────────────────────────────┤",
    "│ ESC=Abort                                       ENTER=Accept │",
    "└──────────────────────────────────────────────────────────────┘",
});

// System MIDI on with the Core Audio DLS synthesizer, as by default.
const std::string system_midi_rows = screen_lines({
    "│ (•) System MIDI                                              │",
    "│     Windows Multimedia MIDI Device: 0    (Default = 0)       │",
    "│     (•) Core Audio DLS Synthesizer                           │",
    "│     ALSA Output Port: 128  :0  (Default = 128:0)             │",
    "│ TSF SoundFont Filename: SoundFont.sf2                        │",
});

// The rows of the Audio group, between its separator and the next.
std::string audio_rows(const std::string &window) {
    // Walks the window line by line and keeps what follows the Audio separator. Each kept row ends
    // in a line break, the form screen_lines gives, so the two compare directly. A window without
    // an Audio group gives an empty string.
    std::istringstream lines(window);
    std::string line, rows;
    bool inside = false;
    while (std::getline(lines, line)) {
        // Each separator sets the state anew: "├─ Audio" turns it on, while "├─ Controller" or the
        // plain line above the actions turns it off. The separators themselves are not kept.
        if (line.starts_with("├")) {
            inside = line.starts_with("├─ Audio");
            continue;
        }
        if (inside) rows += line + "\n";
    }
    return rows;
}

// Down from "Fullscreen", the first row, to the row'th selectable row below it.
Script &down(Script &script, int rows) {
    for (int i = 0; i < rows; ++i)
        script.key(SDL_SCANCODE_DOWN);
    // Returns the script it was given, so that calls can go on in a chain.
    return script;
}

// Counted from Fullscreen as 0: Aspect Ratio is 1, Text Mode Fullscreen 2 and System MIDI 3. With
// System MIDI on, the Windows device is 4, Core Audio 5 and the ALSA client 6. With it off, the
// SoundFont row follows directly and is 4 as well, so windows_midi and soundfont hold for
// different states of the window. Turning Core Audio off adds a row above the ALSA client, and
// alsa_client no longer fits.
constexpr int system_midi = 3, windows_midi = 4, alsa_client = 6, soundfont = 4;

// Stored as exactly 1, so the MIDI rows are there from the moment the window opens.
const std::string system_midi_on = "\r\n[Setup]\r\nDetail=1\r\nsys_midi=1\r\n";

} // namespace

TEST_F(AdditionalFeatures, DefaultsShowTheAlwaysShownRows) {
    write_settings(settings_file());
    std::string window;
    Script script;
    // The first ESC closes this window and the second leaves the main menu, which ends the run
    // without a save.
    script.features_window().top_window_shot(window).keys(
        {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE});
    run_script(script);
    EXPECT_EQ(window, default_window);
}

TEST_F(AdditionalFeatures, SystemMidiShowsItsRowsAndCoreAudioOffAddsTheCoreMidiRow) {
    write_settings(settings_file());
    std::string midi_on, core_audio_off;
    Script script;
    // ENTER toggles the check box and leaves the selection on it, so the next moves count from row
    // 3.
    down(script.features_window(), system_midi).key(SDL_SCANCODE_RETURN).top_window_shot(midi_on);
    // Two rows down from System MIDI, 3 + 2 = 5, is the Core Audio check box, which ENTER turns
    // off.
    script.keys({SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN, SDL_SCANCODE_RETURN})
        .top_window_shot(core_audio_off)
        .keys({SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE});
    run_script(script);
    EXPECT_EQ(audio_rows(midi_on), system_midi_rows);
    EXPECT_EQ(audio_rows(core_audio_off),
              screen_lines({
                  "│ (•) System MIDI                                              │",
                  "│     Windows Multimedia MIDI Device: 0    (Default = 0)       │",
                  "│     ( ) Core Audio DLS Synthesizer                           │",
                  "│     Core MIDI Port: 0    (Default = 0)                       │",
                  "│     ALSA Output Port: 128  :0  (Default = 128:0)             │",
                  "│ TSF SoundFont Filename: SoundFont.sf2                        │",
              }));
}

// The rows test for exactly 1; the check box shows any value but 0 as on.
TEST_F(AdditionalFeatures, StoredSystemMidiOfTwoShowsCheckedButKeepsTheRowsHidden) {
    write_settings("\r\n[Setup]\r\nDetail=1\r\nsys_midi=2\r\n");
    std::string stored, toggled_twice;
    Script script;
    // The first ENTER turns the box off and the second turns it on again. That stores 1 in place
    // of the old 2, so the rows appear although the box looks the same as before.
    down(script.features_window().top_window_shot(stored), system_midi)
        .keys({SDL_SCANCODE_RETURN, SDL_SCANCODE_RETURN})
        .top_window_shot(toggled_twice)
        .keys({SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE});
    run_script(script);
    EXPECT_EQ(audio_rows(stored),
              screen_lines({
                  "│ (•) System MIDI                                              │",
                  "│ TSF SoundFont Filename: SoundFont.sf2                        │",
              }));
    EXPECT_EQ(audio_rows(toggled_twice), system_midi_rows);
}

// One edit of a text field and the trace it must leave in the saved file. The row counts assume
// that System MIDI is on and Core Audio too.
struct FieldEdit {
    const char *name;
    int row;           // selectable rows below "Fullscreen"
    const char *typed; // while the field is being edited
    const char *key;   // its line in the saved Setup section, or the key that must be missing
    bool removed;
};

std::ostream &operator<<(std::ostream &out, const FieldEdit &c) {
    return out << c.name;
}

using FieldEdits = LayoutCases<FieldEdit>;

TEST_P(FieldEdits, TypedValueReachesTheSave) {
    const FieldEdit &c = GetParam();
    // Without System MIDI on, neither field would be in the window and the row counts would lead
    // elsewhere.
    write_settings(system_midi_on);
    Script script;
    // The first ENTER opens the field for editing and the one after the typing takes the value
    // over; only then is the window left and the file saved.
    down(script.features_window(), c.row).key(SDL_SCANCODE_RETURN).typed(c.typed);
    script.key(SDL_SCANCODE_RETURN).save_from_features();
    run_script(script);
    const std::string setup = section("Setup");
    // A key that must be missing is searched with its "=", whatever its value. Otherwise the whole
    // line is matched between two line breaks, so "winmm_mpu_device=1234" would not pass for 123.
    // That needs a line before it, so the section's first key cannot be tested this way.
    if (c.removed)
        EXPECT_EQ(setup.find(std::string(c.key) + "="), std::string::npos) << setup;
    else
        EXPECT_NE(setup.find(std::string("\n") + c.key + "\n"), std::string::npos) << setup;
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldEdits,
                         testing::Values(
                             // The Windows MIDI field takes three characters.
                             FieldEdit{"WindowsMidiKeepsThreeDigits", windows_midi, "1234",
                                       "winmm_mpu_device=123", false},
                             // -1 is written as the empty value, which removes the key.
                             FieldEdit{"AlsaClientMinusOneRemovesTheKey", alsa_client, "-1",
                                       "alsa_output_client", true}),
                         CaseName());

// Every opening makes its own heap copy of the name; DEL empties the one of this opening.
TEST_F(AdditionalFeatures, DeleteOnTheSoundFontFieldRemovesTheKeyOnSave) {
    // System MIDI is not stored and is off by default, so the SoundFont row is the fourth below
    // Fullscreen.
    write_settings("\r\n[Setup]\r\nDetail=1\r\nSoundFont=Big.sf2\r\n");
    std::string first, field;
    Script script;
    // ESC goes back to the main menu with the entry still selected, so ENTER opens the window a
    // second time, and the edit below is made in that second opening.
    script.features_window().top_window_shot(first).keys(
        {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_RETURN});
    // The reopened window starts at Fullscreen again, so the rows are counted from the top. DEL
    // acts on the selected row without opening it for editing.
    down(script, soundfont).key(SDL_SCANCODE_DELETE).top_window_shot(field).save_from_features();
    run_script(script);
    EXPECT_NE(audio_rows(first).find("│ TSF SoundFont Filename: Big.sf2 "), std::string::npos)
        << first;
    EXPECT_NE(
        audio_rows(field).find("│ TSF SoundFont Filename:                                      │"),
        std::string::npos)
        << field;
    // An empty name is not written as "SoundFont=": the whole key goes.
    EXPECT_EQ(section("Setup").find("SoundFont="), std::string::npos) << section("Setup");
}

TEST_F(AdditionalFeatures, AcceptTogglesTheSelectedCheckBoxAndLeavesTheWindowOpen) {
    write_settings(settings_file());
    std::string window;
    Script script;
    // Nothing has moved the selection since the window opened, so the click acts on Fullscreen.
    // The shot and the save that follows both need the window to be still open.
    script.features_window().click_action(2).top_window_shot(window).save_from_features();
    run_script(script);
    EXPECT_NE(window.find("│ (•) Fullscreen "), std::string::npos) << window;
    // The whole section is compared, so the test also shows that the two other check boxes kept
    // their defaults.
    EXPECT_EQ(section("Video"), "fullscreen=1\naspect_ratio_correct=1\ntxt_fullscreen=0\n");
}
