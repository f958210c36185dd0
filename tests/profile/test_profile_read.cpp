// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/profile/profile_fixture.h"

namespace {

// Checks what a read gives for files of many shapes, for missing files and for buffers of
// different sizes. The table holds a file's bytes with the section and key to look up; one
// parameterized test writes the bytes, reads the key and compares both the found flag and the
// value. The tests after it cover what the table cannot express: no file at all, no default, small
// buffers, a folder in place of the file and the limit on the path's length.
struct ReadCase {
    const char *what;
    // A std::string and not a char pointer, because one case holds a NUL byte in the middle.
    std::string file;
    const char *section;
    const char *key;
    // Tells a key with an empty value (1 and "") from a missing key (0 and the default).
    int found;
    std::string value;
};

std::ostream &operator<<(std::ostream &out, const ReadCase &c) {
    return out << c.what << ": [" << c.section << "] " << c.key << " in \"" << escape_bytes(c.file)
               << "\"";
}

// Longer than one piece of 127 bytes: after F= there is room for 125 of the 130 letters, and the
// rest falls into the next piece. It has to be defined before the table, which uses it while being
// built.
const std::string long_name(130, 'n');

// The NUL case passes its length, 5 + 7 + 5 = 17 bytes, since a plain literal would stop at the
// NUL. Its line then reads as the key A alone, which comes first and hides A=2. In the last case
// 127 letters x fill one piece exactly, so A=3 starts the next and counts as a line.
const ReadCase read_cases[] = {
    {"value without its line end", "[Setup]\r\nDetail=1\r\n", "Setup", "Detail", 1, "1"},
    {"LF line ends", "[Setup]\nDetail=7\n", "Setup", "Detail", 1, "7"},
    {"empty file", "", "Setup", "Detail", 0, "def"},
    {"missing section", "[Music]\r\nDetail=1\r\n", "Setup", "Detail", 0, "def"},
    {"missing key", "[Setup]\r\nControl=1\r\n", "Setup", "Detail", 0, "def"},
    {"key of another section", "[Music]\r\nDetail=2\r\n[Setup]\r\n", "Setup", "Detail", 0, "def"},
    {"later sections end the section", "[Setup]\r\n[Music]\r\nDetail=2\r\n", "Setup", "Detail", 0,
     "def"},
    {"further = belong to the value", "[Setup]\r\nA=b=c\r\n", "Setup", "A", 1, "b=c"},
    {"leading = are skipped", "[Setup]\r\n==A=5\r\n", "Setup", "A", 1, "5"},
    {"key alone", "[Setup]\r\nA\r\n", "Setup", "A", 1, ""},
    {"key with =", "[Setup]\r\nA=\r\n", "Setup", "A", 1, ""},
    {"CR ends the key as = does", "[Setup]\r\nA\rfoo\r\n", "Setup", "A", 1, "foo"},
    {"CRs before the value are no part of it", "[Setup]\r\nA=\r\rfoo\r\n", "Setup", "A", 1, "foo"},
    {"key ended by CR alone", "[Setup]\r\nA\r\r\n", "Setup", "A", 1, ""},
    {"case matters in keys", "[Setup]\r\ndetail=1\r\n", "Setup", "Detail", 0, "def"},
    {"case matters in sections", "[setup]\r\nDetail=1\r\n", "Setup", "Detail", 0, "def"},
    {"blanks are kept", "[Setup]\r\nA = 1\r\n", "Setup", "A ", 1, " 1"},
    {"text after ] is ignored", "[Setup] old\r\nA=1\r\n", "Setup", "A", 1, "1"},
    {"first section of a name only", "[S]\r\nA=1\r\n[S]\r\nB=2\r\n", "S", "B", 0, "def"},
    {"first key of a name only", "[S]\r\nA=1\r\nA=2\r\n", "S", "A", 1, "1"},
    {"last line without line end", "[S]\r\nA=12", "S", "A", 1, "12"},
    {"header without ] ends the section", "[S]\r\n[junk\r\nA=1\r\n", "S", "A", 0, "def"},
    {"header without ] is no header", "[S\r\nA=1\r\n", "S", "A", 0, "def"},
    {"semicolon starts an ordinary key", "[S]\r\n;A=1\r\n", "S", ";A", 1, "1"},
    {"byte order mark hides the header", "\xEF\xBB\xBF[S]\r\nA=1\r\n", "S", "A", 0, "def"},
    {"NUL byte ends the text of its line", std::string("[S]\r\nA\0B=1\r\nA=2\r\n", 17), "S", "A", 1,
     ""},
    {"CR alone does not end a line", "[S]\rA=1\r", "S", "A", 0, "def"},
    {"lines are taken in pieces of 127", "[S]\r\nF=" + long_name + "\r\n", "S", "F", 1,
     std::string(125, 'n')},
    {"the piece after 127 is a line of its own", "[S]\r\n" + std::string(127, 'x') + "A=3\r\n", "S",
     "A", 1, "3"},
};

class ReadValue : public ProfileFile, public testing::WithParamInterface<ReadCase> {};

TEST_P(ReadValue, GivesTheFirstValueOfTheFirstSection) {
    const ReadCase &c = GetParam();
    given(c.file);
    const ReadResult result = read(c.section, c.key);
    EXPECT_EQ(result.found, c.found);
    EXPECT_EQ(result.value, c.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadValue, testing::ValuesIn(read_cases));

TEST_F(ProfileFile, MissingFileGivesTheDefault) {
    EXPECT_EQ(read("Setup", "Detail").found, 0);
    EXPECT_EQ(read("Setup", "Detail").value, "def");
    // A read must not create the file.
    EXPECT_EQ(bytes(), "<missing>");
}

TEST_F(ProfileFile, NoDefaultGivesTheEmptyText) {
    given("[S]\r\n");
    EXPECT_EQ(read("S", "A", nullptr).value, "");
}

TEST_F(ProfileFile, ValueIsCutToTheBuffer) {
    given("[S]\r\nA=123456789\r\n");
    // The size counts the ending NUL, so 5 leaves four characters; a cut value still counts as
    // found.
    const ReadResult result = read("S", "A", "def", 5);
    EXPECT_EQ(result.found, 1);
    EXPECT_EQ(result.value, "1234");
}

TEST_F(ProfileFile, DefaultIsCutToTheBuffer) {
    EXPECT_EQ(read("S", "A", "SoundFont.sf2", 6).value, "Sound");
}

TEST_F(ProfileFile, EmptyBufferIsLeftAlone) {
    given("[S]\r\nA=1\r\n");
    // With size 0 there is no room even for the ending NUL, so nothing may be stored.
    EXPECT_EQ(read("S", "A", "def", 0).value, "untouched");
}

TEST_F(ProfileFile, FolderInPlaceOfTheFileGivesTheDefault) {
    // On Linux a folder can be opened for reading and fails only when read, so a successful open
    // does not prove that there is a file.
    std::filesystem::create_directory(path_);
    EXPECT_EQ(read("S", "A").found, 0);
    EXPECT_EQ(read("S", "A").value, "def");
}

TEST(ProfilePath, TooLongPathIsRefusedAndTheOldOneKept) {
    ASSERT_EQ(profile_set_path("/tmp/kept"), 1);
    // One character too many, as the ending NUL needs a place as well; the longest path that fits
    // is one shorter.
    const std::string too_long(PROFILE_PATH_SIZE, 'p');
    EXPECT_EQ(profile_set_path(too_long.c_str()), 0);
    // A refused path must not leave a cut or partly copied text behind.
    EXPECT_STREQ(profile_path, "/tmp/kept");
    const std::string longest(PROFILE_PATH_SIZE - 1, 'p');
    EXPECT_EQ(profile_set_path(longest.c_str()), 1);
    EXPECT_EQ(std::string(profile_path), longest);
}

} // namespace
