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

// Copies are named after their file with a mark that no game file has: ".SETUP.INI.<n>.kyvane".
constexpr const char *copy_mark = ".kyvane";
constexpr int name_tries = 8;
constexpr std::size_t chunk_size = 65536;

struct CopySave {
    bool running = false;
    bool had_file = false;
    std::string target;
    std::string copy;
    // Held open from the start to the end, so that no other save takes the copy for stale.
    std::FILE *held = nullptr;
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

bool is_copy_name(const std::string &name, const std::string &prefix) {
    const std::size_t mark = std::strlen(copy_mark);
    return name.size() > prefix.size() + mark && name.starts_with(prefix) &&
           name.ends_with(copy_mark);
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

// A new file beside target whose name no other save uses, or none.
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

bool copy_bytes(std::FILE *from, std::FILE *to) {
    static char chunk[chunk_size];
    for (;;) {
        const std::size_t count = std::fread(chunk, 1, sizeof chunk, from);
        if (count > 0 && profile_file().write(to, chunk, count) != count) return false;
        if (count < sizeof chunk) return !std::ferror(from) && profile_file().flush(to) == 0;
    }
}

bool same_bytes(const std::string &one, const std::string &other) {
    static char chunks[2][chunk_size];
    std::FILE *a = profile_file().open(one.c_str(), "rb");
    std::FILE *b = a != nullptr ? profile_file().open(other.c_str(), "rb") : nullptr;
    bool same = b != nullptr;
    while (same) {
        const std::size_t count = std::fread(chunks[0], 1, chunk_size, a);
        same = std::fread(chunks[1], 1, chunk_size, b) == count &&
               std::memcmp(chunks[0], chunks[1], count) == 0 && !std::ferror(a) && !std::ferror(b);
        if (count < chunk_size) break;
    }
    if (b != nullptr) profile_file().close(b);
    if (a != nullptr) profile_file().close(a);
    return same;
}

} // namespace

const char *profile_working_path() {
    return save.running ? save.copy.c_str() : profile_path;
}

bool profile_may_create() {
    return !save.running;
}

int profile_save_start() {
    if (save.running) return 1;
    const ProfileFileMethods &file = profile_file();
    CopySave next;
    next.target = file.resolve(profile_path);
    const fs::path target = as_path(next.target);
    remove_stale_copies(target);
    // The file must take writes as it is, or the rename would replace a file kept read-only.
    std::FILE *original = file.open(next.target.c_str(), "r+b");
    if (original == nullptr && errno != ENOENT) return 0;
    next.had_file = original != nullptr;
    next.held = create_copy(target, next.copy);
    const bool copied =
        next.held != nullptr && (original == nullptr || copy_bytes(original, next.held));
    if (original != nullptr) file.close(original);
    if (!copied) {
        if (next.held != nullptr) {
            file.close(next.held);
            file.remove(next.copy.c_str());
        }
        return 0;
    }
    next.running = true;
    save = std::move(next);
    return 1;
}

int profile_save_end(int writes_ok) {
    if (!save.running) return writes_ok;
    CopySave done = std::move(save);
    save = CopySave{};
    const ProfileFileMethods &file = profile_file();
    const bool changed = writes_ok == 1 && !(done.had_file && same_bytes(done.copy, done.target));
    bool ok = writes_ok == 1;
    if (changed) ok = file.sync(done.held) == 0;
    if (changed && ok) {
        ok = file.replace(done.held, done.copy.c_str(), done.target.c_str()) == 0;
        // A folder that cannot be flushed still holds the new file; that is no failed save.
        if (ok) file.sync_folder(done.target.c_str());
    } else {
        file.close(done.held);
    }
    if (!ok || !changed) file.remove(done.copy.c_str());
    return ok ? 1 : 0;
}
