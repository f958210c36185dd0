// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// What a running save holds, shared by its start (profile_save.cpp) and its end
// (profile_save_end.cpp).
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "profile/profile_file.h"
#include "profile/profile_image.h"
#include "profile/profile_status.h"

enum class SaveMode { none, copy, in_place, failed };

// One write of the save, kept so that the save can be made again on newer bytes of the file.
struct SaveWrite {
    std::string section;
    std::string key;
    std::string value;
};

struct SaveState {
    SaveMode mode = SaveMode::none;
    std::string target;
    std::string copy;
    // The copy, held open from the start to the end, so that no other save takes it for stale.
    std::FILE *held = nullptr;
    // The file itself, open and locked, while the save writes in place.
    std::FILE *locked = nullptr;
    bool had_file = false;
    // The file's identity when its bytes were read, to notice another program's change.
    ProfileFileId read_id;
    // The new bytes while the writes run; they reach the file once, at the end.
    std::unique_ptr<ProfileImage> image;
    std::vector<SaveWrite> writes;
    // The first failure, which the end reports.
    ProfileStatus status;
};

extern SaveState profile_save;

// Reads file (none: there is no file) into a new image of save and takes its identity. With
// keep, the file is locked first and stays open as save.locked; otherwise it is closed.
ProfileStatus profile_save_read(SaveState &save, std::FILE *file, bool keep);
// Closes what save holds open, and removes its copy.
void profile_save_drop(SaveState &save);
