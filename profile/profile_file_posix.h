// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The system calls under the POSIX file layer that its slots make between them (the status of
// an open file, the attributes a copy takes on, the locks, the rename), in a table of their own,
// so that a test can fail them as a file system without them does.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

struct ProfilePosixCalls {
    int (*fstat)(int fd, struct stat *status);
    int (*fchown)(int fd, uid_t owner, gid_t group);
    int (*fchmod)(int fd, mode_t mode);
    ssize_t (*flistxattr)(int fd, char *names, std::size_t size);
    ssize_t (*fgetxattr)(int fd, const char *name, void *value, std::size_t size);
    int (*fsetxattr)(int fd, const char *name, const void *value, std::size_t size, int flags);
    int (*flock)(int fd, int operation);
    int (*rename)(const char *from, const char *to);
};

extern const ProfilePosixCalls profile_posix_system_calls;

// The calls in use; profile_set_posix_calls(nullptr) gives back the system's.
const ProfilePosixCalls &profile_posix();
void profile_set_posix_calls(const ProfilePosixCalls *calls);
