// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

#include "tests/profile/profile_fixture.h"

namespace {

// Checks profile_write_value by giving it a file with known bytes and comparing the whole file
// afterwards. A table of cases feeds one parameterized test, which also checks the return value
// and how often the re-run callback ran. The single tests below cover what a row cannot express: a
// write with no file given first, the file's timestamp, what the callback sees on disk, writes
// nested inside the callback, and moves of a long tail. In all of them an empty value asks for the
// key to be removed.
struct WriteCase {
    const char *what;
    std::string before;
    const char *section;
    const char *key;
    const char *value;
    std::string after;
    // 1 also stands for a write that had nothing to change. The rows that expect 0 are refusals,
    // and their file must stay byte for byte as it was.
    int result = 1;
    // Counts the runs of the callback. Rows that leave it out still assert that no re-run happens.
    int reruns = 0;
};

// The file text is escaped so that CR, LF and NUL bytes stay visible in a failure message.
std::ostream &operator<<(std::ostream &out, const WriteCase &c) {
    return out << c.what << ": [" << c.section << "] " << c.key << "=" << c.value << " on \""
               << escape_bytes(c.before) << "\"";
}

// B lies between two other sections, so a write there must leave text alone on both sides. Blank
// lines separate the sections, but none follow the last one.
const std::string three = "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n\r\n[C]\r\nz=3\r\n";
// As long as the longest piece of a line that is looked at in one go. Text right after these 127
// characters therefore counts as the start of a line: in "header inside a long line" the [B] is
// taken as a header, and the new key goes in front of it with a line end of its own.
const std::string long_line(127, 'l');
// The limit of 127 includes the line end: "SoundFont=" is 10 characters, 115 more make 125, and CR
// LF makes 127. With font_116 the line would be 128 long and is refused.
const std::string font_115(115, 'f');
const std::string font_116(116, 'f');

// The table must stay below the strings above, since objects in one file are initialized in order
// and some rows keep pointers from c_str(). A written line ends in CR LF even in a file with LF
// lines. A new section starts with CR LF, which gives a blank line after a finished line but only
// ends an unfinished one. Text with NUL bytes needs an explicit length, 16 before and 17 after,
// because a plain literal would stop at the first NUL.
const WriteCase write_cases[] = {
    {"empty file", "", "Setup", "Detail", "1", "\r\n[Setup]\r\nDetail=1\r\n"},
    {"new section goes at the end", "[A]\r\nx=1\r\n", "B", "y", "2",
     "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
    {"replace in place", three, "B", "y", "22",
     "[A]\r\nx=1\r\n\r\n[B]\r\ny=22\r\n\r\n[C]\r\nz=3\r\n"},
    {"replace by a shorter value", "[A]\r\nx=1000\r\ny=2\r\n", "A", "x", "5",
     "[A]\r\nx=5\r\ny=2\r\n"},
    {"new key before the blank lines of the next section", three, "A", "n", "9",
     "[A]\r\nx=1\r\nn=9\r\n\r\n[B]\r\ny=2\r\n\r\n[C]\r\nz=3\r\n"},
    {"new key replaces blank lines at the end", "[A]\r\nx=1\r\n\r\n\r\n", "A", "n", "9",
     "[A]\r\nx=1\r\nn=9\r\n"},
    {"new key right after a header", "[A]\r\n\r\n[B]\r\n", "A", "n", "9",
     "[A]\r\nn=9\r\n\r\n[B]\r\n"},
    {"removal takes the blank lines above", "[A]\r\nx=1\r\n\r\ny=2\r\nz=3\r\n", "A", "y", "",
     "[A]\r\nx=1\r\nz=3\r\n"},
    {"removal of a missing key in the middle", three, "B", "n", "", three},
    {"removal of a missing key drops blank lines at the end", "[A]\r\nx=1\r\n\r\n", "A", "n", "",
     "[A]\r\nx=1\r\n"},
    {"removal in a missing section adds the header", "[A]\r\nx=1\r\n", "B", "y", "",
     "[A]\r\nx=1\r\n\r\n[B]\r\n"},
    {"key of another section is added to its own", "[A]\r\ny=1\r\n[B]\r\n", "B", "y", "2",
     "[A]\r\ny=1\r\n[B]\r\ny=2\r\n"},
    {"first of two sections of a name", "[A]\r\nx=1\r\n[A]\r\nx=1\r\n", "A", "x", "2",
     "[A]\r\nx=2\r\n[A]\r\nx=1\r\n"},
    {"first of two keys of a name", "[A]\r\nx=1\r\nx=1\r\n", "A", "x", "2",
     "[A]\r\nx=2\r\nx=1\r\n"},
    {"key differing in case is another key", "[A]\r\nX=1\r\n", "A", "x", "2",
     "[A]\r\nX=1\r\nx=2\r\n"},
    {"same value leaves the file", "[A]\nx=1\n", "A", "x", "1", "[A]\nx=1\n"},
    {"value with a further = is unchanged", "[A]\r\nx=1=2\r\n", "A", "x", "1=2",
     "[A]\r\nx=1=2\r\n"},
    {"value before a further = is another value", "[A]\r\nx=1=2\r\n", "A", "x", "1",
     "[A]\r\nx=1\r\n"},
    {"value after a doubled = is another value", "[A]\r\nx==1\r\n", "A", "x", "1",
     "[A]\r\nx=1\r\n"},
    {"removal of a key ended by CR", "[A]\r\nx\ry\r\nz=1\r\n", "A", "x", "", "[A]\r\nz=1\r\n"},
    {"value after a CR is the value in the file", "[A]\r\nx\r\r1\r\n", "A", "x", "1",
     "[A]\r\nx\r\r1\r\n"},
    {"other value after a CR is replaced", "[A]\r\nx\r1\r\ny=2\r\n", "A", "x", "3",
     "[A]\r\nx=3\r\ny=2\r\n"},
    {"LF lines elsewhere stay as they are", "[A]\nx=1\ny=2\n", "A", "x", "3", "[A]\nx=3\r\ny=2\n"},
    {"replaced last line gets its line end", "[A]\r\nx=1", "A", "x", "2", "[A]\r\nx=2\r\n"},
    {"new line after a last line without line end", "[A]\r\nx=1", "A", "y", "2",
     "[A]\r\nx=1\r\ny=2\r\n"},
    {"new line after a header without line end", "[A]", "A", "y", "2", "[A]\r\ny=2\r\n"},
    {"new section after a last line without line end", "[A]\r\nx=1", "B", "y", "2",
     "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
    {"key alone re-runs the save", "[A]\r\nx\r\ny=2\r\n", "A", "x", "5", "[A]\r\ny=2\r\n", 1, 1},
    {"key with = alone re-runs the save", "[A]\r\ny=2\r\n\r\nx===\r\n", "A", "x", "5",
     "[A]\r\ny=2\r\n", 1, 1},
    {"key without value removed for the empty value too", "[A]\r\nx=\r\n", "A", "x", "", "[A]\r\n",
     1, 1},
    {"line of 127 characters is written", "[Setup]\r\n", "Setup", "SoundFont", font_115.c_str(),
     "[Setup]\r\nSoundFont=" + font_115 + "\r\n"},
    {"longer line is refused", "[Setup]\r\n", "Setup", "SoundFont", font_116.c_str(), "[Setup]\r\n",
     0},
    {"long line is not cut by a new key", "[A]\r\n" + long_line + "\r\n", "A", "n", "9",
     "[A]\r\n" + long_line + "\r\nn=9\r\n"},
    {"long line is not cut by a removal", "[A]\r\n" + long_line + "\r\nx=1\r\n[B]\r\n", "A", "x",
     "", "[A]\r\n" + long_line + "\r\n[B]\r\n"},
    {"header inside a long line", "[A]\r\n" + long_line + "[B]\r\n", "A", "n", "9",
     "[A]\r\n" + long_line + "\r\nn=9\r\n[B]\r\n"},
    {"key inside a long line", "[A]\r\n" + long_line + "x=1\r\n", "A", "x", "2",
     "[A]\r\n" + long_line + "\r\nx=2\r\n"},
    {"NUL bytes are moved as they are", std::string("[A]\r\nx=1\r\nz=\0\0\r\n", 16), "A", "x", "22",
     std::string("[A]\r\nx=22\r\nz=\0\0\r\n", 17)},
    {"CR alone does not end a line", "[A]\rx=1\r", "A", "y", "2", "[A]\rx=1\r\r\ny=2\r\n"},
    {"byte order mark hides the first header", "\xEF\xBB\xBF[A]\r\nx=1\r\n", "A", "x", "2",
     "\xEF\xBB\xBF[A]\r\nx=1\r\n\r\n[A]\r\nx=2\r\n"},
    {"empty section name", three, "", "x", "1", three, 0},
    {"section name with ]", three, "A]", "x", "1", three, 0},
    {"key with =", three, "A", "x=y", "1", three, 0},
    {"key beginning with [", three, "A", "[x", "1", three, 0},
    {"empty key", three, "A", "", "1", three, 0},
    {"value with a line end", three, "A", "x", "1\r\n[D]", three, 0},
};

class WriteValue : public ProfileFile, public testing::WithParamInterface<WriteCase> {};

TEST_P(WriteValue, ChangesOnlyTheStretch) {
    const WriteCase &c = GetParam();
    given(c.before);
    EXPECT_EQ(profile_write_value(c.section, c.key, c.value), c.result);
    // Comparing the whole file catches a stray change outside the written line as well. Both sides
    // are escaped to keep a mismatch readable.
    EXPECT_EQ(escape_bytes(bytes()), escape_bytes(c.after));
    EXPECT_EQ(reruns_, c.reruns);
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteValue, testing::ValuesIn(write_cases));

// Expects the same bytes as the "empty file" row, leading blank line included, although given() is
// not called here.
TEST_F(ProfileFile, FirstWriteCreatesTheFile) {
    EXPECT_EQ(profile_write_value("Setup", "Detail", "1"), 1);
    EXPECT_EQ(bytes(), "\r\n[Setup]\r\nDetail=1\r\n");
}

TEST_F(ProfileFile, SameValueDoesNotRewriteTheFile) {
    given("[A]\r\nx=1\r\n");
    // An hour back is far more than the step of any file clock, so a rewrite cannot end up with
    // the same time by chance.
    const auto old_time = std::filesystem::last_write_time(path_) - std::chrono::hours(1);
    std::filesystem::last_write_time(path_, old_time);
    EXPECT_EQ(profile_write_value("A", "x", "1"), 1);
    EXPECT_EQ(std::filesystem::last_write_time(path_), old_time);
}

TEST_F(ProfileFile, ReRunSeesTheLineAlreadyRemoved) {
    given("[A]\r\nx=\r\n");
    static std::string seen;
    // The callback reads the file while the write is still running, which shows that the line
    // without a value is gone from disk before the re-run starts.
    profile_set_rerun([] { seen = read_bytes(profile_path); });
    EXPECT_EQ(profile_write_value("A", "x", "1"), 1);
    EXPECT_EQ(seen, "[A]\r\n");
}

// Each re-run writes the key once more and meets the next line without a value.
TEST_F(ProfileFile, ManyLinesWithoutValueDoNotNestWithoutEnd) {
    // 200 lines without a value, then y=1. The final x=1 must land after y, which shows that it
    // was added as a new key and did not replace one of the old lines.
    std::string file = "[A]\r\n";
    for (int i = 0; i < 200; ++i)
        file += "x\r\n";
    given(file + "y=1\r\n");
    // The lambda captures nothing, so it can only reach static variables. They are set to zero
    // separately because a static keeps its value if the test runs again in the same process.
    static int depth, deepest, calls;
    depth = deepest = calls = 0;
    profile_set_rerun([] {
        ++calls;
        // depth counts the callbacks active at this moment, and deepest keeps the highest count.
        deepest = std::max(deepest, ++depth);
        profile_write_value("A", "x", "1");
        --depth;
    });
    EXPECT_EQ(profile_write_value("A", "x", "1"), 1);
    EXPECT_EQ(bytes(), "[A]\r\ny=1\r\nx=1\r\n");
    EXPECT_EQ(calls, 200);
    // One re-run per line is required, but at most 16 may be inside one another, so the stack use
    // does not grow with the number of such lines.
    EXPECT_LE(deepest, 16);
}

// Moves of more than one 128-byte block, in both directions.
TEST_F(ProfileFile, LongTailIsMovedIntact) {
    // About 2200 bytes, or more than 17 blocks. Values of 0 to 36 characters make the lines
    // differ, so a lost, repeated or swapped block shows up.
    std::string tail;
    for (int i = 0; i < 100; ++i)
        tail += "k" + std::to_string(i) + "=" + std::string(i % 37, 'v') + "\r\n";
    given("[A]\r\nx=1\r\n" + tail);
    // Replacing 1 by 100 characters pushes the tail 99 bytes towards the end; the removal below
    // pulls it back by 104, the length of the whole line.
    ASSERT_EQ(profile_write_value("A", "x", std::string(100, 'w').c_str()), 1);
    EXPECT_EQ(bytes(), "[A]\r\nx=" + std::string(100, 'w') + "\r\n" + tail);
    ASSERT_EQ(profile_write_value("A", "x", ""), 1);
    EXPECT_EQ(bytes(), "[A]\r\n" + tail);
}

} // namespace
