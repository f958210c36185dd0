// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Every call of the file table failed in turn, with the codes of a broken disk, a full disk and
// a file-size limit: SETUP.INI is always the old file or the new one, never the old one again
// once a later failure gave the new one, and the save says so, with the cause, whenever it did
// not give the new one.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "tests/app/test_save_atomic_layer.h"

namespace {

enum class Op { read, write, seek, tell, flush, resize, sync, replace, close, create, count };

constexpr const char *op_names[] = {"read",   "write", "seek",    "tell",  "flush",
                                    "resize", "sync",  "replace", "close", "create"};
constexpr int op_count = static_cast<int>(Op::count);

std::ostream &operator<<(std::ostream &out, Op op) {
    return out << op_names[static_cast<int>(op)];
}

// Calls made so far of each kind, and the one that is to fail.
struct OpFaults {
    int calls[op_count] = {};
    Op op = Op::read;
    // The call of that kind that fails, counted from 1; 0 fails none.
    int at = 0;
    int error = 0;
    // Every copy is refused as by a read-only folder, so that the save writes in place.
    bool refuse_copies = false;
    // Every call of the kind from at on fails, and a failed write writes nothing.
    bool persistent = false;
};

OpFaults op_faults;

bool failing(Op op) {
    const int call = ++op_faults.calls[static_cast<int>(op)];
    if (op_faults.at == 0 || op_faults.op != op) return false;
    if (op_faults.persistent ? call < op_faults.at : call != op_faults.at) return false;
    errno = op_faults.error;
    return true;
}

namespace layer {

const ProfileFileMethods &system = profile_system_file_methods;

long read(std::FILE *file, void *bytes, std::size_t count) {
    return failing(Op::read) ? -1 : system.read(file, bytes, count);
}

int seek(std::FILE *file, long offset, int origin) {
    return failing(Op::seek) ? -1 : system.seek(file, offset, origin);
}

long tell(std::FILE *file) {
    return failing(Op::tell) ? -1 : system.tell(file);
}

// Half of the bytes reach the file, as when the disk fills up in the middle of a write.
std::size_t write(std::FILE *file, const void *bytes, std::size_t count) {
    if (!failing(Op::write)) return system.write(file, bytes, count);
    const std::size_t half = op_faults.persistent ? 0 : system.write(file, bytes, count / 2);
    errno = op_faults.error;
    return half;
}

int flush(std::FILE *file) {
    return failing(Op::flush) ? -1 : system.flush(file);
}

// The file is closed even when the close fails.
int close(std::FILE *file) {
    const bool fails = failing(Op::close);
    const int result = system.close(file);
    if (!fails) return result;
    errno = op_faults.error;
    return -1;
}

int resize(const char *path, std::uintmax_t size) {
    return failing(Op::resize) ? -1 : system.resize(path, size);
}

// Nothing is put on the disk, which keeps the table fast; the calls come in the same order.
int sync(std::FILE *file) {
    return failing(Op::sync) ? -1 : system.flush(file);
}

int sync_folder(const char *) {
    return 0;
}

int replace(std::FILE *held, const char *from, const char *to) {
    if (!failing(Op::replace)) return system.replace(held, from, to);
    std::fclose(held);
    errno = op_faults.error;
    return -1;
}

std::FILE *create(const char *path, const char *like) {
    if (failing(Op::create)) return nullptr;
    if (!op_faults.refuse_copies) return system.create(path, like);
    errno = EACCES;
    return nullptr;
}

} // namespace layer

const ProfileFileMethods op_fault_methods = [] {
    ProfileFileMethods methods = profile_system_file_methods;
    methods.read = layer::read;
    methods.seek = layer::seek;
    methods.tell = layer::tell;
    methods.write = layer::write;
    methods.flush = layer::flush;
    methods.close = layer::close;
    methods.resize = layer::resize;
    methods.sync = layer::sync;
    methods.sync_folder = layer::sync_folder;
    methods.replace = layer::replace;
    methods.create = layer::create;
    return methods;
}();

bool changes_a_file(Op op) {
    return op != Op::read && op != Op::seek && op != Op::tell;
}

// Every call of the kinds that change a file; of the reads, seeks and tells, which run by the
// thousand, the first ones, the last one and a spread between.
std::vector<int> calls_to_fail(Op op, int calls) {
    std::vector<int> chosen;
    for (int k = 1; k <= calls; ++k) {
        const bool spread = k <= 8 || k == calls || k % (calls / 40 + 1) == 0;
        if (changes_a_file(op) || spread) chosen.push_back(k);
    }
    return chosen;
}

// Big enough that reading it whole takes several reads and asks for its size.
const std::string old_file = save_test_file(600);

class SaveFaults : public ConfigFile {
  protected:
    void SetUp() override {
        ConfigFile::SetUp();
        load(old_file);
        save_test_choose(3, 0);
    }
    void TearDown() override {
        profile_set_file_methods(nullptr);
        ConfigFile::TearDown();
    }
    // One whole save with the layer in place; the calls it made.
    static OpFaults save_with(const OpFaults &plan) {
        op_faults = plan;
        profile_set_file_methods(&op_fault_methods);
        save();
        profile_set_file_methods(nullptr);
        return op_faults;
    }
};

TEST_F(SaveFaults, EveryFailedCallLeavesTheOldOrTheNewFileAndSaysWhy) {
    const std::string &old = old_file;
    const OpFaults clean = save_with({});
    ASSERT_EQ(setup_last_save_ok(), 1);
    const std::string saved = bytes();
    ASSERT_NE(saved, old);
    // The file is only ever resized by the writes in place, below.
    for (const Op op : {Op::read, Op::write, Op::seek, Op::tell, Op::flush, Op::sync, Op::replace,
                        Op::close, Op::create}) {
        const int calls = clean.calls[static_cast<int>(op)];
        EXPECT_GT(calls, 0) << op << " is never called";
        for (const int error : {EIO, ENOSPC, EFBIG}) {
            bool renamed = false;
            for (const int at : calls_to_fail(op, calls)) {
                SCOPED_TRACE(testing::Message() << op << " " << at << " of " << calls
                                                << " fails with " << std::strerror(error));
                write_bytes(path_, old);
                OpFaults plan;
                plan.op = op;
                plan.at = at;
                plan.error = error;
                save_with(plan);
                const std::string left = bytes();
                ASSERT_TRUE(left == old || left == saved) << escape_bytes(left);
                ASSERT_TRUE(!renamed || left == saved);
                renamed = left == saved;
                ASSERT_EQ(names_in(folder_.path()), std::set<std::string>{"SETUP.INI"});
                if (left == saved) continue;
                ASSERT_EQ(setup_last_save_ok(), 0);
                ASSERT_EQ(setup_last_save_status().error, error);
            }
        }
    }
}

// The save's file is loaded from old and the choices made again, so that every save in the
// same state gives the same new file. Its first save is clean, with copies refused.
struct InPlaceRun {
    OpFaults clean;
    std::string saved;
};

class InPlaceFaults : public SaveFaults {
  protected:
    static OpFaults in_place(Op op = Op::read, int at = 0, int error = 0) {
        OpFaults plan;
        plan.refuse_copies = true;
        plan.op = op;
        plan.at = at;
        plan.error = error;
        return plan;
    }
    void reload(const std::string &old) {
        load(old);
        save_test_choose(3, 0);
    }
    InPlaceRun clean_run(const std::string &old) {
        reload(old);
        InPlaceRun run{save_with(in_place()), bytes()};
        EXPECT_EQ(setup_last_save_ok(), 1);
        EXPECT_NE(run.saved, old);
        return run;
    }
    // In place a failed write puts the old bytes back: SETUP.INI is exactly the new file, or
    // exactly the old one and the box says it was restored.
    void expect_new_or_restored(const std::string &old) {
        const InPlaceRun run = clean_run(old);
        for (const Op op : {Op::read, Op::write, Op::seek, Op::tell, Op::flush, Op::resize,
                            Op::sync, Op::close}) {
            const int calls = run.clean.calls[static_cast<int>(op)];
            // A file that grows is never cut to size.
            if (op != Op::resize) {
                EXPECT_GT(calls, 0) << op << " is never called";
            }
            for (const int error : {EIO, ENOSPC}) {
                for (const int at : calls_to_fail(op, calls)) {
                    SCOPED_TRACE(testing::Message() << op << " " << at << " of " << calls
                                                    << " fails with " << std::strerror(error));
                    reload(old);
                    save_with(in_place(op, at, error));
                    const std::string left = bytes();
                    ASSERT_EQ(names_in(folder_.path()), std::set<std::string>{"SETUP.INI"});
                    if (left == run.saved) {
                        ASSERT_EQ(setup_last_save_ok(), 1);
                        continue;
                    }
                    ASSERT_TRUE(left == old) << "neither the old nor the new file";
                    ASSERT_EQ(setup_last_save_ok(), 0);
                    const ProfileStatus status = setup_last_save_status();
                    ASSERT_EQ(status.error, error);
                    ASSERT_NE(status.undo, ProfileUndo::damaged);
                    const std::string undo = profile_undo_text(status, path_.c_str());
                    ASSERT_EQ(undo.find("restored") != std::string::npos,
                              status.undo == ProfileUndo::restored);
                }
            }
        }
    }
    // A fault that stays fails every save with its cause and leaves the old bytes; once it
    // clears, the next save gives the new file.
    void expect_failures_until_cleared(const std::string &old) {
        const InPlaceRun run = clean_run(old);
        for (const Op op : {Op::read, Op::write, Op::seek, Op::flush, Op::resize, Op::sync}) {
            const int calls = run.clean.calls[static_cast<int>(op)];
            if (op != Op::resize) {
                EXPECT_GT(calls, 0) << op << " is never called";
            }
            for (const int at : calls_to_fail(op, calls)) {
                SCOPED_TRACE(testing::Message() << op << " from " << at << " of " << calls);
                reload(old);
                OpFaults plan = in_place(op, at, EIO);
                plan.persistent = true;
                for (int attempt = 0; attempt < 2; ++attempt) {
                    save_with(plan);
                    ASSERT_EQ(setup_last_save_ok(), 0);
                    ASSERT_EQ(setup_last_save_status().error, EIO);
                    ASSERT_TRUE(bytes() == old) << "the old bytes are lost";
                }
                save_with(in_place());
                ASSERT_EQ(setup_last_save_ok(), 1);
                ASSERT_EQ(bytes(), run.saved);
            }
        }
    }
};

// A save that makes the file shorter, so that the file is cut to its new size: the saved file
// with a long value that the save writes back short.
std::string shrinking_file() {
    std::string file = save_test_file(600);
    file.replace(file.find("Detail=1"), 8, "Detail=" + std::string(110, '1'));
    return file;
}

TEST_F(InPlaceFaults, GrowingSaveLeavesTheNewOrTheRestoredOldFile) {
    expect_new_or_restored(old_file);
}

TEST_F(InPlaceFaults, ShrinkingSaveLeavesTheNewOrTheRestoredOldFile) {
    const OpFaults clean = clean_run(shrinking_file()).clean;
    ASSERT_GT(clean.calls[static_cast<int>(Op::resize)], 0) << "the file is never cut";
    expect_new_or_restored(shrinking_file());
}

TEST_F(InPlaceFaults, FaultThatStaysFailsEverySaveUntilItClears) {
    expect_failures_until_cleared(old_file);
    expect_failures_until_cleared(shrinking_file());
}

} // namespace
