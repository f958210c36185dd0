// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Normal starts of the whole program: the panel, the preselections, and saving.
#include <sys/stat.h>

#include "tests/support/app_session.h"

namespace {

using MainMenu = AppSession;

// Steps kept as values, because these tests pass plain lists of steps to run() instead of building
// a Script.
const auto enter = press(SDL_SCANCODE_RETURN);
const auto escape = press(SDL_SCANCODE_ESCAPE);
// A successful save ends the program, so no ESC follows these steps. If the save fails, the error
// box stays open, and the caller must add the keys that close it.
const std::vector<AppStep> save_steps = {select_entry("Save Settings"), enter};

// A file the game has written; the save must leave every byte of what it does not own.
const std::string stored = "[Setup]\r\nDetail=1\r\nControl=1\r\nHaptic=0\r\nsys_midi=1\r\n"
                           "\r\n[Music]\r\nVolume=85\r\nCardType=7\r\nMidiPort=330\r\n"
                           "\r\n[SoundFX]\r\nVolume=85\r\nCardType=6\r\n"
                           "\r\n[Keyboard]\r\nMoveUp=17\r\n"
                           "\r\n[Extra]\r\nkept=yes\r\n";

} // namespace

// Runs the program twice on the same file. The first save may add the missing keys but must keep
// the sections, values and order that are already there; the second must reproduce the file byte
// for byte.
TEST_F(MainMenu, SaveAtOnceWritesOnlyTheSetupAndVideoKeysAndAgainNothing) {
    write_settings(stored);
    std::string status;
    // The empty step gives the status line the extra pass it needs to show the help of the
    // selected entry.
    const auto steps = chain({{[] {}, [&] { status = status_line(); }}, save_steps});

    EXPECT_EQ(run(steps), 0);

    EXPECT_FALSE(ran_out());
    EXPECT_EQ(status, " Select Sound Card that will play Music");
    // Seven keys join the end of the existing Setup section and a new Video section follows the
    // last one. CardType=6 stays although the panel knows no such device, and Keyboard keeps its
    // single key because no layout was accepted.
    const std::string expected =
        "[Setup]\r\nDetail=1\r\nControl=1\r\nHaptic=0\r\nsys_midi=1\r\njoy_ipt_MenuNew=0\r\n"
        "winmm_mpu_device=0\r\ncore_dls_synth=1\r\ncore_midi_port=0\r\n"
        "alsa_output_client=128\r\nalsa_output_port=0\r\nSoundFont=SoundFont.sf2\r\n"
        "\r\n[Music]\r\nVolume=85\r\nCardType=7\r\nMidiPort=330\r\n"
        "\r\n[SoundFX]\r\nVolume=85\r\nCardType=6\r\n"
        "\r\n[Keyboard]\r\nMoveUp=17\r\n"
        "\r\n[Extra]\r\nkept=yes\r\n"
        "\r\n[Video]\r\nfullscreen=0\r\naspect_ratio_correct=1\r\ntxt_fullscreen=0\r\n";
    EXPECT_EQ(escape_bytes(settings()), escape_bytes(expected));

    // Clears the choices of the first run, so the second one gets its values from the file just
    // saved and not from memory.
    setup_config = SetupConfig{};
    EXPECT_EQ(run(save_steps), 0);
    EXPECT_EQ(escape_bytes(settings()), escape_bytes(expected));
}

// The panel must follow a choice at once, while the file stays as it was because the run ends
// without a save.
TEST_F(MainMenu, PanelShowsTheStoredDevicesAndAChoiceAtOnce) {
    write_settings(stored);
    std::string before, after;
    const auto steps = chain({
        {[&] { before = dump_screen_text(0, 2, 80, 8); }},
        {enter, select_entry("UltraSound"), enter}, // music
        {[&] { after = dump_screen_text(0, 2, 80, 8); }, escape},
    });

    EXPECT_EQ(run(steps), 0);

    // Control=1 in the file is Mouse, and CardType=7 in the Music section is the Roland card. The
    // blanks after "Mouse" are part of the check, so leftover text behind the value would fail it.
    EXPECT_NE(before.find("Control Type  : Mouse                       "), std::string::npos);
    EXPECT_NE(before.find("Music Card    : Roland Sound Canvas"), std::string::npos);
    // There is no sound FX device 6.
    EXPECT_NE(before.find("Sound FX Card : None"), std::string::npos);
    EXPECT_NE(after.find("Music Card    : Gravis Ultra Sound"), std::string::npos) << after;
    EXPECT_EQ(settings(), stored);
}

