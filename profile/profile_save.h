// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// A save of many writes that reaches the file all at once. Between the start and the end every
// call works on an image in memory of a copy beside the file; the end writes the image into
// the copy once and puts the copy in the file's place in one rename, so that a save cut short
// anywhere leaves the old file or the new one, never a mix.
#pragma once

#include "profile/profile_status.h"

// Reads profile_path, when it exists, into the image, makes the copy, a new file in its folder
// with the same owner, group and permission bits, and points the calls at the image; copies
// left by killed saves are removed first. 1 when the save runs on a copy. 0 when the calls work on
// the file itself instead, which happens only where no copy may be made or kept (a folder that
// refuses new files, an owner that a copy cannot be given, a file with more than one name), or when
// the save has failed already: anything but a regular file, a file that cannot be written, a full
// disk. A failed save writes nothing at all, and its end reports why. Saves do not nest.
int profile_save_start();

// Ends the save. With writes_ok and a copy whose bytes differ, the copy is put on the disk and
// renamed over the file; otherwise it is removed and the file is not touched. The first failure
// of the save (a write, the flush, the rename, or its start), or none when the file holds every
// write of the save. Writes made in the file itself are reported but cannot be undone.
ProfileStatus profile_save_end(int writes_ok);

// Ends whatever a save or a load left behind (a save's copy is removed) and forgets the
// writer's re-run depth, so that every test starts from the module's first state.
void profile_reset();

// The file the calls work on: the copy while a save runs on one, else profile_path; none when
// the save has already failed, so that no write reaches any file.
const char *profile_working_path();
// Whether a write may create a missing file; a copy that vanished must not come back empty.
bool profile_may_create();
// Keeps the first failure of a write for the end of the save that runs, if one does.
void profile_note_failure(const ProfileStatus &status);

class ProfileImage;
// The save's image only: writes go to no other.
ProfileImage *profile_save_image();
