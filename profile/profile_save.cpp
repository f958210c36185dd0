#include "profile/profile_save.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "profile/profile.h"
#include "profile/profile_file.h"

namespace {

namespace fs = std::filesystem;

// Copies are named after their file with a mark that no game file has: ".SETUP.INI.<n>.kyvane",
// n being 16 hexadecimal digits.
constexpr const char *copy_mark = ".kyvane";
constexpr std::size_t copy_digits = 16;
constexpr int name_tries = 8;
constexpr std::size_t chunk_size = 65536;

enum class SaveMode { none, copy, in_place, failed };

struct CopySave {
    SaveMode mode = SaveMode::none;
    bool had_file = false;
    std::string target;
    std::string copy;
    // Held open from the start to the end, so that no other save takes the copy for stale.
    std::FILE *held = nullptr;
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

ProfileStatus copy_bytes(std::FILE *from, std::FILE *to) {
    static char chunk[chunk_size];
    const ProfileFileMethods &file = profile_file();
    for (;;) {
        const long count = file.read(from, chunk, sizeof chunk);
        if (count < 0) return profile_failure(ProfileStep::read);
        if (count == 0) break;
        if (file.write(to, chunk, static_cast<std::size_t>(count)) !=
            static_cast<std::size_t>(count))
            return profile_failure(ProfileStep::write);
    }
    if (file.flush(to) != 0) return profile_failure(ProfileStep::flush);
    return {};
}

// Reads as much as a whole chunk, or to the end of the file; -1 on a failed read.
long read_chunk(std::FILE *from, char *chunk) {
    long filled = 0;
    while (filled < static_cast<long>(chunk_size)) {
        const long count = profile_file().read(from, chunk + filled, chunk_size - filled);
        if (count < 0) return -1;
        if (count == 0) break;
        filled += count;
    }
    return filled;
}

// Whether the two files hold the same bytes; a failed call fails the save like any other.
ProfileStatus compare(const std::string &one, const std::string &other, bool &same) {
    static char chunks[2][chunk_size];
    const ProfileFileMethods &file = profile_file();
    std::FILE *a = file.open(one.c_str(), "rb");
    if (a == nullptr) return profile_failure(ProfileStep::open);
    std::FILE *b = file.open(other.c_str(), "rb");
    ProfileStatus status = b != nullptr ? ProfileStatus{} : profile_failure(ProfileStep::open);
    same = b != nullptr;
    while (same) {
        const long count = read_chunk(a, chunks[0]);
        const long other_count = count >= 0 ? read_chunk(b, chunks[1]) : 0;
        if (count < 0 || other_count < 0) {
            status = profile_failure(ProfileStep::read);
            break;
        }
        same = other_count == count &&
               std::memcmp(chunks[0], chunks[1], static_cast<std::size_t>(count)) == 0;
        if (count < static_cast<long>(chunk_size)) break;
    }
    if (b != nullptr && file.close(b) != 0 && status.ok())
        status = profile_failure(ProfileStep::close);
    if (file.close(a) != 0 && status.ok()) status = profile_failure(ProfileStep::close);
    return status;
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
    ProfileStatus copied = original != nullptr ? copy_bytes(original, next.held) : ProfileStatus{};
    if (original != nullptr && file.close(original) != 0 && copied.ok())
        copied = profile_failure(ProfileStep::close);
    if (!copied.ok()) {
        file.close(next.held);
        file.remove(next.copy.c_str());
        return start_failed(copied);
    }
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
    bool same = false;
    if (status.ok() && done.had_file) status = compare(done.copy, done.target, same);
    const bool changed = status.ok() && !same;
    if (changed && file.sync(done.held) != 0) status = profile_failure(ProfileStep::sync);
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
}
