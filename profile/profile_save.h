// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// A save of many writes that reaches the file all at once. Between the start and the end every
// call works on an image in memory of the file; the end writes the image into a copy beside the
// file once and puts the copy in the file's place in one rename, so that a save cut short
// anywhere leaves the old file or the new one, never a mix. Where no copy may take the file's
// place, the end writes the whole image into the file itself, under a lock that keeps other
// saves out from the start to the end.
#pragma once

#include "profile/profile_status.h"

// Reads profile_path, when it exists, into the image, makes the copy, a new file in its folder
// with the same owner, group and permission bits, and points the calls at the image; copies
// left by killed saves are removed first. 1 when the save runs on a copy. 0 when it is to write
// in the file itself instead, which happens only where no copy may be made or kept (a folder
// that refuses new files, an owner or mode that a copy cannot be given, a file with more than one
// name); the file is then locked, waiting a moment for another save to end. 0 also when the save
// has failed already: anything but a regular file, a file that cannot be written, a full disk,
// no memory, a lock that another save keeps. A failed save writes nothing at all, and its end
// reports why. Saves do not nest.
int profile_save_start();

// Ends the save. With writes_ok and an image whose bytes differ, the new bytes reach the file:
// by the copy's rename, or, where the rename cannot replace the file (EBUSY, EXDEV) or no copy
// was made, written into the file from its start, sized and synced. When the file was changed
// by another program since it was read, the save is made again on its new bytes, a few times at
// most. The first failure of the save (a write, the flush, the rename, or its start), or none
// when the file holds every write of the save. A failed write into the file itself writes the
// old bytes back; the status's undo says whether that worked.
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
// Keeps a write made in the save's image, so that the end can make it again on newer bytes.
void profile_note_write(const char *section, const char *key, const char *value);

class ProfileImage;
// The save's image only: writes go to no other.
ProfileImage *profile_save_image();
