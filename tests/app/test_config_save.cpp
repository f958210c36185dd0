// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/app/test_config_fixture.h"

namespace {

namespace fs = std::filesystem;

// Given no SETUP.INI, Abort in "Select Controller Type", music NONE and sound FX NONE.
TEST_F(ConfigFile, FirstRunSaveCreatesTheWholeFile) {
    // No load() here, since the run must start without a file.
    setup_config.first_run = setup_config.write_defaults = 1;
    setup_load_config();
    // SETUP_CHOSEN_ZERO marks a zero that the user chose. A plain 0 in these fields means no
    // choice, and the save would then leave the card or control type alone.
    setup_config.control_type = SETUP_CHOSEN_ZERO;
    setup_config.music_card = SETUP_CHOSEN_ZERO;
    setup_config.sound_fx_card = SETUP_CHOSEN_ZERO;
    save();
    EXPECT_EQ(escape_bytes(bytes()), escape_bytes(setup_first_run_file));
    EXPECT_EQ(setup_last_save_ok(), 1);
    // A second save must find every key and replace it in place; a key added again would change
    // the bytes.
    save();
    EXPECT_EQ(escape_bytes(bytes()), escape_bytes(setup_first_run_file));
}

// With no choice made and no accepted flag set, the save must leave the five device sections as
// they are and only complete [Setup] and [Video].
TEST_F(ConfigFile, NormalStartWritesOnlyTheSetupAndVideoKeys) {
    // The values differ from the defaults, MoveUp=17 against 72 for example, and most keys are
    // absent, so both a rewritten value and an added key would show.
    const std::string others = "\r\n[Music]\r\nVolume=60\r\nCardType=5\r\nBasePort=220\r\n"
                               "\r\n[SoundFX]\r\nCardType=3\r\n"
                               "\r\n[Keyboard]\r\nMoveUp=17\r\n"
                               "\r\n[Mouse]\r\nFire=2\r\n"
                               "\r\n[JoyStick]\r\nFire=4\r\n";
    load("[Setup]\r\nDetail=1\r\nControl=2\r\n" + others + "\r\n[Video]\r\nfullscreen=1\r\n");
    save();
    // Keys already there keep their place and missing ones go to the end of their own section:
    // Haptic follows Control, and aspect_ratio_correct follows fullscreen. Control=2 stays because
    // control_type is 0.
    EXPECT_EQ(escape_bytes(bytes()),
              escape_bytes("[Setup]\r\nDetail=1\r\nControl=2\r\nHaptic=1\r\njoy_ipt_MenuNew=0\r\n"
                           "sys_midi=0\r\nwinmm_mpu_device=0\r\ncore_dls_synth=1\r\n"
                           "core_midi_port=0\r\nalsa_output_client=128\r\nalsa_output_port=0\r\n"
                           "SoundFont=SoundFont.sf2\r\n" +
                           others +
                           "\r\n[Video]\r\nfullscreen=1\r\naspect_ratio_correct=1\r\n"
                           "txt_fullscreen=0\r\n"));
}

// Every option its own number, saved into an empty file: each key from its own value, in the
// order of the writes, and no other section.
TEST_F(ConfigFile, OptionsAreWrittenFromTheirOwnValuesInOrder) {
    load("");
    SetupConfig &c = setup_config;
    c.haptic = 21;
    c.joy_ipt_menu_new = 22;
    c.sys_midi = 23;
    c.winmm_mpu_device = 24;
    c.core_dls_synth = 25;
    c.core_midi_port = 26;
    c.alsa_output_client = 27;
    c.alsa_output_port = 28;
    // The save reads the name through the pointer, so the array has to live until save() returns.
    // Pointing away from soundfont_buffer also shows that the save follows the pointer.
    char font[] = "gm.sf2";
    c.soundfont = font;
    c.fullscreen = 31;
    c.aspect_ratio_correct = 32;
    c.txt_fullscreen = 33;
    save();
    // A new section gets a blank line before it, even at the top of an empty file. Detail=1 is
    // written without any field set here, and there is no Control line because no control type was
    // chosen.
    EXPECT_EQ(escape_bytes(bytes()),
              escape_bytes("\r\n[Setup]\r\nDetail=1\r\nHaptic=21\r\njoy_ipt_MenuNew=22\r\n"
                           "sys_midi=23\r\nwinmm_mpu_device=24\r\ncore_dls_synth=25\r\n"
                           "core_midi_port=26\r\nalsa_output_client=27\r\nalsa_output_port=28\r\n"
                           "SoundFont=gm.sf2\r\n"
                           "\r\n[Video]\r\nfullscreen=31\r\naspect_ratio_correct=32\r\n"
                           "txt_fullscreen=33\r\n"));
}

struct ControlCase {
    int chosen;
    const char *line;
};

std::ostream &operator<<(std::ostream &out, const ControlCase &c) {
    return out << "chosen " << c.chosen;
}

// Zero has to be given as SETUP_CHOSEN_ZERO, since a plain 0 would write no Control line.
const ControlCase control_cases[] = {
    {SETUP_CHOSEN_ZERO, "Control=0"},
    {1, "Control=1"},
    {2, "Control=2"},
};

class ControlSave : public ConfigFile, public testing::WithParamInterface<ControlCase> {};

TEST_P(ControlSave, WritesTheChosenControlTypeAfterDetail) {
    // No case writes 3, so an old line left in place fails the test.
    load("[Setup]\r\nDetail=1\r\nControl=3\r\n");
    setup_config.control_type = GetParam().chosen;
    save();
    // Ending the expected start with Haptic= proves that Control was replaced where it stood and
    // not added a second time.
    const std::string start = "Detail=1\r\n" + std::string(GetParam().line) + "\r\nHaptic=";
    EXPECT_TRUE(section("Setup").starts_with(start)) << section("Setup");
}

INSTANTIATE_TEST_SUITE_P(Cases, ControlSave, testing::ValuesIn(control_cases));

// A case names only the choices that matter to it; the rest stay 0, meaning not chosen. The table
// uses designated initialisers, which C++ requires in the order of these members, so a new member
// must be placed with that in mind.
struct DeviceCase {
    const char *what;
    // Ports are held as the digits that the file shows: 330 is written as MidiPort=330.
    int music_card = 0, music_port = 0, music_midi_port = 0;
    int sound_fx_card = 0, sound_fx_port = 0, sound_fx_midi_port = 0, sound_fx_irq = 0,
        sound_fx_dma = 0, sound_fx_channels = 0;
    const char *section = "";
    const char *lines = "";
    // The section as the save creates it in a file without it, where the keys stand in the order
    // of the writes; none when that is the same as lines.
    const char *new_lines = nullptr;
};

std::ostream &operator<<(std::ostream &out, const DeviceCase &c) {
    return out << c.what;
}

// Card, volume, ports, Irq and Dma differ from what the cases write, so a stale line is easy to
// tell from a new one. In [SoundFX] Channels stands last, whereas the save writes it straight
// after CardType; that is why many cases need new_lines.
const std::string device_file = "[Setup]\r\nDetail=1\r\n"
                                "\r\n[Music]\r\nVolume=50\r\nCardType=6\r\nBasePort=300\r\n"
                                "Irq=5\r\nDma=3\r\nMidiPort=300\r\n"
                                "\r\n[SoundFX]\r\nVolume=50\r\nCardType=6\r\nBasePort=300\r\n"
                                "MidiPort=300\r\nIrq=5\r\nDma=3\r\nChannels=8\r\n";

// Keys that the chosen card does not use disappear: General Midi keeps no BasePort, Irq or Dma.
// UltraSound gets 220, 7 and 1 without any port chosen, while an aborted Sound Blaster writes
// zeros. A MIDI port left from an earlier choice is still written for music Adlib. General Midi,
// Sound Canvas, Adlib, PC Speaker and none bring their own Channels, such as 6 or 3; the other
// sound FX cards take the chosen number. With no card chosen the section is left alone, and
// "<missing>" stands for a section that was never created.
const DeviceCase device_cases[] = {
    {.what = "music General Midi on 330",
     .music_card = 8,
     .music_midi_port = 330,
     .section = "Music",
     .lines = "Volume=85\r\nCardType=8\r\nMidiPort=330\r\n"},
    {.what = "music Adlib after a MIDI port",
     .music_card = 2,
     .music_midi_port = 330,
     .section = "Music",
     .lines = "Volume=85\r\nCardType=2\r\nMidiPort=330\r\n"},
    {.what = "music UltraSound",
     .music_card = 3,
     .section = "Music",
     .lines = "Volume=85\r\nCardType=3\r\nBasePort=220\r\nIrq=7\r\nDma=1\r\n"},
    {.what = "music Pro Audio Spectrum",
     .music_card = 4,
     .section = "Music",
     .lines = "Volume=85\r\nCardType=4\r\nBasePort=220\r\nIrq=7\r\nDma=1\r\n"},
    {.what = "music Sound Blaster AWE 32 on port 220",
     .music_card = 9,
     .music_port = 220,
     .section = "Music",
     .lines = "Volume=85\r\nCardType=9\r\nBasePort=220\r\nIrq=7\r\nDma=1\r\n"},
    {.what = "music none",
     .music_card = SETUP_CHOSEN_ZERO,
     .section = "Music",
     .lines = "Volume=85\r\nCardType=0\r\n"},
    {.what = "music not chosen",
     .section = "Music",
     .lines = "Volume=50\r\nCardType=6\r\nBasePort=300\r\nIrq=5\r\nDma=3\r\nMidiPort=300\r\n",
     .new_lines = "<missing>"},
    {.what = "Sound Blaster with the port window aborted",
     .sound_fx_card = 5,
     .section = "SoundFX",
     .lines = "Volume=85\r\nCardType=5\r\nBasePort=0\r\nIrq=0\r\nDma=0\r\nChannels=0\r\n",
     .new_lines = "Volume=85\r\nCardType=5\r\nChannels=0\r\nBasePort=0\r\nIrq=0\r\nDma=0\r\n"},
    {.what = "Sound Blaster on DMA channel 0",
     .sound_fx_card = 5,
     .sound_fx_port = 220,
     .sound_fx_irq = 7,
     .sound_fx_dma = SETUP_CHOSEN_ZERO,
     .sound_fx_channels = 8,
     .section = "SoundFX",
     .lines = "Volume=85\r\nCardType=5\r\nBasePort=220\r\nIrq=7\r\nDma=0\r\nChannels=8\r\n",
     .new_lines = "Volume=85\r\nCardType=5\r\nChannels=8\r\nBasePort=220\r\nIrq=7\r\nDma=0\r\n"},
    {.what = "sound FX General Midi on 330",
     .sound_fx_card = 8,
     .sound_fx_midi_port = 330,
     .section = "SoundFX",
     .lines = "Volume=85\r\nCardType=8\r\nMidiPort=330\r\nChannels=6\r\n",
     .new_lines = "Volume=85\r\nCardType=8\r\nChannels=6\r\nMidiPort=330\r\n"},
    {.what = "Sound Canvas on 330",
     .sound_fx_card = 7,
     .sound_fx_midi_port = 330,
     .section = "SoundFX",
     .lines = "Volume=85\r\nCardType=7\r\nMidiPort=330\r\nChannels=6\r\n",
     .new_lines = "Volume=85\r\nCardType=7\r\nChannels=6\r\nMidiPort=330\r\n"},
    {.what = "Pro Audio Spectrum",
     .sound_fx_card = 4,
     .sound_fx_channels = 4,
     .section = "SoundFX",
     .lines = "Volume=85\r\nCardType=4\r\nChannels=4\r\n"},
    {.what = "sound FX UltraSound",
     .sound_fx_card = 3,
     .sound_fx_channels = 8,
     .section = "SoundFX",
     .lines = "Volume=85\r\nCardType=3\r\nBasePort=220\r\nIrq=7\r\nDma=1\r\nChannels=8\r\n",
     .new_lines = "Volume=85\r\nCardType=3\r\nChannels=8\r\nBasePort=220\r\nIrq=7\r\nDma=1\r\n"},
    {.what = "sound FX Adlib",
     .sound_fx_card = 2,
     .section = "SoundFX",
     .lines = "Volume=85\r\nCardType=2\r\nChannels=3\r\n"},
    {.what = "PC Speaker",
     .sound_fx_card = 1,
     .section = "SoundFX",
     .lines = "Volume=85\r\nCardType=1\r\nChannels=4\r\n"},
    {.what = "sound FX none",
     .sound_fx_card = SETUP_CHOSEN_ZERO,
     .section = "SoundFX",
     .lines = "Volume=85\r\nCardType=0\r\nChannels=4\r\n"},
};

// Runs each case against two files: one with both device sections filled, to see keys replaced and
// removed, and one without them, to see the order of the writes.
class DeviceSave : public ConfigFile, public testing::WithParamInterface<DeviceCase> {
  protected:
    // Loads file, makes the case's choices and saves.
    void save_choices(const std::string &file) {
        const DeviceCase &c = GetParam();
        load(file);
        SetupConfig &config = setup_config;
        // Every device field is set, also to 0 where the case leaves it out, so the save sees just
        // the choices of this case.
        config.music_card = c.music_card;
        config.music_port = c.music_port;
        config.music_midi_port = c.music_midi_port;
        config.sound_fx_card = c.sound_fx_card;
        config.sound_fx_port = c.sound_fx_port;
        config.sound_fx_midi_port = c.sound_fx_midi_port;
        config.sound_fx_irq = c.sound_fx_irq;
        config.sound_fx_dma = c.sound_fx_dma;
        config.sound_fx_channels = c.sound_fx_channels;
        save();
    }
};

TEST_P(DeviceSave, WritesTheKeysOfTheChosenDevice) {
    // Replaced keys keep their place from device_file, so the expected lines follow the order of
    // that file: for General Midi MidiPort comes before Channels.
    save_choices(device_file);
    EXPECT_EQ(escape_bytes(section(GetParam().section)), escape_bytes(GetParam().lines));
}

TEST_P(DeviceSave, WritesTheKeysInTheOrderOfTheRules) {
    const DeviceCase &c = GetParam();
    // With no device section to start from, keys land as they are written: Volume, CardType,
    // Channels, then the ports, Irq and Dma.
    save_choices("[Setup]\r\nDetail=1\r\n");
    EXPECT_EQ(escape_bytes(section(c.section)),
              escape_bytes(c.new_lines != nullptr ? c.new_lines : c.lines));
}

INSTANTIATE_TEST_SUITE_P(Cases, DeviceSave, testing::ValuesIn(device_cases));

// The file holds the chosen channel 0 as 0; the configuration keeps it as chosen, so that a
// save that failed and the menus that follow still see the choice.
TEST_F(ConfigFile, SavedDmaChannelZeroIsWrittenAsZeroAndStaysChosen) {
    load("");
    // Card 5 is one that writes Dma; with PC Speaker, for instance, there would be no such line to
    // find.
    setup_config.sound_fx_card = 5;
    setup_config.sound_fx_dma = SETUP_CHOSEN_ZERO;
    save();
    EXPECT_NE(section("SoundFX").find("Dma=0\r\n"), std::string::npos) << section("SoundFX");
    EXPECT_EQ(setup_config.sound_fx_dma, SETUP_CHOSEN_ZERO);
}

// In the order MoveUp, MoveDn, MoveLeft, MoveRight, Fire, FireSp, ChangeSp. Each code differs from
// the default of its key, so a default written by mistake shows.
const int chosen_scan_codes[SETUP_KEY_COUNT] = {17, 31, 30, 32, 28, 42, 54};
// Eight lines from seven codes: MegaFire has no code of its own and is written with that of
// ChangeSp, 54.
const char *const chosen_keyboard_lines =
    "MoveUp=17\r\nMoveDn=31\r\nMoveLeft=30\r\nMoveRight=32\r\n"
    "Fire=28\r\nFireSp=42\r\nChangeSp=54\r\nMegaFire=54\r\n";

TEST_F(ConfigFile, ChosenKeyboardLayoutIsWrittenWithMegaFire) {
    load("");
    setup_config.write_defaults = 1;
    setup_config.keyboard_accepted = 1;
    // The save takes the layout from save_scan_codes, not from the stored_scan_codes that the load
    // fills.
    std::copy(chosen_scan_codes, chosen_scan_codes + SETUP_KEY_COUNT, setup_config.save_scan_codes);
    save();
    EXPECT_EQ(section("Keyboard"), chosen_keyboard_lines);
}

TEST_F(ConfigFile, KeyboardLayoutAcceptedOnANormalStartIsWritten) {
    // Only two keys exist. They are replaced in place and the other six follow in the order of the
    // writes, so the result equals that of an empty file.
    load("[Keyboard]\r\nMoveUp=72\r\nMoveDn=80\r\n");
    setup_config.keyboard_accepted = 1;
    std::copy(chosen_scan_codes, chosen_scan_codes + SETUP_KEY_COUNT, setup_config.save_scan_codes);
    save();
    EXPECT_EQ(section("Keyboard"), chosen_keyboard_lines);
}

TEST_F(ConfigFile, MouseBindingOfMinusOneIsRemoved) {
    load("[Mouse]\r\nFire=0\r\nFireSp=1\r\nChangeSp=2\r\n");
    setup_config.mouse_accepted = 1;
    // Index 1 is FireSp. The value -1 means no button: the key is taken out of the file, not
    // written as -1.
    setup_config.mouse_buttons[1] = -1;
    save();
    EXPECT_EQ(section("Mouse"), "Fire=0\r\nChangeSp=2\r\n");
}

TEST_F(ConfigFile, JoystickWritesOnlyTheCapturedButtons) {
    load("[JoyStick]\r\nFire=0\r\nFireSp=1\r\nChangeSp=2\r\n");
    setup_config.joystick_accepted = 1;
    // Fire is not marked as captured, so this 5 must not reach the file and Fire=0 stays.
    setup_config.joystick_save_buttons[0] = 5;
    setup_config.joystick_save_buttons[2] = 7;
    // Only ChangeSp, index 2, has both a button and the mark, so it becomes 7. MegaFire=3 is added
    // although nothing here sets it.
    setup_config.joystick_captured[2] = 1;
    save();
    EXPECT_EQ(section("JoyStick"), "Fire=0\r\nFireSp=1\r\nChangeSp=7\r\nMegaFire=3\r\n");
}

TEST_F(ConfigFile, JoystickOnAFirstRunWritesEveryButtonToSave) {
    load("");
    // With write_defaults set, the captured marks no longer matter: Fire=5 is written without one,
    // and the two untouched buttons are written as 0.
    setup_config.write_defaults = 1;
    setup_config.joystick_accepted = 1;
    setup_config.joystick_save_buttons[0] = 5;
    save();
    EXPECT_EQ(section("JoyStick"), "Fire=5\r\nFireSp=0\r\nChangeSp=0\r\nMegaFire=3\r\n");
}

TEST_F(ConfigFile, HapticOfMinusOneIsRemovedByTheNextSave) {
    // The load keeps -1 as it is; it is the save that treats it as a key to remove.
    load("[Setup]\r\nDetail=1\r\nHaptic=-1\r\njoy_ipt_MenuNew=0\r\n");
    EXPECT_EQ(setup_config.haptic, -1);
    save();
    EXPECT_EQ(section("Setup").find("Haptic"), std::string::npos) << section("Setup");
    // With the key gone, the next load falls back to the default of 1, so the -1 lasts only until
    // a save.
    setup_load_config();
    EXPECT_EQ(setup_config.haptic, 1);
}

// The whole file as a save leaves it, apart from a hand-edited SoundFont of 130 characters.
TEST_F(ConfigFile, LongSoundFontIsReadCutAndLeftInTheFile) {
    const std::string name(130, 'n');
    std::string file = setup_first_run_file;
    // The 13 is the length of "SoundFont.sf2", so only the name is exchanged and the line end
    // stays.
    file.replace(file.find("SoundFont.sf2"), 13, name);
    load(file);
    EXPECT_EQ(std::string(setup_config.soundfont), name.substr(0, 117));
    save();
    // The configuration holds just the first 117 characters, yet the save must not put the
    // shortened name over the full one.
    EXPECT_EQ(bytes(), file);
    EXPECT_EQ(setup_last_save_ok(), 1);
}

TEST_F(ConfigFile, KeyWithoutValueIsWrittenAgainByTheReRun) {
    std::string file = setup_first_run_file;
    // The 10 is the length of "sys_midi=0"; only the digit is lost and the key stays with nothing
    // after it.
    file.replace(file.find("sys_midi=0"), 10, "sys_midi=");
    load(file);
    save();
    // The empty key is not filled in place: its old line goes, and sys_midi=0 comes back at the
    // end of the section, after SoundFont.
    EXPECT_EQ(section("Setup"), "Detail=1\r\nControl=0\r\nHaptic=1\r\njoy_ipt_MenuNew=0\r\n"
                                "winmm_mpu_device=0\r\ncore_dls_synth=1\r\ncore_midi_port=0\r\n"
                                "alsa_output_client=128\r\nalsa_output_port=0\r\n"
                                "SoundFont=SoundFont.sf2\r\nsys_midi=0\r\n");
    EXPECT_EQ(setup_last_save_ok(), 1);
}

TEST_F(ConfigFile, SaveIntoAMissingFolderIsRecordedAsFailed) {
    const std::string inside = folder_.file("later/SETUP.INI");
    // A path in a folder that does not exist is accepted here; the failure shows only when saving.
    ASSERT_EQ(setup_use_settings_file(inside.c_str()), 1);
    setup_load_config();
    save();
    EXPECT_EQ(setup_last_save_ok(), 0);
    fs::create_directory(folder_.file("later"));
    // The same configuration is saved again without a new load, and the record follows the latest
    // save, so one failure does not stick.
    save();
    EXPECT_EQ(setup_last_save_ok(), 1);
}

TEST_F(ConfigFile, SaveIntoAReadOnlyFileIsRecordedAsFailed) {
    SKIP_WITHOUT_POSIX();
    load(setup_first_run_file);
    // The file has no music card, so this choice gives the save a real change to write; without
    // it, unchanged bytes would prove little.
    setup_config.music_card = 8;
    // The file loses every write permission while its folder stays open to all, so a refusal comes
    // from the file itself.
    fs::permissions(path_, fs::perms::owner_read | fs::perms::others_read);
    fs::permissions(folder_.path(), fs::perms::all);
    // The result is read inside the child, straight after its save, and comes back as the return
    // value.
    const int ok = run_in_child(
        [] {
            save();
            return setup_last_save_ok();
        },
        true);
    EXPECT_EQ(ok, 0);
    // A failed save must leave the old settings whole, neither emptied nor half written.
    EXPECT_EQ(bytes(), setup_first_run_file);
}

} // namespace
