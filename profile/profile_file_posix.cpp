// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The file layer on POSIX systems.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/xattr.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "profile/profile_file_posix.h"
#include "profile/profile_file_system.h"

namespace {

#ifdef __linux__
ssize_t system_flistxattr(int fd, char *names, std::size_t size) {
    return ::flistxattr(fd, names, size);
}
ssize_t system_fgetxattr(int fd, const char *name, void *value, std::size_t size) {
    return ::fgetxattr(fd, name, value, size);
}
int system_fsetxattr(int fd, const char *name, const void *value, std::size_t size, int flags) {
    return ::fsetxattr(fd, name, value, size, flags);
}
#else
ssize_t system_flistxattr(int, char *, std::size_t) {
    errno = ENOTSUP;
    return -1;
}
ssize_t system_fgetxattr(int, const char *, void *, std::size_t) {
    errno = ENOTSUP;
    return -1;
}
int system_fsetxattr(int, const char *, const void *, std::size_t, int) {
    errno = ENOTSUP;
    return -1;
}
#endif

int system_fstat(int fd, struct stat *status) {
    return ::fstat(fd, status);
}
int system_fchown(int fd, uid_t owner, gid_t group) {
    return ::fchown(fd, owner, group);
}
int system_fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}
int system_flock(int fd, int operation) {
    return ::flock(fd, operation);
}
int system_rename(const char *from, const char *to) {
    return std::rename(from, to);
}

const ProfilePosixCalls *calls_in_use = &profile_posix_system_calls;

// Links that point at links are followed this often, as the kernel does, then taken as they are.
constexpr int link_hops_max = 40;

