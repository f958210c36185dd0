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
#include <random>
#include <string>
#include <system_error>

#include "profile/profile.h"
#include "profile/profile_file.h"
#include "profile/profile_image.h"

namespace {

namespace fs = std::filesystem;

// Copies are named after their file with a mark that no game file has: ".SETUP.INI.<n>.kyvane",
// n being 16 hexadecimal digits.
constexpr const char *copy_mark = ".kyvane";
constexpr std::size_t copy_digits = 16;
constexpr int name_tries = 8;

enum class SaveMode { none, copy, in_place, failed };

struct CopySave {
    SaveMode mode = SaveMode::none;
    bool had_file = false;
    std::string target;
    std::string copy;
    // Held open from the start to the end, so that no other save takes the copy for stale.
    std::FILE *held = nullptr;
    // The copy's bytes while the writes run; they reach the copy once, at the end.
    std::unique_ptr<ProfileImage> image;
    // The first failure, which the end reports.
    ProfileStatus status;
};

CopySave save;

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

// A folder that takes no new file, or a file whose owner or other names a copy would not keep:
// only then are the writes made in the file itself.
bool calls_for_in_place(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == EMLINK;
}

// Writes the bytes into the copy, all at once.
ProfileStatus write_bytes(const std::string &bytes, std::FILE *to) {
    if (profile_file().write(to, bytes.data(), bytes.size()) != bytes.size())
        return profile_failure(ProfileStep::write);
    if (profile_file().flush(to) != 0) return profile_failure(ProfileStep::flush);
    return {};
}

int start_failed(const ProfileStatus &status) {
    save = CopySave{};
    save.mode = SaveMode::failed;
    save.status = status;
    return 0;
}

} // namespace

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

int profile_save_start() {
    if (save.mode != SaveMode::none) return save.mode == SaveMode::copy ? 1 : 0;
    const ProfileFileMethods &file = profile_file();
    CopySave next;
    next.target = file.resolve(profile_path);
    const fs::path target = as_path(next.target);
    remove_stale_copies(target);
    // The file must take writes as it is, or the rename would replace a file kept read-only.
    std::FILE *original = file.open(next.target.c_str(), "r+b");
    if (original == nullptr && errno != ENOENT)
        return start_failed(profile_failure(ProfileStep::open));
    next.had_file = original != nullptr;
    next.held = create_copy(target, next.copy);
    if (next.held == nullptr) {
        const ProfileStatus failure = profile_failure(ProfileStep::create);
        if (original != nullptr) file.close(original);
        if (!calls_for_in_place(failure.error)) return start_failed(failure);
        save = CopySave{};
        save.mode = SaveMode::in_place;
        return 0;
    }
    ProfileBytes bytes;
    ProfileStatus read =
        original != nullptr ? profile_read_whole(original, bytes) : ProfileStatus{};
    if (original != nullptr && file.close(original) != 0 && read.ok())
        read = profile_failure(ProfileStep::close);
    if (!read.ok()) {
        file.close(next.held);
        file.remove(next.copy.c_str());
        return start_failed(read);
    }
    next.image = std::make_unique<ProfileImage>(std::move(bytes));
    next.mode = SaveMode::copy;
    save = std::move(next);
    return 1;
}

ProfileStatus profile_save_end(int writes_ok) {
    CopySave done = std::move(save);
    save = CopySave{};
    ProfileStatus status = done.status;
    if (status.ok() && writes_ok != 1) status = {ProfileStep::refused, EINVAL};
    if (done.mode != SaveMode::copy) return status;
    const ProfileFileMethods &file = profile_file();
    // A file that exists and keeps its bytes is not touched at all.
    const bool edited = status.ok() && (!done.had_file || done.image->edited());
    const std::string bytes = edited ? done.image->bytes() : std::string();
    const bool changed = edited && (!done.had_file || bytes != done.image->original());
    if (changed) status = write_bytes(bytes, done.held);
    if (changed && status.ok() && file.sync(done.held) != 0)
        status = profile_failure(ProfileStep::sync);
    if (changed && status.ok()) {
        // The replace closes the copy whether or not it succeeds.
        if (file.replace(done.held, done.copy.c_str(), done.target.c_str()) == 0) {
            // A folder that cannot be flushed still holds the new file; that is no failed save.
            file.sync_folder(done.target.c_str());
            return status;
        }
        status = profile_failure(ProfileStep::replace);
    } else {
        file.close(done.held);
    }
    file.remove(done.copy.c_str());
    return status;
}

void profile_reset() {
    if (save.mode == SaveMode::copy) {
        profile_file().close(save.held);
        profile_file().remove(save.copy.c_str());
    }
    save = CopySave{};
    profile_reset_rerun();
    profile_load_end();
}