// A route through the menus and the help text expected at its end. The help identifies the
// selected entry, so the test needs no access to the window's widgets.
struct Preselection {
    const char *what;
    std::vector<AppStep> steps; // from the main menu to the window
    const char *status;         // the help text of the selected entry
};

// The instantiation below gives no name generator, so its tests are only numbered; this text is
// what tells them apart in the output.
std::ostream &operator<<(std::ostream &os, const Preselection &p) {
    return os << p.what;
}

class MenuPreselection : public AppSession, public testing::WithParamInterface<Preselection> {};

// Adds an empty pass and a reading of the status line to the route of each case. The script stops
// with the window still open, so there is no check of ran_out() here.
TEST_P(MenuPreselection, SelectsTheEntryOfTheCurrentValueOrTheDefault) {
    write_settings(stored);
    std::string status;
    const auto steps = chain({GetParam().steps, {[] {}, [&] { status = status_line(); }}});

    EXPECT_EQ(run(steps), 0);

    EXPECT_EQ(status, GetParam().status);
}

// From the main menu's first entry; back from a chain, the main menu keeps its selection.
const std::vector<AppStep> sound_fx = {select_entry("Select Sound FX Card"), enter};

// The sound FX windows open one after another: device, port, IRQ, DMA, channels, one ENTER each.
// In "DMA 0 chosen before", the first pass picks 0 and goes on to the channels, one ESC returns to
// the main menu, and four ENTER keys reach the DMA window again. It must then select 0 and not the
// default 1, so a chosen 0 has to differ from no choice.
INSTANTIATE_TEST_SUITE_P(
    Windows, MenuPreselection,
    testing::Values(
        Preselection{"music device",
                     {enter},
                     "Sound Blaster, Sound Blaster 16, Sound Blaster AWE32 and Sound Blaster Pro"},
        Preselection{"music ports", {enter, enter}, " Sets PORT address to 220"},
        Preselection{"music MIDI ports",
                     {enter, select_entry("General Midi", SDL_SCANCODE_UP), enter},
                     " Sets Midi port to 330"},
        Preselection{"sound FX device", sound_fx,
                     " Digital Sound FX  - Sound Blaster, Pro, 16 and AWE32"},
        Preselection{"IRQ", chain({sound_fx, {enter, enter}}), " Sets IRQ to 7"},
        Preselection{"DMA", chain({sound_fx, {enter, enter, enter}}), " Sets DMA to 1"},
        Preselection{"channels", chain({sound_fx, {enter, enter, enter, enter}}),
                     " Will play four Digital sound effects at a time"},
        Preselection{
            "DMA 0 chosen before",
            chain({sound_fx,
                   {enter, enter, enter, select_entry("0", SDL_SCANCODE_UP), enter, escape},
                   {enter, enter, enter, enter}}),
            " Sets DMA to 0"},
        Preselection{"chosen device",
                     chain({sound_fx, {select_entry("Pro Audio Spectrum"), enter, escape, enter}}),
                     " Digital Sound FX  - Pro Audio Spectrum"},
        Preselection{
            "controller type after Mouse",
            {select_entry("Select Controller Type"), enter, select_entry("Mouse"), enter, enter},
            " Use Keyboard for All Controls"}));

