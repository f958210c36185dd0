// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The file layer under the reader, the writer and the save: one static table of operations, as
// a virtual file system, so that a test can put a layer of its own in its place to inject
// faults at any call. Paths are UTF-8 on every system. A test layer copies the system's table
// and replaces the slots it aims at.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "profile/profile_status.h"

// What tells one state of a file from another: a file renamed into its place, or written to,
// has another.
struct ProfileFileId {
    std::uint64_t device = 0;
    std::uint64_t node = 0;
    std::uint64_t size = 0;
    // The time of the last change, in nanoseconds.
    std::int64_t changed = 0;

    bool operator==(const ProfileFileId &) const = default;
};

struct ProfileFileMethods {
    // Opens path as std::fopen does with mode ("rb", "r+b" or "w+b"), without ever blocking;
    // none, with errno set, on failure. Anything but a regular file (a FIFO, a device, a
    // socket, a folder) is refused with PROFILE_ERROR_NOT_REGULAR, directly or through a link.
    std::FILE *(*open)(const char *path, const char *mode);
    // Reads up to count bytes at the file's position: the number read, 0 at the end of the
    // file, -1 with errno set on an error. Fewer bytes than asked for are no end of the file.
    long (*read)(std::FILE *file, void *bytes, std::size_t count);
    // Sets the file's position as std::fseek does; 0 on success.
    int (*seek)(std::FILE *file, long offset, int origin);
    // The file's position, or -1 with errno set.
    long (*tell)(std::FILE *file);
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
    // Creates path, failing with EEXIST when anything is there, with the permission bits, the
    // owner, the group and (where it can take them) the extended attributes of the file like
    // when that exists. Fails with EPERM when the owner or the group cannot be given, and with
    // EMLINK when like has more than one name, which a copy would part. Until it is closed the
    // file is held: no other save takes it for stale.
    std::FILE *(*create)(const char *path, const char *like);
    // Puts the file's bytes on the disk; 0 on success.
    int (*sync)(std::FILE *file);
    // Puts the file from in the place of to, replacing what was there, and closes held, the
    // open file from; 0 on success. Where another program holds to, a system may write the
    // bytes of from into it instead and remove from; when it can do neither, errno is
    // PROFILE_ERROR_IN_USE.
    int (*replace)(std::FILE *held, const char *from, const char *to);
    // Puts the folder entry of path on the disk; 0 on success.
    int (*sync_folder)(const char *path);
    // Removes the file; 0 on success.
    int (*remove)(const char *path);
    // Removes the regular file unless a save holds it; never opens anything else and never
    // follows a link. 0 when it was removed.
    int (*remove_stale)(const char *path);
    // Whether two file names name the same file: the same bytes, or the same letters where
    // the file system ignores case.
    bool (*same_name)(const std::string &one, const std::string &other);
    // Takes the exclusive lock of the open file without waiting; 0 on success. EWOULDBLOCK
    // when another holder has it; ENOLCK, EOPNOTSUPP or ENOTSUP where the file system has
    // none. Closing the file gives it up.
    int (*lock)(std::FILE *file);
    // The identity of the open file, or of the file at path when file is none; 0 on success.
    int (*identify)(std::FILE *file, const char *path, ProfileFileId &id);
};

// The system's own layer.
extern const ProfileFileMethods profile_system_file_methods;

// The layer in use; profile_set_file_methods(nullptr) gives back the system's.
const ProfileFileMethods &profile_file();
void profile_set_file_methods(const ProfileFileMethods *methods);

// The existence test of the layer in use.
int profile_file_exists(const char *path);

// The read and write slots of the layer in use, with the calls that a signal or a busy file
// system cut short (EINTR, EAGAIN) made again. profile_write_all: whether every byte went.
long profile_read_some(std::FILE *file, void *bytes, std::size_t count);
bool profile_write_all(std::FILE *file, const void *bytes, std::size_t count);

// Whether a failed call means only that the file system has no such thing (attributes, locks;
// ENOLCK is what some network file systems give for a lock).
bool profile_not_supported(int error);

// Bytes read from a file, in a buffer that is not cleared before it is filled.
struct ProfileBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;

    std::string_view view() const { return {data.get(), size}; }
};

// Reads the file from its position to its end through the layer in use.
ProfileStatus profile_read_whole(std::FILE *file, ProfileBytes &bytes);
