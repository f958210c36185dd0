// The file layer on POSIX systems.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "profile/profile_file_system.h"

namespace {

// Links that point at links are followed this often, as the kernel does, then taken as they are.
constexpr int link_hops_max = 40;

std::string folder_of(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Whether path still names the file open as fd.
bool still_named(int fd, const char *path) {
    struct stat open_file;
    struct stat named;
    return fstat(fd, &open_file) == 0 && lstat(path, &named) == 0 &&
           open_file.st_dev == named.st_dev && open_file.st_ino == named.st_ino;
}

} // namespace

std::FILE *profile_system_open(const char *path, const char *mode) {
    return std::fopen(path, mode);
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
    struct stat original;
    const bool has_like = like != nullptr && stat(like, &original) == 0;
    const int fd = open(path, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, has_like ? 0600 : 0666);
    if (fd < 0) return nullptr;
    // The lock goes with this open file alone, so the writer's own opens and closes keep it.
    std::FILE *file = nullptr;
    if (!has_like || fchmod(fd, original.st_mode & 07777) == 0) {
        // Another save's clean-up may take the new file for stale in the instant before the
        // lock, and remove it; the name is then lost to it, and another one is tried.
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 && still_named(fd, path))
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
    const int result = std::rename(from, to);
    std::fclose(held);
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
    const int fd = open(path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    const int result =
        flock(fd, LOCK_EX | LOCK_NB) == 0 && still_named(fd, path) ? unlink(path) : -1;
    close(fd);
    return result;
}
