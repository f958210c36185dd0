// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <cstring>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "screen/utf8.h"

namespace {

// Checks the conversion between UTF-8 bytes and code points, and the helpers that count, skip and
// test the characters of a string. Tables of cases drive the decoder and the encoder separately,
// and a round trip then joins the two. The decoder reports an invalid sequence as 0 with the
// pointer unmoved, while a real terminator is 0 with an advance of 1, so code point and advance
// have to be judged together. The string helpers are tested on stopping at such a sequence.
struct DecodeCase {
    std::string bytes;
    int code_point;
    int advance;
};

// Bytes are read as unsigned char so that 0xC3 prints as c3 and not as a sign-extended negative
// number. The hex flag stays set on a stream, so it is put back to decimal at the end.
std::ostream &operator<<(std::ostream &os, const DecodeCase &c) {
    os << "bytes";
    for (unsigned char b : c.bytes)
        os << ' ' << std::hex << static_cast<int>(b);
    return os << std::dec;
}

class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, YieldsCodePointAndAdvance) {
    const DecodeCase &c = GetParam();
    // Points into the case's own string, as the advance is measured from the same array; c_str()
    // also supplies the terminator that the cut-short cases rely on.
    const char *pos = c.bytes.c_str();
    EXPECT_EQ(scr_utf8_decode(&pos), c.code_point);
    EXPECT_EQ(pos - c.bytes.c_str(), c.advance);
}

// As an example, 0xC3 carries the bits 00011 and 0xA9 the bits 101001; joined they give 0xE9, with
// an advance of 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Decode,
    ::testing::Values(DecodeCase{"\x41", 65, 1}, DecodeCase{"\xC3\xA9", 0xE9, 2},
                      DecodeCase{"\xE2\x94\x80", 0x2500, 3},
                      DecodeCase{"\xF0\x9F\x98\x80", 0x1F600, 4},
                      // The terminating zero is a code point of its own and is passed.
                      DecodeCase{"", 0, 1},
                      // Cut short by the terminator: invalid, nothing beyond it is read.
                      DecodeCase{"\xC3", 0, 0}, DecodeCase{"\xE2\x94", 0, 0},
                      DecodeCase{"\xF0\x9F\x98", 0, 0},
                      // Lone continuation, lead bytes of five bytes and more.
                      DecodeCase{"\xA9", 0, 0}, DecodeCase{"\xF8\x88\x80\x80\x80", 0, 0},
                      DecodeCase{"\xFF", 0, 0},
                      // A lead byte followed by an ASCII byte is no sequence either.
                      DecodeCase{"\xC3\x41", 0, 0},
                      // Over-long forms, surrogates and values past U+10FFFF are accepted.
                      DecodeCase{"\xC1\x81", 0x41, 2}, DecodeCase{"\xED\xA0\x80", 0xD800, 3},
                      DecodeCase{"\xF7\xBF\xBF\xBF", 0x1FFFFF, 4},
                      // But an over-long NUL would be a 0 that moves: invalid, not passed.
                      DecodeCase{"\xC0\x80", 0, 0}, DecodeCase{"\xE0\x80\x80", 0, 0},
                      DecodeCase{"\xF0\x80\x80\x80", 0, 0}));

// An empty bytes string stands for a code point the encoder rejects by writing nothing and
// returning the start of the buffer.
struct EncodeCase {
    unsigned int code_point;
    std::string bytes;
};

std::ostream &operator<<(std::ostream &os, const EncodeCase &c) {
    return os << "U+" << std::hex << c.code_point << std::dec;
}

class Utf8Encode : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(Utf8Encode, WritesBytesWithoutTerminator) {
    const EncodeCase &c = GetParam();
    char out[8];
    // With the buffer prefilled, a terminator written by the encoder would replace the '#'
    // expected at the returned end.
    std::memset(out, '#', sizeof out);
    char *end = scr_utf8_encode(out, c.code_point);
    EXPECT_EQ(std::string(out, end), c.bytes);
    EXPECT_EQ(*end, '#');
}

