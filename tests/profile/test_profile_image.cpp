// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The same writes and reads on random files, once call by call on the file and once on the
// image of a save: every result, every re-run and every byte must be the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "profile/profile_save.h"
#include "tests/profile/profile_fixture.h"
#include "tests/profile/profile_generator.h"

namespace {

struct Call {
    std::string section;
    std::string key;
    std::string value;
};

// What the calls gave: the result of each write and read, with the values read, and the bytes.
struct Outcome {
    std::vector<std::string> results;
    bool all_written = true;
    std::string bytes;
    bool operator==(const Outcome &) const = default;
};

class ProfileImageEquality : public ProfileFile {
  protected:
    // A re-run writes keys of its own, which may meet further lines without a value.
    static void rerun() {
        ++reruns_;
        profile_write_value("Setup", "Detail", "1");
        profile_write_value("Music", "a", "2");
    }

    Outcome run(const std::string &file, const std::vector<Call> &calls, bool on_image) {
        given(file);
        profile_set_rerun(rerun);
        reruns_ = 0;
        Outcome outcome;
        if (on_image) {
            EXPECT_EQ(profile_save_start(), 1);
        }
        for (const Call &call : calls) {
            const int written =
                profile_write_value(call.section.c_str(), call.key.c_str(), call.value.c_str());
            outcome.all_written = outcome.all_written && written == 1;
            const ReadResult back = read(call.section.c_str(), call.key.c_str(), "def", 40);
            outcome.results.push_back(std::to_string(written) + " " + std::to_string(reruns_) +
                                      " " + std::to_string(back.found) + " " + back.value);
        }
        // A refused write fails the whole save, which then leaves the file as it was.
        if (on_image) {
            EXPECT_EQ(profile_save_end(1).ok(), outcome.all_written);
        }
        outcome.bytes = bytes();
        return outcome;
    }
};

TEST_F(ProfileImageEquality, WritesAndReadsGiveTheSameAsOnTheFile) {
    Generator generate(20250107);
    for (int round = 0; round < 1500 && !HasFailure(); ++round) {
        const std::string file = generate.file();
        std::vector<Call> calls;
        for (int n = generate.below(12); n > 0; --n)
            calls.push_back({generate.section(), generate.key(), generate.value()});
        const Outcome by_calls = run(file, calls, false);
        const Outcome on_image = run(file, calls, true);
        ASSERT_EQ(on_image.results, by_calls.results) << escape_bytes(file);
        const std::string &expected = by_calls.all_written ? by_calls.bytes : file;
        ASSERT_EQ(escape_bytes(on_image.bytes), escape_bytes(expected)) << escape_bytes(file);
    }
}

// The load reads the file once and answers every key from that, as each read of the file would.
TEST_F(ProfileImageEquality, LoadAnswersAsReadsOfTheFile) {
    Generator generate(99);
    const char *const sections[] = {"Setup", "Music", "Video", "X y", "none"};
    const char *const keys[] = {"Detail", "Control", "a", "MoveUp", ";c", "none"};
    for (int round = 0; round < 600 && !HasFailure(); ++round) {
        const std::string file = generate.file();
        given(file);
        std::vector<std::string> by_reads;
        std::vector<std::string> by_load;
        for (const char *section : sections)
            for (const char *key : keys) {
                const ReadResult result = read(section, key, "def", 1 + round % 130);
                by_reads.push_back(std::to_string(result.found) + " " + result.value);
            }
        profile_load_begin();
        for (const char *section : sections)
            for (const char *key : keys) {
                const ReadResult result = read(section, key, "def", 1 + round % 130);
                by_load.push_back(std::to_string(result.found) + " " + result.value);
            }
        profile_load_end();
        ASSERT_EQ(by_load, by_reads) << escape_bytes(file);
    }
}

} // namespace
