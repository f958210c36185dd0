// The file layer under the reader, the writer and the save: one static table of operations, as
// a virtual file system, so that a test can put a layer of its own in its place to inject
// faults. Paths are UTF-8 on every system. Reads go straight to the C library on the FILE that
// the table opened.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

struct ProfileFileMethods {
    // Opens path as std::fopen does with mode; none, with errno set, on failure.
    std::FILE *(*open)(const char *path, const char *mode);
    // Writes count bytes at the file's position; the number of bytes written.
    std::size_t (*write)(std::FILE *file, const void *bytes, std::size_t count);
    // Hands the file's buffered bytes to the system; 0 on success.
    int (*flush)(std::FILE *file);
    // Flushes and closes the file; 0 on success. The file is closed even on failure.
    int (*close)(std::FILE *file);
    // Gives the closed file at path this size; 0 on success.
    int (*resize)(const char *path, std::uintmax_t size);
    // 1 when anything exists at path, a folder included; no access right is asked for.
    int (*exists)(const char *path);
    // The file that writes to path reach: the final target of a symbolic link, else path.
    std::string (*resolve)(const char *path);
    // Creates path, failing with EEXIST when anything is there, with the permission bits of the
    // file like when that exists. Until it is closed the file is held: no other save takes it for
    // stale.
    std::FILE *(*create)(const char *path, const char *like);
    // Puts the file's bytes on the disk; 0 on success.
    int (*sync)(std::FILE *file);
    // Puts the file from in the place of to in one step, replacing what was there, and closes
    // held, the open file from; 0 on success.
    int (*replace)(std::FILE *held, const char *from, const char *to);
    // Puts the folder entry of path on the disk; 0 on success.
    int (*sync_folder)(const char *path);
    // Removes the file; 0 on success.
    int (*remove)(const char *path);
    // Removes the file unless a save holds it; 0 when it was removed.
    int (*remove_stale)(const char *path);
};

// The system's own layer.
extern const ProfileFileMethods profile_system_file_methods;

// The layer in use; profile_set_file_methods(nullptr) gives back the system's.
const ProfileFileMethods &profile_file();
void profile_set_file_methods(const ProfileFileMethods *methods);

// The existence test of the layer in use.
int profile_file_exists(const char *path);
