// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The SoundFont name holds what its line in SETUP.INI can hold: typing stops at the line's
// byte budget, a longer name that the load read never makes a save fail, an edit that changes
// nothing keeps the name's bytes, and a setting that cannot fit is named in the save's box.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "app/config_keys.h"
#include "screen/utf8.h"
#include "tests/app/test_config_fixture.h"
#include "tests/app/test_layout_session.h"
#include "tests/profile/in_place_layer.h"

namespace {

constexpr int soundfont_row = 4; // selectable rows below "Fullscreen"

std::string repeated(const char *character, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += character;
    return text;
}

// The value that the game's reader gets from the saved file.
std::string read_back() {
    char value[PROFILE_LINE_MAX + 1];
    profile_read_value("Setup", "SoundFont", "<missing>", value, sizeof value);
    return value;
}

// Every character as a text event of its own, all in one pass.
AppStep type_characters(std::string text) {
    return [text = std::move(text)] {
        for (const char *pos = text.c_str(); *pos != 0;) {
            const char *start = pos;
            if (scr_utf8_decode(&pos) == 0) return;
            events::text(std::string(start, pos).c_str());
        }
    };
}

TEST(SoundFontBudget, IsTheLineLimitLessTheKeyAndTheLineEnd) {
    EXPECT_EQ(setup_value_byte_budget("Setup", "SoundFont"), 115u);
    EXPECT_EQ(setup_value_byte_budget("Setup", "Haptic"), 118u);
    EXPECT_EQ(setup_value_byte_budget("Setup", "NoSuchKey"), 0u);
}

struct Typed {
    const char *what;
    const char *character;
    int typed;
    int kept;
};

std::ostream &operator<<(std::ostream &out, const Typed &c) {
    return out << c.what;
}

// 115 bytes: 115 ASCII characters, 57 of two bytes, 38 of three.
const Typed typed_names[] = {
    {"ASCII up to the budget", "a", 115, 115},
    {"ASCII one past it", "a", 116, 115},
    {"two-byte characters up to the budget", "\xC3\xA9", 57, 57},
    {"two-byte characters one past it", "\xC3\xA9", 58, 57},
    {"three-byte characters up to the budget", "\xE2\x94\x80", 38, 38},
    {"three-byte characters one past it", "\xE2\x94\x80", 39, 38},
};

class SoundFontTyping : public LayoutSession, public testing::WithParamInterface<Typed> {};

TEST_P(SoundFontTyping, StopsAtTheLineBudgetAndSaves) {
    const Typed &c = GetParam();
    write_settings(settings_file());
    Script script;
    script.features_window();
    for (int i = 0; i < soundfont_row; ++i)
        script.key(SDL_SCANCODE_DOWN);
    // DEL empties the name, ENTER starts the edit.
    script.keys({SDL_SCANCODE_DELETE, SDL_SCANCODE_RETURN})
        .then(type_characters(repeated(c.character, c.typed)))
        .key(SDL_SCANCODE_RETURN)
        .save_from_features();
    run_script(script);
    EXPECT_EQ(setup_last_save_ok(), 1);
    EXPECT_EQ(read_back(), repeated(c.character, c.kept));
}

INSTANTIATE_TEST_SUITE_P(Names, SoundFontTyping, testing::ValuesIn(typed_names));

// A name in Latin-1, as an ANSI editor on Windows writes it.
const std::string latin1_name = "C:\\M\xFCsik\\gm.sf2";

TEST_F(LayoutSession, UnchangedEditKeepsTheBytesOfANameThatIsNotUtf8) {
    write_settings(settings_file("SoundFont=" + latin1_name + "\r\n"));
    std::string shown;
    Script script;
    script.features_window();
    for (int i = 0; i < soundfont_row; ++i)
        script.key(SDL_SCANCODE_DOWN);
    script.keys({SDL_SCANCODE_RETURN, SDL_SCANCODE_RETURN}).top_window_shot(shown);
    script.save_from_features();
    run_script(script);
    EXPECT_NE(shown.find("TSF SoundFont Filename: C:\\Müsik\\gm.sf2 "), std::string::npos) << shown;
    EXPECT_EQ(setup_last_save_ok(), 1);
    EXPECT_NE(settings().find("\r\nSoundFont=" + latin1_name + "\r\n"), std::string::npos)
        << escape_bytes(settings());
}

TEST_F(LayoutSession, EditThatChangesANameThatIsNotUtf8WritesTheNewText) {
    write_settings(settings_file("SoundFont=" + latin1_name + "\r\n"));
    Script script;
    script.features_window();
    for (int i = 0; i < soundfont_row; ++i)
        script.key(SDL_SCANCODE_DOWN);
    script.key(SDL_SCANCODE_RETURN);
    for (int i = 0; i < 6; ++i)
        script.key(SDL_SCANCODE_BACKSPACE);
    script.then(type_characters("a.sf2")).key(SDL_SCANCODE_RETURN).save_from_features();
    run_script(script);
    EXPECT_EQ(read_back(), "C:\\M\xC3\xBCsik\\a.sf2");
}

// A setting that no line can hold fails the save, and the box says which one.
TEST_F(LayoutSession, SettingThatCannotFitIsNamedInTheSaveBox) {
    write_settings(settings_file());
    std::string box;
    Script script;
    script.then([] { setup_config.soundfont = strdup("two\rlines"); })
        .enter_entry("Save Settings")
        .shot(box)
        .keys({SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE});
    run_script(script);
    EXPECT_EQ(setup_last_save_ok(), 0);
    EXPECT_EQ(setup_last_save_setting(), "Setup/SoundFont");
    EXPECT_NE(box.find("Setup/SoundFont does not fit in a line of the file."), std::string::npos)
        << box;
    EXPECT_EQ(settings(), settings_file());
}

struct LongName {
    const char *what;
    std::string line; // the SoundFont line as the file holds it
    bool kept;        // the writer finds the name in place and leaves the line
};

std::ostream &operator<<(std::ostream &out, const LongName &c) {
    return out << c.what;
}

// Lines longer than the reader's pieces, put into the file by hand.
const LongName long_names[] = {
    // A value of "=" signs alone is no value to the writer, which writes the key anew.
    {"117 \"=\" signs", "SoundFont" + std::string(118, '='), false},
    {"300 \"=\" signs", "SoundFont" + std::string(301, '='), false},
    {"\"=\" signs, then two-byte characters across the piece's end",
     "SoundFont=" + std::string(10, '=') + repeated("\xC3\xA9", 80), true},
    {"130 letters", "SoundFont=" + std::string(130, 'n'), true},
};

class LongLoadedName : public ConfigFile, public testing::WithParamInterface<LongName> {};

// The game could not read more than a line's piece of it either: where the save must write
// the name, it writes what fits the line, cut at a character's end; where the file holds it
// already, the line stays as the player left it.
TEST_P(LongLoadedName, NeverFailsASaveAndSavesTheSameTwice) {
    const LongName &c = GetParam();
    std::string file = setup_first_run_file;
    file.replace(file.find("SoundFont=SoundFont.sf2"), 23, c.line);
    // On a copy, and in the file itself where no copy may be made.
    for (const ProfileFileMethods *methods : {&profile_system_file_methods, &in_place_methods}) {
        SCOPED_TRACE(methods == &in_place_methods ? "in place" : "on a copy");
        setup_config = SetupConfig{};
        load(file);
        const std::string loaded = setup_config.soundfont;
        profile_set_file_methods(methods);
        save();
        ASSERT_EQ(setup_last_save_ok(), 1) << escape_bytes(bytes());
        const std::string once = bytes();
        save();
        profile_set_file_methods(nullptr);
        EXPECT_EQ(setup_last_save_ok(), 1);
        EXPECT_EQ(escape_bytes(bytes()), escape_bytes(once));
        const std::string value = read_back();
        if (c.kept) {
            EXPECT_EQ(escape_bytes(once), escape_bytes(file));
            EXPECT_EQ(value, loaded);
            continue;
        }
        EXPECT_TRUE(loaded.starts_with(value)) << escape_bytes(value);
        EXPECT_EQ(value.size(), 115u);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, LongLoadedName, testing::ValuesIn(long_names));

// 2 + 56 * 2 bytes fit; the 57th character would end one byte past the budget.
TEST_F(ConfigFile, NameLongerThanItsLineIsWrittenCutAtACharacterEnd) {
    load(setup_first_run_file);
    const std::string name = "xx" + repeated("\xC3\xA9", 60);
    std::memcpy(setup_config.soundfont_buffer, name.c_str(), name.size() + 1);
    save();
    EXPECT_EQ(setup_last_save_ok(), 1);
    EXPECT_EQ(read_back(), "xx" + repeated("\xC3\xA9", 56));
}

} // namespace
