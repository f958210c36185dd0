#include "profile/profile_file.h"

#include <cerrno>

#include "profile/profile_file_system.h"

namespace {

// The C library's calls, the same on every system; its functions are not taken by address.
long stdio_read(std::FILE *file, void *bytes, std::size_t count) {
    std::clearerr(file);
    errno = 0;
    const std::size_t got = std::fread(bytes, 1, count, file);
    if (got > 0) return static_cast<long>(got);
    if (!std::ferror(file)) return 0;
    if (errno == 0) errno = EIO;
    return -1;
}

int stdio_seek(std::FILE *file, long offset, int origin) {
    return std::fseek(file, offset, origin);
}

long stdio_tell(std::FILE *file) {
    return std::ftell(file);
}

std::size_t stdio_write(std::FILE *file, const void *bytes, std::size_t count) {
    return std::fwrite(bytes, 1, count, file);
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
};

const ProfileFileMethods &profile_file() {
    return *methods_in_use;
}

void profile_set_file_methods(const ProfileFileMethods *methods) {
    methods_in_use = methods != nullptr ? methods : &profile_system_file_methods;
}

// The size is asked first, so that the bytes go straight into their place; a file that grows
// meanwhile is read to its new end.
ProfileStatus profile_read_whole(std::FILE *file, std::string &bytes) {
    const ProfileFileMethods &layer = profile_file();
    if (layer.seek(file, 0, SEEK_END) != 0) return profile_failure(ProfileStep::seek);
    const long size = layer.tell(file);
    if (size < 0) return profile_failure(ProfileStep::tell);
    if (layer.seek(file, 0, SEEK_SET) != 0) return profile_failure(ProfileStep::seek);
    constexpr std::size_t chunk = 65536;
    std::size_t filled = bytes.size();
    bytes.resize(filled + static_cast<std::size_t>(size) + 1);
    for (;;) {
        if (bytes.size() - filled < chunk / 2) bytes.resize(filled + chunk);
        const long count = layer.read(file, bytes.data() + filled, bytes.size() - filled);
        if (count < 0) return profile_failure(ProfileStep::read);
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return {};
}

int profile_file_exists(const char *path) {
    return profile_file().exists(path);
}
