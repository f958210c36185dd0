// A save of many writes that reaches the file all at once. Between the start and the end every
// call works on a copy beside the file; the end puts the copy in the file's place in one rename,
// so that a save cut short anywhere leaves the old file or the new one, never a mix.
#pragma once

// Copies profile_path, when it exists, to a new file in its folder with the same permission
// bits, and points the calls at it; copies left by killed saves are removed first. 0 when no
// copy can be made (a read-only folder, a file that cannot be opened for writing): the calls
// then work on the file itself, as single calls do. Saves do not nest.
int profile_save_start();

// Ends the save. With writes_ok and a copy whose bytes differ, the copy is put on the disk and
// renamed over the file; otherwise it is removed and the file is not touched. 1 when the file
// holds every write of the save, 0 when a write, the flush or the rename failed.
int profile_save_end(int writes_ok);

// The file the calls work on: the copy while a save runs on one, else profile_path.
const char *profile_working_path();
// Whether a write may create a missing file; a copy that vanished must not come back empty.
bool profile_may_create();
