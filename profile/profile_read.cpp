#include <cstring>

#include "profile/profile.h"
#include "profile/profile_file.h"
#include "profile/profile_lines.h"

char profile_path[PROFILE_PATH_SIZE];

int profile_set_path(const char *path) {
    const std::size_t length = std::strlen(path);
    if (length >= sizeof profile_path) return 0;
    std::memcpy(profile_path, path, length + 1);
    return 1;
}

namespace {

void copy_value(std::string_view value, char *buffer, std::size_t size) {
    if (size == 0) return;
    const std::size_t length = value.size() < size - 1 ? value.size() : size - 1;
    value.copy(buffer, length);
    buffer[length] = '\0';
}

// The value of key in the section that starts after the current position, if there is one.
bool find_key(ProfileReader &reader, std::string_view key, char *buffer, std::size_t size) {
    ProfileLine line;
    while (profile_next_line(reader, line) && line.text[0] != '[') {
        const std::string_view token = profile_first_token(line.text);
        if (!token.empty() && token == key) {
            copy_value(profile_rest_value(token), buffer, size);
            return true;
        }
    }
    return false;
}

} // namespace

int profile_read_value(const char *section, const char *key, const char *default_value,
                       char *buffer, std::size_t size) {
    if (section != nullptr && key != nullptr) {
        // A save that failed at its start reads the file that it left as it was.
        const char *path = profile_working_path();
        if (std::FILE *file = profile_file().open(path != nullptr ? path : profile_path, "rb")) {
            ProfileReader reader{file};
            ProfileLine header;
            const bool found = profile_find_section(reader, section, header) &&
                               find_key(reader, key, buffer, size);
            profile_file().close(file);
            if (found) return 1;
        }
    }
    copy_value(default_value != nullptr ? default_value : "", buffer, size);
    return 0;
}
