// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <clocale>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "screen/strings.h"

namespace {

// Checks the bounded helpers that copy, append and format text into a buffer of a given total
// size. The tests prefill a 32-byte array with '#' and pass the helper a smaller size, so a write
// at or past the limit shows as a changed '#'. Sizes of zero and one, exact fits and failed
// formatting are covered as well as plain truncation.
constexpr char untouched = '#';

// A buffer whose bytes start as '#', with a guard byte past the size handed to the helper.
struct Buffer {
    // The whole array is filled whatever the size, which has to stay below 32 for bytes[size] to
    // be a guard inside it.
    explicit Buffer(size_t size) : size(size) { std::memset(bytes, untouched, sizeof bytes); }
    // Reads up to the first zero, so it is usable only once a terminator has been written.
    std::string text() const { return bytes; }
    size_t size;
    char bytes[32];
};

TEST(CopyString, KeepsWhatFitsAndAlwaysEndsWithZero) {
    Buffer b(4);
    scr_copy_string(b.bytes, "Abort", b.size);
    EXPECT_EQ(b.text(), "Abo");
    EXPECT_EQ(b.bytes[4], untouched);
}

TEST(CopyString, FillsTheRestOfTheBufferWithZeros) {
    Buffer b(6);
    scr_copy_string(b.bytes, "ab", b.size);
    // The explicit lengths keep the zeros in the comparison; without them both strings would end
    // after "ab".
    EXPECT_EQ(std::string(b.bytes, 6), std::string("ab\0\0\0\0", 6));
    EXPECT_EQ(b.bytes[6], untouched);
}

TEST(CopyString, SizeOneGivesTheEmptyString) {
    Buffer b(1);
    scr_copy_string(b.bytes, "Abort", b.size);
    EXPECT_EQ(b.bytes[0], '\0');
    EXPECT_EQ(b.bytes[1], untouched);
}

TEST(CopyString, SizeZeroWritesNothing) {
    Buffer b(0);
    scr_copy_string(b.bytes, "Abort", b.size);
    EXPECT_EQ(b.bytes[0], untouched);
}

TEST(AppendString, AppendsWithinTheTotalSize) {
    Buffer b(8);
    scr_copy_string(b.bytes, "Key ", b.size);
    scr_append_string(b.bytes, "Fire", b.size);
    // The size counts the text already there: "Key " takes 4 of the 8 bytes and the terminator 1,
    // which leaves 3 for "Fir".
    EXPECT_EQ(b.text(), "Key Fir");
    EXPECT_EQ(b.bytes[8], untouched);
}

TEST(AppendString, FullOrUnterminatedDestinationIsLeftAlone) {
    Buffer full(4);
    scr_copy_string(full.bytes, "abc", full.size);
    scr_append_string(full.bytes, "d", full.size);
    EXPECT_EQ(full.text(), "abc");

    // Not even the size holds a terminator: the helper must not read or write past it.
    Buffer unterminated(3);
    scr_append_string(unterminated.bytes, "x", unterminated.size);
    EXPECT_EQ(std::string(unterminated.bytes, 4), "####");

    Buffer empty(0);
    scr_append_string(empty.bytes, "x", empty.size);
    EXPECT_EQ(empty.bytes[0], untouched);
}

TEST(Format, ReturnsTheLengthKept) {
    Buffer small(3);
    // The result is the length stored, not the length wanted as snprintf reports it: 3 bytes hold
    // "12" and the terminator, hence 2.
    EXPECT_EQ(scr_format(small.bytes, small.size, "%i", 123), 2);
    EXPECT_EQ(small.text(), "12");
    Buffer roomy(10);
    EXPECT_EQ(scr_format(roomy.bytes, roomy.size, "%i", 123), 3);
    EXPECT_EQ(roomy.text(), "123");
}

TEST(Format, ExactFitIsNotATruncation) {
    Buffer b(4);
    EXPECT_EQ(scr_format(b.bytes, b.size, "%s", "abc"), 3);
    EXPECT_EQ(b.text(), "abc");
}

TEST(Format, SizeZeroWritesNothing) {
    Buffer b(0);
    EXPECT_EQ(scr_format(b.bytes, b.size, "%i", 123), 0);
    EXPECT_EQ(b.bytes[0], untouched);
}

TEST(Format, OutputErrorLeavesTheEmptyString) {
#ifdef _WIN32
    GTEST_SKIP() << "the Windows C library stops at an unconvertible wide character, no error";
#endif
    // A wide character that the "C" locale cannot convert makes the formatting fail.
    std::setlocale(LC_ALL, "C");
    const wchar_t unconvertible[] = {0x20AC, 0};
    Buffer b(16);
    // "ab" comes before the failing conversion, so the helper must also discard output already
    // produced, and return 0 rather than a negative value.
    EXPECT_EQ(scr_format(b.bytes, b.size, "ab%ls", unconvertible), 0);
    EXPECT_EQ(b.text(), "");
}

} // namespace
