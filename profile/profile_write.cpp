#include <cerrno>
#include <cstring>
#include <string>

#include "profile/profile.h"
#include "profile/profile_file.h"
#include "profile/profile_lines.h"
#include "profile/profile_save.h"

namespace {

constexpr long block_size = 128;

ProfileRerun rerun_handler = nullptr;
int rerun_depth = 0;
bool rerun_pending = false;
// Every re-run may meet another key line without a value. Past this depth the re-runs follow
// one another instead of nesting, so that no file can exhaust the stack.
constexpr int rerun_depth_max = 16;

// The bytes from start to end are to be replaced by text; size is the size of the file.
struct Edit {
    long start = 0;
    long end = 0;
    long size = 0;
    std::string text;
};

// Names and values that the reader could not find back, or that would split a line, are refused.
bool usable(std::string_view section, std::string_view key, std::string_view value) {
    return !section.empty() && section.find_first_of("]\r\n") == section.npos &&
           section.size() + 4 <= PROFILE_LINE_MAX && !key.empty() && key[0] != '[' &&
           key.find_first_of("=\r\n") == key.npos && value.find_first_of("\r\n") == value.npos;
}

std::string key_line(std::string_view key, std::string_view value) {
    std::string line;
    line.append(key).append("=").append(value).append("\r\n");
    return line;
}

std::FILE *open_for_update() {
    const char *path = profile_working_path();
    if (std::FILE *file = profile_file().open(path, "r+b")) return file;
    // Creating over a file that exists but failed to open would empty it.
    if (errno != ENOENT || !profile_may_create()) return nullptr;
    return profile_file().open(path, "w+b");
}

void close_file(std::FILE *file) {
    profile_file().close(file);
}

long file_size(std::FILE *file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    return std::ftell(file);
}

bool write_at(std::FILE *file, long position, const char *bytes, std::size_t count) {
    return std::fseek(file, position, SEEK_SET) == 0 &&
           profile_file().write(file, bytes, count) == count;
}

std::size_t read_at(std::FILE *file, long position, char *bytes, std::size_t count) {
    if (std::fseek(file, position, SEEK_SET) != 0) return 0;
    return std::fread(bytes, 1, count, file);
}

// Moves the bytes from `from` to the end of the file `shift` bytes towards its start.
bool move_down(std::FILE *file, long from, long shift) {
    char block[block_size];
    for (long q = from;;) {
        const std::size_t count = read_at(file, q, block, sizeof block);
        if (count == 0) return true;
        if (!write_at(file, q - shift, block, count)) return false;
        q += static_cast<long>(count);
    }
}

// Lengthens the file first, so that a full disk stops the write before any byte has moved.
bool lengthen(std::FILE *file, long size, long shift) {
    const std::string room(static_cast<std::size_t>(shift), '\0');
    return write_at(file, size, room.data(), room.size()) && profile_file().flush(file) == 0;
}

// Moves the bytes from `from` to `size` `shift` bytes towards the end, last block first.
bool move_up(std::FILE *file, long from, long size, long shift) {
    char block[block_size];
    for (long top = size; top > from;) {
        const long count = top - from < block_size ? top - from : block_size;
        const long q = top - count;
        if (read_at(file, q, block, count) != static_cast<std::size_t>(count)) return true;
        if (!write_at(file, q + shift, block, count)) return false;
        top = q;
    }
    return true;
}

bool set_size(long size) {
    return profile_file().resize(profile_working_path(), static_cast<std::uintmax_t>(size)) == 0;
}

// Applies the edit and closes the file; 0 when a write failed.
int apply(std::FILE *file, const Edit &edit) {
    const long shift = static_cast<long>(edit.text.size()) - (edit.end - edit.start);
    // Until the moving starts, a failed write can be undone by giving back the old size.
    bool undoable = shift > 0;
    bool ok = true;
    if (shift > 0 && edit.end < edit.size) {
        ok = lengthen(file, edit.size, shift);
        if (ok) {
            undoable = false;
            ok = move_up(file, edit.end, edit.size, shift);
        }
    } else if (shift < 0) {
        ok = move_down(file, edit.end, -shift);
    }
    if (ok && !edit.text.empty())
        ok = write_at(file, edit.start, edit.text.data(), edit.text.size());
    ok = profile_file().close(file) == 0 && ok;
    if (shift < 0)
        ok = set_size(edit.size + shift) && ok;
    else if (!ok && undoable)
        set_size(edit.size);
    return ok ? 1 : 0;
}

void rerun() {
    if (rerun_handler == nullptr) return;
    if (rerun_depth == rerun_depth_max) {
        rerun_pending = true;
        return;
    }
    ++rerun_depth;
    do {
        rerun_pending = false;
        rerun_handler();
    } while (rerun_pending);
    --rerun_depth;
}

// The joined form of a line that would not fit the reader is refused rather than cut.
bool fits(const std::string &line) {
    return line.size() <= PROFILE_LINE_MAX;
}

int append_section(std::FILE *file, std::string_view section, std::string_view key,
                   std::string_view value) {
    Edit edit;
    edit.start = edit.end = edit.size = file_size(file);
    const std::string line = value.empty() ? std::string() : key_line(key, value);
    if (edit.size < 0 || !fits(line)) {
        close_file(file);
        return 0;
    }
    edit.text.append("\r\n[").append(section).append("]\r\n").append(line);
    return apply(file, edit);
}

} // namespace

void profile_set_rerun(ProfileRerun handler) {
    rerun_handler = handler;
}

int profile_write_value(const char *section, const char *key, const char *value) {
    if (section == nullptr || key == nullptr || value == nullptr || !usable(section, key, value))
        return 0;
    std::FILE *file = open_for_update();
    if (file == nullptr) return 0;
    ProfileReader reader{file};
    ProfileLine line;
    if (!profile_find_section(reader, section, line))
        return append_section(file, section, key, value);

    // p: the end of the section's last non-blank line so far; before: the byte in front of it.
    long p = line.end;
    char before = profile_last_byte(line);
    bool continued = !profile_ends_line(line);
    bool valueless = false;
    Edit edit;
    edit.end = -1;
    while (profile_next_line(reader, line)) {
        // The rest of a long line keeps the stretch behind it, so that no line is ever cut.
        const bool continuation = continued;
        continued = !profile_ends_line(line);
        if (line.text[0] == '[') {
            edit.end = p;
            break;
        }
        const std::string_view token = profile_first_token(line.text);
        if (!token.empty() && token == key) {
            edit.end = line.end;
            valueless = profile_next_token(token).empty();
            // The whole value as the reader returns it, so that a value holding a further "="
            // is not taken for a shorter one.
            if (!valueless && *value != '\0' && profile_rest_value(token) == value) {
                close_file(file);
                return 1;
            }
            break;
        }
        if (!token.empty() || continuation) {
            p = line.end;
            before = profile_last_byte(line);
        }
    }
    edit.start = p;
    edit.size = file_size(file);
    if (edit.end < 0) edit.end = edit.size;
    if (!valueless && *value != '\0') edit.text = key_line(key, value);
    if (edit.size < 0 || !fits(edit.text)) {
        close_file(file);
        return 0;
    }
    // A line without a line end before the stretch must not be joined to what follows it. A CR
    // alone ends no line for the reader, so a line after it would never be found again.
    if ((!edit.text.empty() || edit.end > edit.start) && before != '\n')
        edit.text.insert(0, "\r\n");
    const int result = apply(file, edit);
    if (valueless && result == 1) rerun();
    return result;
}
