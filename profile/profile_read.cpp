// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <cstring>
#include <new>
#include <memory>
#include <string>

#include "profile/profile.h"
#include "profile/profile_file.h"
#include "profile/profile_image.h"
#include "profile/profile_lines.h"
#include "profile/profile_save.h"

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
        const std::string_view text = line.text;
        const std::string_view token = profile_first_token(text);
        if (!token.empty() && token == key) {
            copy_value(profile_rest_value(text, token), buffer, size);
            return true;
        }
    }
    return false;
}

// The file as the load read it; none while no load runs, or when the file could not be read.
bool loading = false;
std::unique_ptr<ProfileImage> load_image;
ProfileStatus load_status;

// A file too big for the memory there is reads as one that cannot be read.
ProfileStatus read_image(std::FILE *file) {
    ProfileBytes bytes;
    const ProfileStatus read = profile_read_whole(file, bytes);
    if (!read.ok()) return read;
    try {
        load_image = std::make_unique<ProfileImage>(std::move(bytes));
    } catch (const std::bad_alloc &) {
        return profile_out_of_memory;
    }
    return read;
}

// Answers from the image; an allocation that fails meanwhile is the end of the image, so that
// the load, or the save, reads as failed rather than half read.
bool read_from_image(ProfileImage &image, const char *section, const char *key,
                     std::string_view &value) {
    try {
        return image.read(section, key, value);
    } catch (const std::bad_alloc &) {
        if (&image == load_image.get()) {
            load_image.reset();
            load_status = profile_out_of_memory;
        }
        profile_note_failure(profile_out_of_memory);
        return false;
    }
}

} // namespace

void profile_load_begin() {
    loading = true;
    load_image.reset();
    std::FILE *file = profile_file().open(profile_path, "rb");
    if (file == nullptr) {
        load_status = profile_failure(ProfileStep::open);
        return;
    }
    load_status = read_image(file);
    // The bytes are read; a close that fails after reading loses none of them.
    profile_file().close(file);
}

ProfileStatus profile_load_status() {
    return load_status;
}

void profile_load_end() {
    loading = false;
    load_image.reset();
}

ProfileImage *profile_image_in_use() {
    if (ProfileImage *image = profile_save_image()) return image;
    return load_image.get();
}

bool profile_load_found_nothing() {
    return loading && load_image == nullptr;
}

int profile_read_value(const char *section, const char *key, const char *default_value,
                       char *buffer, std::size_t size) {
    if (section != nullptr && key != nullptr && profile_image_in_use() != nullptr) {
        std::string_view value;
        if (read_from_image(*profile_image_in_use(), section, key, value)) {
            copy_value(value, buffer, size);
            return 1;
        }
    } else if (section != nullptr && key != nullptr && !profile_load_found_nothing()) {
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
