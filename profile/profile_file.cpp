#include "profile/profile_file.h"

namespace {

const ProfileFileMethods *methods_in_use = &profile_system_file_methods;

} // namespace

const ProfileFileMethods &profile_file() {
    return *methods_in_use;
}

void profile_set_file_methods(const ProfileFileMethods *methods) {
    methods_in_use = methods != nullptr ? methods : &profile_system_file_methods;
}

std::size_t profile_stdio_write(std::FILE *file, const void *bytes, std::size_t count) {
    return std::fwrite(bytes, 1, count, file);
}

int profile_stdio_flush(std::FILE *file) {
    return std::fflush(file);
}

int profile_stdio_close(std::FILE *file) {
    return std::fclose(file);
}

int profile_file_exists(const char *path) {
    return profile_file().exists(path);
}
