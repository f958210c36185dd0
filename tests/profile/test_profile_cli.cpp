// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The developer tool profile-cli, run as a separate program from the build folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "tests/profile/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The tool lies in the build folder, one level above the test binaries.
std::string tool_path() {
    // The first parent_path drops the test binary's name, the second its folder: /b/tests/t gives
    // /b/profile-cli. An unreadable link gives the bare relative name instead of an exception.
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return (self.parent_path().parent_path() / "profile-cli").string();
}

// Inside single quotes the shell takes text literally, so a quote has to close them, add an
// escaped quote and open them again: it's becomes 'it'\''s'. Empty text becomes '', which still
// counts as an argument.
std::string quoted(const std::string &text) {
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// popen hands back one stream, so standard output comes through the pipe and standard error
// through a file in the test's folder. Status -1 means that no pipe opened or the shell did not
// end normally.
ToolRun run_tool(const TempFolder &folder, const std::vector<std::string> &arguments) {
    std::string command = quoted(tool_path());
    for (const std::string &argument : arguments)
        command += " " + quoted(argument);
    const std::string err_path = folder.file("stderr");
    command += " 2>" + quoted(err_path);
    ToolRun run{-1, "", ""};
    std::FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char chunk[256];
    // Reads to the end before pclose, since closing early could cut off a tool that is still
    // writing.
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;)
        run.out.append(chunk, n);
    const int status = pclose(pipe);
#ifdef _WIN32
    run.status = status;
#else
    // pclose gives a wait status, not the exit code: on Linux an exit with 2 arrives as 512.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    run.err = read_bytes(err_path);
    return run;
}

class ProfileCli : public testing::Test {
  protected:
    // The runs go through a POSIX shell.
    void SetUp() override {
        SKIP_WITHOUT_POSIX();
        ASSERT_TRUE(fs::exists(tool_path())) << "build the profile-cli target first";
        path_ = folder_.file("SETUP.INI");
    }
    ToolRun tool(const std::vector<std::string> &arguments) { return run_tool(folder_, arguments); }

    TempFolder folder_;
    std::string path_;
};

TEST_F(ProfileCli, ReadPrintsResultAndValue) {
    write_bytes(path_, "[Setup]\r\nSoundFont=my font.sf2\r\n");
    EXPECT_EQ(tool({"read", path_, "Setup", "SoundFont", "x", "128"}).out, "1 my font.sf2\n");
    // The size counts the ending NUL, so 4 leaves room for three characters, the blank among them.
    EXPECT_EQ(tool({"read", path_, "Setup", "SoundFont", "x", "4"}).out, "1 my \n");
    EXPECT_EQ(tool({"read", path_, "Setup", "Control", "3", "20"}).out, "0 3\n");
    EXPECT_EQ(tool({"read", path_, "Setup", "Control", "", "20"}).out, "0 \n");
}

TEST_F(ProfileCli, WriteAppliesOneWrite) {
    const ToolRun first = tool({"write", path_, "Setup", "Detail", "1"});
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.out, "1\n");
    EXPECT_EQ(read_bytes(path_), "\r\n[Setup]\r\nDetail=1\r\n");
    // An empty value removes the key's line but leaves the section header.
    EXPECT_EQ(tool({"write", path_, "Setup", "Detail", ""}).out, "1\n");
    EXPECT_EQ(read_bytes(path_), "\r\n[Setup]\r\n");
}

TEST_F(ProfileCli, WriteTellsOfTheReRun) {
    write_bytes(path_, "[Setup]\r\nHaptic=\r\nDetail=1\r\n");
    // The line without a value is taken out and 1 is not stored; the word rerun is what tells the
    // caller.
    EXPECT_EQ(tool({"write", path_, "Setup", "Haptic", "1"}).out, "1 rerun\n");
    EXPECT_EQ(read_bytes(path_), "[Setup]\r\nDetail=1\r\n");
}

TEST_F(ProfileCli, RefusedWriteStillEndsWithStatusZero) {
    const ToolRun run_result =
        tool({"write", folder_.file("none/SETUP.INI"), "Setup", "Detail", "1"});
    // A refusal shows as 0 on standard output, so the exit status alone does not reveal it.
    EXPECT_EQ(run_result.status, 0);
    EXPECT_EQ(run_result.out, "0\n");
}

struct WrongCall {
    std::vector<std::string> arguments;
};

std::ostream &operator<<(std::ostream &out, const WrongCall &c) {
    for (const std::string &argument : c.arguments)
        out << "'" << argument << "' ";
    return out;
}

class ProfileCliWrongCall : public ProfileCli, public testing::WithParamInterface<WrongCall> {};

TEST_P(ProfileCliWrongCall, ShowsUsageWithStatusTwo) {
    std::vector<std::string> arguments = GetParam().arguments;
    // The table is built before any test has its folder, so FILE stands in for the path until
    // here.
    for (std::string &argument : arguments)
        if (argument == "FILE") argument = path_;
    const ToolRun result = tool(arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("usage: profile-cli"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(path_));
}

// The sizes cover zero, trailing letters and a negative number. The path of 5000 bytes must count
// as a wrong call with status 2, unlike a refused write, which ends with 0.
const WrongCall wrong_calls[] = {
    {{}},
    {{"read", "FILE", "Setup", "Detail", "0"}},
    {{"read", "FILE", "Setup", "Detail", "0", "0"}},
    {{"read", "FILE", "Setup", "Detail", "0", "12x"}},
    {{"read", "FILE", "Setup", "Detail", "0", "-1"}},
    {{"write", "FILE", "Setup", "Detail"}},
    {{"write", "FILE", "Setup", "Detail", "1", "extra"}},
    {{"remove", "FILE", "Setup", "Detail", "1"}},
    {{"write", std::string(5000, 'p'), "Setup", "Detail", "1"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ProfileCliWrongCall, testing::ValuesIn(wrong_calls));

} // namespace