// Root ignores file modes, so the whole run happens in a child without root rights.
TEST_F(MainMenu, ReadOnlySettingsShowTheErrorAndKeepTheMenus) {
    SKIP_WITHOUT_POSIX();
    write_settings(stored);
    // The file refuses writing and its folder refuses new entries, so a save can neither overwrite
    // the file nor put another in its place. The parent folder is opened to everyone for passing
    // through, or the child without root rights could not reach the settings at all.
    ASSERT_EQ(chmod(settings_path().c_str(), 0444), 0);
    ASSERT_EQ(chmod(folder().c_str(), 0555), 0);
    ASSERT_EQ(chmod(std::filesystem::path(folder()).parent_path().string().c_str(), 0755), 0);

    // A failed expectation inside a child process would not be counted in the parent, so the child
    // reports through its result: 0 for success, otherwise the number of the check that failed,
    // such as 4 for a missing path.
    const int result = run_in_child(
        [&] {
            std::string error, after;
            const auto steps = chain({
                save_steps,
                {[&] { error = dump_screen_text(); }, escape},
                {[&] { after = dump_screen_text(); }, escape},
            });
            // The last ESC must end the program, which shows that the main menu still takes keys
            // after the error.
            if (run(steps) != 0 || ran_out()) return 1;
            if (error.find("Error") == std::string::npos) return 2;
            if (error.find("The settings could not be saved to") == std::string::npos) return 3;
            if (error.find("/Kyvane/SETUP.INI") == std::string::npos) return 4;
            if (after.find("Main Menu") == std::string::npos) return 5;
            if (after.find("could not be saved") != std::string::npos) return 6;
            return 0;
        },
        true);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(settings(), stored);
}

TEST_F(MainMenu, StaysFocusedBeneathTheWindowsItOpens) {
    write_settings(stored);
    std::vector<int> focused;
    // Runs as a step, so it samples the flag while the window just opened is on top of the main
    // menu.
    const auto note = [&] { focused.push_back(setup_config.main_menu->focused); };
    // Five samples: music device, music ports, sound FX device, controller type and controller
    // configuration. One ESC leads from the ports back to the main menu; the last ESC of all ends
    // the run.
    const auto steps = chain({
        {enter, note, enter, note, escape}, // music device, then ports
        {select_entry("Select Sound FX Card"), enter, note, escape},
        {select_entry("Select Controller Type"), enter, note, escape},
        {select_entry("Controller Config"), enter, note, escape, escape},
    });

    EXPECT_EQ(run(steps), 0);

    EXPECT_EQ(focused, (std::vector<int>{1, 1, 1, 1, 1}));
}

namespace {

// Counts the tables directly inside this one, not those nested deeper. A cell may be null or one
// of the two span markers, which are not widgets, so these must be ruled out before widget_class
// is read.
int tables_in(const Table *table) {
    int tables = 0;
    for (const Widget *cell : table->cells) {
        tables += cell && cell != UI_CELL_SPAN_RIGHT && cell != UI_CELL_SPAN_DOWN &&
                  cell->widget_class == &ui_table_class;
    }
    return tables;
}

} // namespace

// Guards against a rebuild that adds a new table without removing the old one: the count after a
// hundred choices must equal the count at the start.
TEST_F(MainMenu, PanelHoldsOneTableAfterManyChoices) {
    write_settings(stored);
    std::vector<int> tables;
    std::string panel;
    const auto count = [&] { tables.push_back(tables_in(setup_config.panel)); };
    // Two steps down from the first entry select the controller type. The main menu keeps that
    // selection, so each later pair of ENTER keys opens the window and takes the entry it
    // preselects.
    std::vector<AppStep> steps = chain({{count}, repeat(SDL_SCANCODE_DOWN, 2)});
    // Each choice of a control type rebuilds the panel.
    for (int choice = 0; choice < 100; ++choice)
        steps.insert(steps.end(), {enter, enter});
    steps.insert(steps.end(), {count, [&] { panel = dump_screen_text(0, 2, 80, 8); }, escape});

    EXPECT_EQ(run(steps), 0);

    EXPECT_EQ(tables, (std::vector<int>{1, 1}));
    // The stored control type was Mouse, so this text shows that the choices really reached the
    // panel.
    EXPECT_NE(panel.find("Control Type  : Keyboard"), std::string::npos) << panel;
    EXPECT_NE(panel.find("Music Card    : Roland Sound Canvas"), std::string::npos) << panel;
}