std::string folder_of(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool same_node(const struct stat &one, const struct stat &other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Whether path still names the file open as fd.
bool still_named(int fd, const char *path) {
    struct stat open_file;
    struct stat named;
    return profile_posix().fstat(fd, &open_file) == 0 && lstat(path, &named) == 0 &&
           same_node(open_file, named);
}

int close_keeping_errno(int fd) {
    const int error = errno;
    close(fd);
    errno = error;
    return -1;
}

// Extended attributes (access lists, security labels) go along where the copy may take them;
// a file system or a label that refuses them leaves the copy without, as a copying tool does.
void copy_attributes(int from, int to) {
    const ProfilePosixCalls &calls = profile_posix();
    const ssize_t size = calls.flistxattr(from, nullptr, 0);
    if (size <= 0) return;
    std::vector<char> names(static_cast<std::size_t>(size));
    const ssize_t listed = calls.flistxattr(from, names.data(), names.size());
    std::vector<char> value;
    for (ssize_t at = 0; at < listed; at += static_cast<ssize_t>(std::strlen(&names[at])) + 1) {
        const char *name = &names[at];
        const ssize_t length = calls.fgetxattr(from, name, nullptr, 0);
        if (length < 0) continue;
        value.resize(static_cast<std::size_t>(length));
        if (calls.fgetxattr(from, name, value.data(), value.size()) == length)
            calls.fsetxattr(to, name, value.data(), value.size(), 0);
    }
}

// A file system without owners or permission bits (vfat, some network shares) gives the copy
// what it can; that is no failure. A refused owner or mode (EPERM) leads to the in-place save.
int unless_not_supported(int result) {
    return result != 0 && profile_not_supported(errno) ? 0 : result;
}

// Gives the new file fd the owner, group, permission bits and attributes of like.
int take_on(int fd, const char *like) {
    const ProfilePosixCalls &calls = profile_posix();
    const int original = open(like, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (original < 0) return -1;
    struct stat wanted;
    struct stat made;
    int result = calls.fstat(original, &wanted) == 0 && calls.fstat(fd, &made) == 0 ? 0 : -1;
    if (result == 0 && wanted.st_nlink > 1) {
        errno = EMLINK;
        result = -1;
    }
    if (result == 0 && (wanted.st_uid != made.st_uid || wanted.st_gid != made.st_gid))
        result = unless_not_supported(calls.fchown(fd, wanted.st_uid, wanted.st_gid));
    if (result == 0) result = unless_not_supported(calls.fchmod(fd, wanted.st_mode & 07777));
    if (result == 0) copy_attributes(original, fd);
    if (result != 0) return close_keeping_errno(original);
    close(original);
    return 0;
}

int lock_now(int fd) {
    return profile_posix().flock(fd, LOCK_EX | LOCK_NB);
}

int open_flags(const char *mode) {
    if (mode[0] == 'w') return O_RDWR | O_CREAT | O_TRUNC;
    return std::strchr(mode, '+') != nullptr ? O_RDWR : O_RDONLY;
}

} // namespace

// A FIFO would block the open or the first read, and a device would read without end: the open
// never waits, and anything but a regular file is closed again at once. On a regular file the
// flag that keeps the open from waiting changes nothing, so it stays. The file layer reads and
// writes whole blocks, so the C library's own buffer would only copy them once more.
std::FILE *profile_system_open(const char *path, const char *mode) {
    const int fd = open(path, open_flags(mode) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EISDIR || errno == ENXIO) errno = PROFILE_ERROR_NOT_REGULAR;
        return nullptr;
    }
    struct stat status;
    if (profile_posix().fstat(fd, &status) != 0) {
        close_keeping_errno(fd);
        return nullptr;
    }
    if (!S_ISREG(status.st_mode)) {
        errno = PROFILE_ERROR_NOT_REGULAR;
        close_keeping_errno(fd);
        return nullptr;
    }
    std::FILE *file = fdopen(fd, mode);
    if (file == nullptr)
        close_keeping_errno(fd);
    else
        std::setvbuf(file, nullptr, _IONBF, 0);
    return file;
}

int profile_system_resize(const char *path, std::uintmax_t size) {
    return truncate(path, static_cast<off_t>(size));
}

int profile_system_exists(const char *path) {
    struct stat status;
    return stat(path, &status) == 0 ? 1 : 0;
}

std::string profile_system_resolve(const char *path) {
    std::string at = path;
    char target[4096];
    for (int hop = 0; hop < link_hops_max; ++hop) {
        struct stat status;
        if (lstat(at.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) break;
        const ssize_t length = readlink(at.c_str(), target, sizeof target - 1);
        if (length < 0 || length == sizeof target - 1) break;
        target[length] = '\0';
        at = target[0] == '/' ? std::string(target) : folder_of(at) + target;
    }
    return at;
}

std::FILE *profile_system_create(const char *path, const char *like) {
    const bool has_like = like != nullptr && access(like, F_OK) == 0;
    const int fd = open(path, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, has_like ? 0600 : 0666);
    if (fd < 0) return nullptr;
    // The lock goes with this open file alone, so the writer's own opens and closes keep it.
    std::FILE *file = nullptr;
    if (!has_like || take_on(fd, like) == 0) {
        // Another save's clean-up may take the new file for stale in the instant before the
        // lock, and remove it; the name is then lost to it, and another one is tried. Without
        // locks on the file system the copy goes unlocked, and no clean-up takes it for stale.
        if (unless_not_supported(lock_now(fd)) == 0 && still_named(fd, path))
            file = fdopen(fd, "r+b");
        else
            errno = EEXIST;
    }
    if (file == nullptr) {
        const int error = errno;
        close(fd);
        unlink(path);
        errno = error;
    }
    return file;
}

int profile_system_sync(std::FILE *file) {
    return std::fflush(file) == 0 && fsync(fileno(file)) == 0 ? 0 : -1;
}

// The lock is kept until the copy has its new name, so no other save ever removes it.
int profile_system_replace(std::FILE *held, const char *from, const char *to) {
    const int result = profile_posix().rename(from, to);
    const int error = errno;
    // The bytes are on the disk already; closing can lose nothing.
    std::fclose(held);
    errno = error;
    return result;
}

int profile_system_sync_folder(const char *path) {
    const std::string folder = folder_of(path);
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    const int result = fsync(fd);
    close(fd);
    return result;
}

int profile_system_remove(const char *path) {
    return unlink(path);
}

// A save that is still running holds the lock on its copy; a killed one held it no longer.
int profile_system_remove_stale(const char *path) {
    struct stat named;
    if (lstat(path, &named) != 0 || !S_ISREG(named.st_mode)) return -1;
    const int fd = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat opened;
    const int result = profile_posix().fstat(fd, &opened) == 0 && same_node(opened, named) &&
                               lock_now(fd) == 0 && still_named(fd, path)
                           ? unlink(path)
                           : -1;
    close(fd);
    return result;
}

bool profile_system_same_name(const std::string &one, const std::string &other) {
    return one == other;
}

int profile_system_lock(std::FILE *file) {
    return lock_now(fileno(file));
}

int profile_system_identify(std::FILE *file, const char *path, ProfileFileId &id) {
    struct stat status;
    if ((file != nullptr ? profile_posix().fstat(fileno(file), &status) : stat(path, &status)) != 0)
        return -1;
    id.device = static_cast<std::uint64_t>(status.st_dev);
    id.node = static_cast<std::uint64_t>(status.st_ino);
    id.size = static_cast<std::uint64_t>(status.st_size);
    id.changed =
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return 0;
}

const ProfilePosixCalls profile_posix_system_calls = {
    .fstat = system_fstat,
    .fchown = system_fchown,
    .fchmod = system_fchmod,
    .flistxattr = system_flistxattr,
    .fgetxattr = system_fgetxattr,
    .fsetxattr = system_fsetxattr,
    .flock = system_flock,
    .rename = system_rename,
};

const ProfilePosixCalls &profile_posix() {
    return *calls_in_use;
}

void profile_set_posix_calls(const ProfilePosixCalls *calls) {
    calls_in_use = calls != nullptr ? calls : &profile_posix_system_calls;
}
