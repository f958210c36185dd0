// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "profile/profile_save.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <system_error>
#include <thread>

#include "profile/profile.h"
#include "profile/profile_file.h"
#include "profile/profile_image.h"
#include "profile/profile_save_state.h"

SaveState profile_save;

namespace {

namespace fs = std::filesystem;

// Copies are named after their file with a mark that no game file has: ".SETUP.INI.<n>.kyvane",
// n being 16 hexadecimal digits.
constexpr const char *copy_mark = ".kyvane";
constexpr std::size_t copy_digits = 16;
constexpr int name_tries = 8;

// Another save holds the lock for the few moments of its end; a lock held for longer than
// this is someone else's, and the user is told.
constexpr int lock_tries = 100;
constexpr auto lock_pause = std::chrono::milliseconds(20);

SaveState &save = profile_save;

fs::path as_path(const std::string &utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string as_text(const fs::path &path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

std::string copy_prefix(const fs::path &target) {
    return "." + as_text(target.filename()) + ".";
}

bool is_digit_of_copy(char c, bool any_case) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (any_case && c >= 'A' && c <= 'F');
}

// Only the exact form that a save gives its copy; anything else is some other program's file.
bool is_copy_name(const std::string &name, const std::string &prefix) {
    const ProfileFileMethods &file = profile_file();
    const std::size_t mark = std::strlen(copy_mark);
    if (name.size() != prefix.size() + copy_digits + mark) return false;
    const bool any_case = file.same_name("a", "A");
    for (std::size_t i = prefix.size(); i < prefix.size() + copy_digits; ++i)
        if (!is_digit_of_copy(name[i], any_case)) return false;
    return file.same_name(name.substr(0, prefix.size()), prefix) &&
           file.same_name(name.substr(name.size() - mark), copy_mark);
}

void remove_stale_copies(const fs::path &target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string prefix = copy_prefix(target);
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (is_copy_name(as_text(it->path().filename()), prefix))
            profile_file().remove_stale(as_text(it->path()).c_str());
    }
}

// A new file beside target whose name no other save uses, or none with errno set.
std::FILE *create_copy(const fs::path &target, std::string &copy) {
    std::random_device device;
    std::mt19937_64 numbers(
        (static_cast<std::uint64_t>(device()) << 32) ^ device() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const std::string target_text = as_text(target);
    for (int attempt = 0; attempt < name_tries; ++attempt) {
        char number[24];
        std::snprintf(number, sizeof number, "%016llx", static_cast<unsigned long long>(numbers()));
        copy = as_text(target.parent_path() / as_path(copy_prefix(target) + number + copy_mark));
        if (std::FILE *file = profile_file().create(copy.c_str(), target_text.c_str())) return file;
        if (errno != EEXIST) break;
    }
    return nullptr;
}

// A folder that takes no new file, or a file whose owner, mode or other names a copy would not
// keep: only then are the writes made in the file itself.
bool calls_for_in_place(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == EMLINK;
}

// A file system without locks is saved to without; a second utility is then not kept out.
ProfileStatus lock_waiting(std::FILE *file) {
    for (int attempt = 0;; ++attempt) {
        if (profile_file().lock(file) == 0) return {};
        const int error = errno;
        if (profile_not_supported(error)) return {};
        if (error != EWOULDBLOCK && error != EAGAIN && error != EINTR)
            return profile_failure(ProfileStep::lock);
        if (attempt == lock_tries) return {ProfileStep::lock, PROFILE_ERROR_LOCKED};
        std::this_thread::sleep_for(lock_pause);
    }
}

int start_failed(const ProfileStatus &status) {
    profile_save_drop(save);
    save = SaveState{};
    save.mode = SaveMode::failed;
    save.status = status;
    return 0;
}

int start() {
    const ProfileFileMethods &file = profile_file();
    save.target = file.resolve(profile_path);
    const fs::path target = as_path(save.target);
    remove_stale_copies(target);
    // The file must take writes as it is, or the rename would replace a file kept read-only.
    std::FILE *original = file.open(save.target.c_str(), "r+b");
    if (original == nullptr && errno != ENOENT)
        return start_failed(profile_failure(ProfileStep::open));
    save.held = create_copy(target, save.copy);
    if (save.held == nullptr) {
        const ProfileStatus failure = profile_failure(ProfileStep::create);
        save.copy.clear();
        if (original == nullptr || !calls_for_in_place(failure.error)) {
            if (original != nullptr) file.close(original);
            return start_failed(failure);
        }
    }
    save.mode = save.held != nullptr ? SaveMode::copy : SaveMode::in_place;
    const ProfileStatus read = profile_save_read(save, original, save.mode == SaveMode::in_place);
    if (!read.ok()) return start_failed(read);
    return save.mode == SaveMode::copy ? 1 : 0;
}

} // namespace

ProfileStatus profile_save_read(SaveState &state, std::FILE *file, bool keep) {
    const ProfileFileMethods &layer = profile_file();
    state.had_file = file != nullptr;
    state.image.reset();
    if (file == nullptr) {
        state.image = std::make_unique<ProfileImage>(ProfileBytes{});
        return {};
    }
    // Kept before the lock is asked for, so that a failure closes it with the rest.
    if (keep) state.locked = file;
    ProfileStatus status = keep ? lock_waiting(file) : ProfileStatus{};
    // Taken before the read, so that a change made while it reads shows.
    if (status.ok() && layer.identify(file, nullptr, state.read_id) != 0)
        status = profile_failure(ProfileStep::identify);
    ProfileBytes bytes;
    if (status.ok()) status = profile_read_whole(file, bytes);
    if (!keep && layer.close(file) != 0 && status.ok())
        status = profile_failure(ProfileStep::close);
    if (status.ok()) state.image = std::make_unique<ProfileImage>(std::move(bytes));
    return status;
}

void profile_save_drop(SaveState &state) {
    const ProfileFileMethods &file = profile_file();
    if (state.held != nullptr) file.close(state.held);
    if (!state.copy.empty()) file.remove(state.copy.c_str());
    // The lock goes with the close; nothing was written since the bytes were synced.
    if (state.locked != nullptr) file.close(state.locked);
    state.held = nullptr;
    state.locked = nullptr;
}

const char *profile_working_path() {
    switch (save.mode) {
    case SaveMode::copy:
        return save.copy.c_str();
    case SaveMode::failed:
        return nullptr;
    default:
        return profile_path;
    }
}

ProfileImage *profile_save_image() {
    return save.image.get();
}

bool profile_may_create() {
    return save.mode != SaveMode::copy;
}

void profile_note_failure(const ProfileStatus &status) {
    if (save.mode != SaveMode::none && save.status.ok()) save.status = status;
}

void profile_note_write(const char *section, const char *key, const char *value) {
    if (save.image != nullptr) save.writes.push_back({section, key, value});
}

int profile_save_start() {
    if (save.mode != SaveMode::none) return save.mode == SaveMode::copy ? 1 : 0;
    try {
        return start();
    } catch (const std::bad_alloc &) {
        return start_failed(profile_out_of_memory);
    }
}

void profile_reset() {
    profile_save_drop(save);
    save = SaveState{};
    profile_reset_rerun();
    profile_load_end();
}
