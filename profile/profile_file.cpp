// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "profile/profile_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "profile/profile_file_system.h"

namespace {

// The C library's calls, the same on every system; its functions are not taken by address.
// The C library reads until it has every byte asked for or meets the end, so a read that
// met the end answers the next one without asking the system again; a seek starts anew.
long stdio_read(std::FILE *file, void *bytes, std::size_t count) {
    if (std::feof(file)) return 0;
    errno = 0;
    const std::size_t got = std::fread(bytes, 1, count, file);
    // The C library goes on reading after a first part; a call that failed then is made again
    // by the next read, which reports it if it stays.
    if (got > 0) {
        std::clearerr(file);
        return static_cast<long>(got);
    }
    if (!std::ferror(file)) return 0;
    std::clearerr(file);
    if (errno == 0) errno = EIO;
    return -1;
}

int stdio_seek(std::FILE *file, long offset, int origin) {
    return std::fseek(file, offset, origin);
}

long stdio_tell(std::FILE *file) {
    return std::ftell(file);
}

// The error mark would stay on the stream; the caller decides whether to try again.
std::size_t stdio_write(std::FILE *file, const void *bytes, std::size_t count) {
    errno = 0;
    const std::size_t written = std::fwrite(bytes, 1, count, file);
    if (written < count && std::ferror(file)) {
        const int error = errno != 0 ? errno : EIO;
        std::clearerr(file);
        errno = error;
    }
    return written;
}

int stdio_flush(std::FILE *file) {
    return std::fflush(file);
}

int stdio_close(std::FILE *file) {
    return std::fclose(file);
}

const ProfileFileMethods *methods_in_use = &profile_system_file_methods;

} // namespace

const ProfileFileMethods profile_system_file_methods = {
    .open = profile_system_open,
    .read = stdio_read,
    .seek = stdio_seek,
    .tell = stdio_tell,
    .write = stdio_write,
    .flush = stdio_flush,
    .close = stdio_close,
    .resize = profile_system_resize,
    .exists = profile_system_exists,
    .resolve = profile_system_resolve,
    .create = profile_system_create,
    .sync = profile_system_sync,
    .replace = profile_system_replace,
    .sync_folder = profile_system_sync_folder,
    .remove = profile_system_remove,
    .remove_stale = profile_system_remove_stale,
    .same_name = profile_system_same_name,
    .lock = profile_system_lock,
    .identify = profile_system_identify,
};

const ProfileFileMethods &profile_file() {
    return *methods_in_use;
}

void profile_set_file_methods(const ProfileFileMethods *methods) {
    methods_in_use = methods != nullptr ? methods : &profile_system_file_methods;
}

namespace {

// A call that keeps being cut short is given up at last, so that a layer that never stops
// failing so cannot hold the utility.
constexpr int retries_max = 100;

bool cut_short(int error) {
    return error == EINTR || error == EAGAIN || error == EWOULDBLOCK;
}

} // namespace

long profile_read_some(std::FILE *file, void *bytes, std::size_t count) {
    for (int attempt = 0;; ++attempt) {
        const long got = profile_file().read(file, bytes, count);
        if (got >= 0 || !cut_short(errno) || attempt == retries_max) return got;
    }
}

bool profile_write_all(std::FILE *file, const void *bytes, std::size_t count) {
    const char *at = static_cast<const char *>(bytes);
    for (int attempt = 0; count > 0; ++attempt) {
        errno = 0;
        const std::size_t written = profile_file().write(file, at, count);
        at += written;
        count -= written;
        if (count > 0 && (!cut_short(errno) || attempt == retries_max)) return false;
    }
    return true;
}

bool profile_not_supported(int error) {
    return error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP || error == ENOLCK;
}

// A small file is read whole by the first read; for a bigger one the size is asked, so that the
// rest goes straight into its place. A file that grows meanwhile is read to its new end.
namespace {

ProfileStatus read_whole(std::FILE *file, ProfileBytes &bytes) {
    const ProfileFileMethods &layer = profile_file();
    std::size_t room = 16384;
    bytes.data = std::make_unique_for_overwrite<char[]>(room);
    bytes.size = 0;
    for (bool sized = false;;) {
        if (bytes.size == room) {
            std::size_t wanted = room * 2;
            if (!sized) {
                const long here = layer.tell(file);
                if (here < 0) return profile_failure(ProfileStep::tell);
                if (layer.seek(file, 0, SEEK_END) != 0) return profile_failure(ProfileStep::seek);
                const long end = layer.tell(file);
                if (end < 0) return profile_failure(ProfileStep::tell);
                if (layer.seek(file, here, SEEK_SET) != 0)
                    return profile_failure(ProfileStep::seek);
                wanted = std::max(wanted, bytes.size + static_cast<std::size_t>(end - here) + 1);
                sized = true;
            }
            std::unique_ptr<char[]> larger = std::make_unique_for_overwrite<char[]>(wanted);
            std::memcpy(larger.get(), bytes.data.get(), bytes.size);
            bytes.data = std::move(larger);
            room = wanted;
        }
        const long count =
            profile_read_some(file, bytes.data.get() + bytes.size, room - bytes.size);
        if (count < 0) return profile_failure(ProfileStep::read);
        if (count == 0) return {};
        bytes.size += static_cast<std::size_t>(count);
    }
}

} // namespace

ProfileStatus profile_read_whole(std::FILE *file, ProfileBytes &bytes) {
    try {
        return read_whole(file, bytes);
    } catch (const std::bad_alloc &) {
        bytes = {};
        return profile_out_of_memory;
    }
}

int profile_file_exists(const char *path) {
    return profile_file().exists(path);
}
