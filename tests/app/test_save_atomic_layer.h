// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// A file layer for the save tests that wraps the system's: it counts every call that changes a
// file or a folder, and at a chosen call kills the process or pauses it; it can also let every
// rename fail. Also the starting file and the choices that the save tests share.
#pragma once

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "app/config.h"
#include "profile/profile_file.h"
#include "tests/app/test_config_fixture.h"

struct FaultPlan {
    // Changing calls made so far, counted from 1.
    int calls = 0;
    // The call that ends the process with SIGKILL; a write first writes half of its bytes.
    int kill_at = 0;
    // The call that reports on report_fd and waits for a byte on resume_fd before it runs.
    int pause_at = 0;
    int report_fd = -1;
    int resume_fd = -1;
    // The call number of the last rename, for the tests that aim at it.
    int replace_call = 0;
    bool fail_replace = false;
};

inline FaultPlan fault_plan;

namespace fault_layer {

inline const ProfileFileMethods &system = profile_system_file_methods;

// Killing and pausing are for the POSIX tests, which fork the saves they aim at.
inline void step() {
    const int call = ++fault_plan.calls;
#ifdef _WIN32
    static_cast<void>(call);
#else
    if (call == fault_plan.kill_at) std::raise(SIGKILL);
    if (call == fault_plan.pause_at) {
        char byte = 1;
        if (write(fault_plan.report_fd, &byte, 1) != 1 || read(fault_plan.resume_fd, &byte, 1) != 1)
            std::raise(SIGKILL);
    }
#endif
}

inline std::size_t write(std::FILE *file, const void *bytes, std::size_t count) {
    if (fault_plan.calls + 1 == fault_plan.kill_at) {
        system.write(file, bytes, count / 2);
        std::fflush(file);
    }
    step();
    return system.write(file, bytes, count);
}

inline int flush(std::FILE *file) {
    step();
    return system.flush(file);
}

inline int resize(const char *path, std::uintmax_t size) {
    step();
    return system.resize(path, size);
}

inline std::FILE *create(const char *path, const char *like) {
    step();
    return system.create(path, like);
}

inline int sync(std::FILE *file) {
    step();
    return system.sync(file);
}

inline int replace(std::FILE *held, const char *from, const char *to) {
    if (fault_plan.fail_replace) {
        std::fclose(held);
        errno = EIO;
        return -1;
    }
    step();
    fault_plan.replace_call = fault_plan.calls;
    return system.replace(held, from, to);
}

inline int sync_folder(const char *path) {
    step();
    return system.sync_folder(path);
}

inline int remove(const char *path) {
    step();
    return system.remove(path);
}

inline int remove_stale(const char *path) {
    step();
    return system.remove_stale(path);
}

} // namespace fault_layer

inline const ProfileFileMethods fault_file_methods = [] {
    ProfileFileMethods methods = profile_system_file_methods;
    methods.write = fault_layer::write;
    methods.flush = fault_layer::flush;
    methods.resize = fault_layer::resize;
    methods.create = fault_layer::create;
    methods.sync = fault_layer::sync;
    methods.replace = fault_layer::replace;
    methods.sync_folder = fault_layer::sync_folder;
    methods.remove = fault_layer::remove;
    methods.remove_stale = fault_layer::remove_stale;
    return methods;
}();

// Puts the fault layer in place with a new plan; the destructor gives back the system's layer.
class FaultLayer {
  public:
    explicit FaultLayer(const FaultPlan &plan = {}) {
        fault_plan = plan;
        profile_set_file_methods(&fault_file_methods);
    }
    ~FaultLayer() { profile_set_file_methods(nullptr); }
    FaultLayer(const FaultLayer &) = delete;
    FaultLayer &operator=(const FaultLayer &) = delete;
};

// The names in a folder, so that a left copy shows.
inline std::set<std::string> names_in(const std::filesystem::path &folder) {
    std::set<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error))
        names.insert(it->path().filename().string());
    return names;
}

// A key without value, so that the save re-runs, and notes between the sections, so that the
// growing writes move many blocks.
inline std::string save_test_file(int notes_lines = 40) {
    std::string file = setup_first_run_file;
    file.replace(file.find("sys_midi=0"), 10, "sys_midi=");
    std::string notes = "\r\n[Notes]\r\n";
    for (int i = 0; i < notes_lines; ++i)
        notes += "line" + std::to_string(i) + "=some words the game does not read\r\n";
    file.insert(file.find("\r\n[Music]"), notes);
    return file;
}

inline void save_test_choose(int music_card, int haptic) {
    SetupConfig &c = setup_config;
    c.music_card = music_card;
    c.haptic = haptic;
    c.sound_fx_card = 5;
    c.sound_fx_port = 220;
    c.sound_fx_irq = 5;
    c.sound_fx_dma = 1;
    c.sound_fx_channels = 8;
    c.alsa_output_client = 129;
}
