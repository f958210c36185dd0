// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Each command line beside the key presses that make the same choices in the windows: both
// start from the same file, and SETUP.INI must come out byte for byte the same.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/app/test_command_line.h"
#include "tests/support/virtual_pad.h"

namespace {

// A row is a plain aggregate, so one that leaves out the last field gets false for controller. Two
// fields decide how the test body drives the windows: windows supplies the script, and a null
// windows makes the fixture build it instead.
struct Equivalent {
    const char *name;
    Start start;
    std::vector<std::string> arguments;
    // A plain function pointer takes lambdas without captures, so a row here cannot reach the
    // fixture's controller. That is why the joystick row passes nullptr and the test body calls
    // joystick_script for it.
    void (*windows)(Script &script); // from the first window to the end of the program
    bool controller = false;         // a virtual controller is attached for the windows
};

// GoogleTest prints a failing parameter with this, for example "MusicAdlib: --set=music=adlib".
// Arguments are joined by blanks without quotes, so "music=Sound Canvas" reads like two words
// although it is one argument.
std::ostream &operator<<(std::ostream &out, const Equivalent &c) {
    out << c.name << ':';
    for (const std::string &argument : c.arguments)
        out << ' ' << argument;
    return out;
}

using E = Equivalent;
using S = Script;
using enum Start;

// The first run's windows, each left with ENTER on what it preselects: the controller type,
// the music device and its port, the sound FX device and its port, IRQ, DMA and channels.
constexpr int first_run_windows = 8;

void save(S &s) {
    choose(s, {"Save Settings"});
}

// From the keyboard window on top, the key captured for the row'th row below the first.
S &capture_key(S &s, int row, SDL_Scancode key) {
    // The steps count from the row selected now, which for a second capture is the row the first
    // one left. With 0, 4 and 2 in turn the captures land on rows 0, 4 and 6.
    for (int i = 0; i < row; ++i)
        s.key(SDL_SCANCODE_DOWN);
    // ENTER must come first: it starts the capture, and the next key is then taken as the binding.
    return s.key(SDL_SCANCODE_RETURN).key(key);
}

// Works on the selected row and does not move, so a caller that binds two rows adds its own DOWN
// between the calls.
S &click_button(S &s, Uint8 button) {
    return s.key(SDL_SCANCODE_RETURN).click(40, 20, button);
}

// F10 on a layout window, ESC on "Controller Configuration", then the save.
void accept_and_save(S &s) {
    s.key(SDL_SCANCODE_F10).save_from_controller_config();
}

// Each script has to go as far as saving, because the test compares the file left on disk. The
// spellings in the arguments differ from the window labels on purpose of coverage: "SB-AWE-32"
// stands for "SB AWE 32" and "waveblaster" for "WaveBlaster".
const Equivalent cases[] = {
    // Every music device, with and without the value of its port window.
    E{"MusicGeneralMidi",
      first_run_file,
      {"--set", "music=general-midi"},
      [](S &s) {
          choose(s, {"Select Music Card", "General Midi", ""}), save(s);
      }},
    E{"MusicSoundCanvasPort",
      first_run_file,
      {"--set", "music=Sound Canvas", "--set", "music-midi-port=336"},
      [](S &s) {
          choose(s, {"Select Music Card", "Sound Canvas", "336"}), save(s);
      }},
    E{"MusicWaveBlasterPort",
      first_run_file,
      {"--set", "music-midi-port=300", "--set", "music=waveblaster"},
      [](S &s) {
          // The command line names the port before the device, while the windows ask for the
          // device first. Equal files therefore also show that the order of these two settings
          // does not matter.
          choose(s, {"Select Music Card", "WaveBlaster", "300"}), save(s);
      }},
    E{"MusicAwe32",
      first_run_file,
      {"--set", "music=SB-AWE-32"},
      [](S &s) {
          choose(s, {"Select Music Card", "SB AWE 32", ""}), save(s);
      }},
    E{"MusicSoundBlasterPort",
      first_run_file,
      {"--set", "music=sound-blaster", "--set", "music-port=240"},
      [](S &s) {
          // The Sound Blaster's port goes by music-port, whereas the MIDI devices above use
          // music-midi-port.
          choose(s, {"Select Music Card", "Sound Blaster", "240"}), save(s);
      }},
    E{"MusicProAudioSpectrum",
      first_run_file,
      {"--set", "music=pro-audio-spectrum"},
      [](S &s) {
          // No port entry follows the device, so the save comes right after it.
          choose(s, {"Select Music Card", "Pro Audio Spectrum"}), save(s);
      }},
    E{"MusicUltraSound",
      first_run_file,
      {"--set", "music=ultrasound"},
      [](S &s) {
          choose(s, {"Select Music Card", "UltraSound"}), save(s);
      }},
    E{"MusicAdlib",
      first_run_file,
      {"--set=music=adlib"},
      [](S &s) {
          // The option and its assignment are one argument here, so the first equals sign ends
          // "--set" and the second separates name from value.
          choose(s, {"Select Music Card", "Adlib"}), save(s);
      }},
    E{"MusicNone",
      first_run_file,
      {"--set", "music=none"},
      [](S &s) {
          choose(s, {"Select Music Card", "NONE"}), save(s);
      }},
    // Every sound FX device, the Sound Blaster's chain with every value and with none.
    E{"SoundFxGeneralMidiPort",
      first_run_file,
      {"--set", "sound-fx=general-midi", "--set", "sound-fx-midi-port=320"},
      [](S &s) {
          choose(s, {"Select Sound FX Card", "General Midi", "320"}), save(s);
      }},
    E{"SoundFxSoundCanvas",
      first_run_file,
      {"--set", "sound-fx=sound-canvas"},
      [](S &s) {
          choose(s, {"Select Sound FX Card", "Sound Canvas", ""}), save(s);
      }},
    E{"SoundFxSoundBlasterChain",
      first_run_file,
      {"--set", "sound-fx=sound-blaster", "--set", "sound-fx-port=240", "--set", "sound-fx-irq=5",
       "--set", "sound-fx-dma=0", "--set", "sound-fx-channels=8"},
      [](S &s) {
          // The entries after the device answer port, IRQ, DMA and channels in that order. The
          // channel count is 8 in the arguments and "Eight" in the window.
          choose(s, {"Select Sound FX Card", "Sound Blaster", "240", "5", "0", "Eight"}), save(s);
      }},
    E{"SoundFxSoundBlasterPreselected",
      first_run_file,
      {"--set", "sound-fx=Sound Blaster"},
      [](S &s) {
          choose(s, {"Select Sound FX Card", "Sound Blaster", "", "", "", ""}), save(s);
      }},
    E{"SoundFxProAudioSpectrum",
      first_run_file,
      {"--set", "sound-fx=pro-audio-spectrum", "--set", "sound-fx-channels=two"},
      [](S &s) {
          // The channel count is given as a word here, and this device goes straight from its own
          // window to the channels.
          choose(s, {"Select Sound FX Card", "Pro Audio Spectrum", "Two"}), save(s);
      }},
    E{"SoundFxUltraSound",
      first_run_file,
      {"--set", "sound-fx=ultrasound"},
      [](S &s) {
          choose(s, {"Select Sound FX Card", "UltraSound", ""}), save(s);
      }},
    E{"SoundFxAdlib",
      first_run_file,
      {"--set", "sound-fx=adlib"},
      [](S &s) {
          choose(s, {"Select Sound FX Card", "Adlib"}), save(s);
      }},
    E{"SoundFxPcSpeaker",
      first_run_file,
      {"--set", "sound-fx=pc-speaker"},
      [](S &s) {
          choose(s, {"Select Sound FX Card", "PC Speaker"}), save(s);
      }},
    E{"SoundFxNone",
      first_run_file,
      {"--set", "sound-fx=none"},
      [](S &s) {
          choose(s, {"Select Sound FX Card", "NONE"}), save(s);
      }},
    E{"ControlMouse",
      first_run_file,
      {"--set", "control=mouse"},
      [](S &s) {
          choose(s, {"Select Controller Type", "Mouse"}), save(s);
      }},
    E{"ControlKeyboard",
      odd_file,
      {"--set", "control=keyboard"},
      [](S &s) {
          choose(s, {"Select Controller Type", "Keyboard"}), save(s);
      }},
    // Every row of "Additional Features".
    E{"VideoAndControllerRows",
      first_run_file,
      {"--set", "fullscreen=on", "--set", "aspect-ratio=off", "--set", "text-fullscreen=on",
       "--set", "haptic=off", "--set", "new-joystick-menu=on"},
      [](S &s) {
          // The first row is selected when the window opens, so ENTER without a DOWN switches
          // fullscreen.
          s.features_window().key(SDL_SCANCODE_RETURN);
          // Two rounds of DOWN and ENTER switch rows 1 and 2, counted from 0: aspect-ratio and
          // text-fullscreen.
          for (int row = 0; row < 2; ++row)
              s.key(SDL_SCANCODE_DOWN).key(SDL_SCANCODE_RETURN);
          // Three DOWNs go from row 2 to row 5 for haptic, passing the system MIDI row and the
          // SoundFont row, and one more reaches new-joystick-menu.
          s.keys({SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN, SDL_SCANCODE_RETURN,
                  SDL_SCANCODE_DOWN, SDL_SCANCODE_RETURN});
          s.save_from_features();
      }},
    E{"SystemMidiRows",
      first_run_file,
      {"--set", "system-midi=on", "--set", "winmm-device=12", "--set", "core-dls-synth=off",
       "--set", "core-midi-port=3", "--set", "alsa-port=14:0"},
      [](S &s) {
          // Row 3 switches system MIDI on, and from then on row 4 is the WinMM device. With system
          // MIDI left off, row 4 is the SoundFont, as the SoundFont case uses it. Switching must
          // therefore come before the device rows are visited.
          s.features_window().keys({SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN,
                                    SDL_SCANCODE_RETURN, SDL_SCANCODE_DOWN, SDL_SCANCODE_RETURN});
          // ENTER before the text opens the field and ENTER after it accepts the number. The next
          // DOWN and ENTER switch core-dls-synth, and the last pair opens core-midi-port.
          s.typed("12").keys({SDL_SCANCODE_RETURN, SDL_SCANCODE_DOWN, SDL_SCANCODE_RETURN,
                              SDL_SCANCODE_DOWN, SDL_SCANCODE_RETURN});
          s.typed("3").keys({SDL_SCANCODE_RETURN, SDL_SCANCODE_DOWN, SDL_SCANCODE_RETURN});
          // Typing 14 has to save the same bytes as alsa-port=14:0 on the command line.
          s.typed("14").key(SDL_SCANCODE_RETURN).save_from_features();
      }},
    E{"SoundFont",
      lower_case,
      {"--set", "soundfont=General User GS.sf2"},
      [](S &s) {
          // DELETE acts on the selected row before ENTER opens it for typing, a step the number
          // fields above do not take.
          s.features_window().keys({SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN,
                                    SDL_SCANCODE_DOWN, SDL_SCANCODE_DELETE, SDL_SCANCODE_RETURN});
          s.typed("General User GS.sf2").key(SDL_SCANCODE_RETURN).save_from_features();
      }},
    // The bindings of the three layouts, each accepted with F10.
    E{"KeyboardLayout",
      first_run_file,
      {"--set", "key.move-up=w", "--set", "key.fire=A"},
      [](S &s) {
          capture_key(s.keyboard_window(), 0, SDL_SCANCODE_W);
          capture_key(s, 4, SDL_SCANCODE_A);
          accept_and_save(s);
      }},
    // A key by the name that the window shows on a layout, beside the built-in one.
    E{"KeyboardLayoutByTheWindowsNames",
      first_run_file,
      {"--set", "key.move-up=PageUp", "--set", "key.fire=insert", "--set", "key.mega-bomb=PGDN"},
      [](S &s) {
          // The three captures reach rows 0, 4 and 6, which are move-up, fire and mega-bomb.
          capture_key(s.keyboard_window(), 0, SDL_SCANCODE_PAGEUP);
          capture_key(s, 4, SDL_SCANCODE_INSERT);
          capture_key(s, 2, SDL_SCANCODE_PAGEDOWN);
          accept_and_save(s);
      }},
    E{"MouseLayout",
      first_run_file,
      {"--set", "mouse.fire=right", "--set", "mouse.change-weapon=left"},
      [](S &s) {
          // The DOWN after the first click moves from Fire to the weapon change, since
          // click_button stays on its row.
          click_button(s.mouse_window(), SDL_BUTTON_RIGHT).key(SDL_SCANCODE_DOWN);
          click_button(s, SDL_BUTTON_LEFT);
          accept_and_save(s);
      }},
    // The window clears the mega bomb's right button when Fire takes it.
    E{"MouseLayoutOnHandEditedFile",
      odd_file,
      {"--set", "mouse.fire=right", "--set", "mouse.mega-bomb=none"},
      [](S &s) {
          click_button(s.mouse_window(), SDL_BUTTON_RIGHT);
          accept_and_save(s);
      }},
    E{"JoystickLayout",
      first_run_file,
      {"--set", "joystick.fire=2", "--set", "joystick.change-special=1", "--set",
       "control=joystick"},
      nullptr,
      true},
    // A first run: the first windows, with the named choices in place of what they preselect.
    E{"DefaultsOnFirstRun",
      none,
      {"--defaults"},
      [](S &s) {
          for (int i = 0; i < first_run_windows; ++i)
              s.key(SDL_SCANCODE_RETURN);
          save(s);
      }},
    E{"SetOnFirstRun",
      none,
      {"--set", "control=mouse", "--set", "music=adlib", "--set", "sound-fx=general-midi", "--set",
       "sound-fx-midi-port=300"},
      [](S &s) {
          // On a first run the windows come up by themselves, so the choices start with the
          // controller type and name no menu entry. Adlib has no port window, hence four answers.
          choose(s, {"Mouse", "Adlib", "General Midi", "300"}), save(s);
      }},
    E{"DefaultsWithChoicesOnFirstRun",
      none,
      {"--defaults", "--set", "music=ultrasound", "--set", "key.mega-bomb=F1", "--quiet"},
      [](S &s) {
          // Seven answers instead of the eight of a full first run, because UltraSound brings no
          // port window.
          choose(s, {"", "UltraSound", "", "", "", "", ""});
          // capture_key needs the keyboard window on top, and these steps walk there from the main
          // menu.
          s.then(pick("Controller Config")).keys({SDL_SCANCODE_RETURN, SDL_SCANCODE_RETURN});
          // The window has just opened on row 0, so the mega bomb is six steps down.
          capture_key(s, 6, SDL_SCANCODE_F1);
          accept_and_save(s);
      }},
    E{"MusicChainOnHandEditedFile",
      odd_file,
      {"--set", "music=sound-blaster", "--set", "music-port=210", "--set", "sound-fx=adlib"},
      [](S &s) {
          // The first chain ends with the port and returns to the main menu, where the second one
          // starts.
          choose(s, {"Select Music Card", "Sound Blaster", "210", "Select Sound FX Card", "Adlib"});
          save(s);
      }},
    E{"LowerCaseFile",
      lower_case,
      {"--set", "control=joystick", "--set", "music=none", "--set", "fullscreen=on"},
      [](S &s) {
          choose(s, {"Select Controller Type", "Joystick", "Select Music Card", "NONE"});
          // save_from_features already saves, so save must not follow.
          s.features_window().key(SDL_SCANCODE_RETURN).save_from_features();
      }},
};

// Owns the virtual controller for as long as the window script needs it. The base class provides
// the start files and runs both sessions.
class CommandLineEquals : public CommandLineSession,
                          public testing::WithParamInterface<Equivalent> {
  protected:
    // Also covers a test that a failed assertion ended before its own detach_controller call. The
    // controller goes before the base class tears down.
    void TearDown() override {
        detach_controller();
        CommandLineSession::TearDown();
    }

    void attach_controller() {
        // SDL drops joystick events while no window of the program has the focus unless this hint
        // is on, and a test window may lack it.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        pad_ = std::make_unique<VirtualPad>("Test pad", 8);
        // A failed ASSERT returns from this function alone, so the caller has to check for it.
        ASSERT_TRUE(pad_->attached());
    }

    void detach_controller() {
        // Makes a second call harmless: the test body detaches after the script, and TearDown
        // calls again.
        if (!pad_) return;
        pad_.reset();
        SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
    }

    // ENTER on the row, then a press of the controller's button and its release.
    S &capture_button(S &s, int button) {
        // The steps run later, inside run_script, and hold this raw pointer. The controller must
        // therefore stay attached until the script is finished.
        VirtualPad *pad = pad_.get();
        s.key(SDL_SCANCODE_RETURN);
        s.then([=] { pad->set_button(button, true); });
        // The release is a step of its own, so the press is in effect between the two and the
        // button is up again before the next capture.
        return s.then([=] { pad->set_button(button, false); });
    }

    Script joystick_script() {
        Script s;
        choose(s, {"Select Controller Type", "Joystick"});
        // The controller counts buttons from 0 and the settings from 1: button 1 here matches
        // joystick.fire=2, and button 0 below matches joystick.change-special=1.
        capture_button(s.joystick_window(), 1).key(SDL_SCANCODE_DOWN);
        capture_button(s, 0);
        accept_and_save(s);
        return s;
    }

    std::unique_ptr<VirtualPad> pad_;
};

// Runs the windows first and keeps the resulting bytes, then sets up the same start again and runs
// the command line against it.
TEST_P(CommandLineEquals, WritesTheBytesOfTheWindowsSession) {
    const Equivalent &c = GetParam();
    begin(c.start);
    if (c.controller) {
        // Without this wrapper the test would go on after a failed attach and wait on a controller
        // that is not there.
        ASSERT_NO_FATAL_FAILURE(attach_controller());
    }
    Script script;
    if (c.windows)
        c.windows(script);
    else
        script = joystick_script();
    run_script(script);
    // Must be read before the second begin, which puts the start state back.
    const std::string by_windows = read_bytes(start_path(c.start));
    // The command line then runs with no virtual controller, so joystick settings have to work
    // without one.
    detach_controller();

    begin(c.start);
    std::string out, err;
    // Stops here on a nonzero exit code, with the error text as the message, since comparing files
    // would then say nothing new.
    ASSERT_EQ(run_command(c.arguments, &out, &err), 0) << err;
    EXPECT_EQ(err, "");
    // Looks at the last argument alone, so a row using --quiet must put it at the end. It also
    // needs at least one argument.
    const bool quiet = c.arguments.back() == "--quiet";
    EXPECT_EQ(out, quiet ? "" : "Saved the settings to " + used_path(c.start) + "\n");
    EXPECT_EQ(read_bytes(start_path(c.start)), by_windows);
#ifndef _WIN32
    // No second file in the other case; Windows finds either name for the one file.
    EXPECT_EQ(std::filesystem::exists(start_path(lower_case)), c.start == lower_case);
    // Holds for the starts none and odd_file too: a new file and a hand-edited one both end up
    // under the name that first_run_file uses.
    EXPECT_EQ(std::filesystem::exists(start_path(first_run_file)), c.start != lower_case);
#endif
}

// Makes one test of each row, so a new row in cases needs no further registration.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineEquals, testing::ValuesIn(cases), CaseName());

} // namespace
