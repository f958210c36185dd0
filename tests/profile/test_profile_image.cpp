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

    // The same calls on the file and on the image give the same results and bytes.
    void check_calls(Generator &generate, const std::string &file, int count) {
        std::vector<Call> calls;
        for (int n = count; n > 0; --n)
            calls.push_back({generate.section(), generate.key(), generate.value()});
        const Outcome by_calls = run(file, calls, false);
        const Outcome on_image = run(file, calls, true);
        ASSERT_EQ(on_image.results, by_calls.results) << escape_bytes(file);
        const std::string &expected = by_calls.all_written ? by_calls.bytes : file;
        ASSERT_EQ(escape_bytes(on_image.bytes), escape_bytes(expected)) << escape_bytes(file);
    }

    // Every read of sections and keys, first each from the file and then all from one load.
    void check_load(const std::vector<std::string> &sections, const std::vector<std::string> &keys,
                    std::size_t size) {
        std::vector<std::string> by_reads;
        std::vector<std::string> by_load;
        for (std::vector<std::string> *results : {&by_reads, &by_load}) {
            if (results == &by_load) profile_load_begin();
            for (const std::string &section : sections)
                for (const std::string &key : keys) {
                    const ReadResult result = read(section.c_str(), key.c_str(), "def", size);
                    results->push_back(std::to_string(result.found) + " " + result.value);
                }
        }
        profile_load_end();
        ASSERT_EQ(by_load, by_reads) << escape_bytes(bytes());
    }
};

// Section names of which a file of many sections holds some, a few of them more than once.
std::vector<std::string> many_names() {
    std::vector<std::string> names = {"Setup", "Music", "X y"};
    for (int i = 0; i < 150; ++i)
        names.push_back("S" + std::to_string(i));
    return names;
}

TEST_F(ProfileImageEquality, WritesAndReadsGiveTheSameAsOnTheFile) {
    Generator generate(20250107);
    for (int round = 0; round < 1500 && !HasFailure(); ++round) {
        const std::string file = generate.file();
        check_calls(generate, file, generate.below(12));
    }
}

TEST_F(ProfileImageEquality, ManySectionsGiveTheSameAsOnTheFile) {
    Generator generate(20261230, many_names());
    for (int round = 0; round < 60 && !HasFailure(); ++round) {
        const std::string file = generate.many_sections_file(200, 8);
        check_calls(generate, file, 1 + generate.below(16));
    }
}

// The load reads the file once and answers every key from that, as each read of the file would.
TEST_F(ProfileImageEquality, LoadAnswersAsReadsOfTheFile) {
    Generator generate(99);
    const std::vector<std::string> sections = {"Setup", "Music", "Video", "X y", "none"};
    const std::vector<std::string> keys = {"Detail", "Control", "a", "MoveUp", ";c", "none"};
    for (int round = 0; round < 600 && !HasFailure(); ++round) {
        given(generate.file());
        check_load(sections, keys, 1 + round % 130);
    }
}

// Sections found in any order, the last one of the file and missing ones among them.
TEST_F(ProfileImageEquality, LoadOfManySectionsAnswersAsReadsOfTheFile) {
    Generator generate(1230, many_names());
    const std::vector<std::string> keys = {"Detail", "Control", "a", ";c", "none"};
    for (int round = 0; round < 40 && !HasFailure(); ++round) {
        given(generate.many_sections_file(200, 8));
        std::vector<std::string> sections;
        for (int n = 6; n > 0; --n)
            sections.push_back(generate.section());
        sections.push_back("none");
        check_load(sections, keys, 40);
    }
}

} // namespace