// The values sit on both sides of each change of length: 0x7F takes one byte and 0x80 two, 0x7FF
// two and 0x800 three, 0xFFFF three and 0x10000 four. Four bytes carry 21 bits, so 0x1FFFFF is the
// last value accepted.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8Encode,
                         ::testing::Values(EncodeCase{0x7F, "\x7F"}, EncodeCase{0x80, "\xC2\x80"},
                                           EncodeCase{0x7FF, "\xDF\xBF"},
                                           EncodeCase{0x800, "\xE0\xA0\x80"},
                                           EncodeCase{0xFFFF, "\xEF\xBF\xBF"},
                                           EncodeCase{0x10000, "\xF0\x90\x80\x80"},
                                           EncodeCase{0x1FFFFF, "\xF7\xBF\xBF\xBF"},
                                           EncodeCase{0x200000, ""}, EncodeCase{0xFFFFFFFF, ""}));

TEST(Utf8, EncodeThenDecodeGivesTheCodePointBack) {
    for (unsigned int v : {0x1u, 0x41u, 0xE9u, 0x7FFu, 0x2500u, 0xFFFDu, 0x1F600u, 0x10FFFFu}) {
        // Room for the longest sequence of four bytes and a zero, which has to be there beforehand
        // because the encoder adds none.
        char out[5] = {};
        scr_utf8_encode(out, v);
        const char *pos = out;
        EXPECT_EQ(scr_utf8_decode(&pos), static_cast<int>(v)) << v;
    }
}

TEST(Utf8, LengthCountsCodePointsUpToTheFirstInvalidSequence) {
    EXPECT_EQ(scr_utf8_length(""), 0);
    // The literal is split because a hex escape takes in every hex digit that follows, and the "b"
    // would become part of it.
    EXPECT_EQ(scr_utf8_length("a\xC3\xA9"
                              "b"),
              3);
    EXPECT_EQ(scr_utf8_length("ab\xFF"
                              "cd"),
              2);
    // The complete first sequence counts as one; the second lacks its last byte and ends the count
    // without adding to it.
    EXPECT_EQ(scr_utf8_length("\xE2\x94\x80\xE2\x94"), 1);
}

TEST(Utf8, SkipStopsAtTheTerminatorOrAnInvalidSequence) {
    const char *two = "ab";
    EXPECT_EQ(scr_utf8_skip(two, 0), two);
    EXPECT_EQ(scr_utf8_skip(two, 1), two + 1);
    // Asking for more than the string holds stops on the terminator, not after it, although the
    // decoder itself would pass it.
    EXPECT_EQ(scr_utf8_skip(two, 5), two + 2);
    const char *accented = "\xC3\xA9x";
    EXPECT_EQ(scr_utf8_skip(accented, 1), accented + 2);
    const char *broken = "a\xFF"
                         "b";
    // The "a" is skipped, then the result stays on the invalid byte however many code points are
    // still to go.
    EXPECT_EQ(scr_utf8_skip(broken, 3), broken + 1);
}

TEST(Utf8, PrintableWhenEveryCodePointHasAGlyph) {
    EXPECT_EQ(scr_utf8_printable(""), 1);
    EXPECT_EQ(scr_utf8_printable("Keyboard"), 1);
    EXPECT_EQ(scr_utf8_printable("\xC3\x84pfel"), 1);
    // The last three bytes are a valid sequence for U+20AC, so the 0 comes from the missing glyph
    // and not from the decoding.
    EXPECT_EQ(scr_utf8_printable("5 \xE2\x82\xAC"), 0);
}

TEST(Utf8, PrintableEndsAndAnswersNoOnAnInvalidSequence) {
    // The decoder does not move on an invalid byte, so a loop that simply went on decoding would
    // never leave it.
    EXPECT_EQ(scr_utf8_printable("abc\xFF"), 0);
    EXPECT_EQ(scr_utf8_printable("\xC3"), 0);
    EXPECT_EQ(scr_utf8_printable("\xA9"
                                 "abc"),
              0);
}

} // namespace
