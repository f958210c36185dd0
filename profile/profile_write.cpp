// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include "profile/profile.h"
#include "profile/profile_file.h"
#include "profile/profile_image.h"
#include "profile/profile_lines.h"
#include "profile/profile_save.h"

namespace {

// Bigger blocks move the same bytes to the same places, in fewer calls.
constexpr long block_size = 65536;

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

// The open file of one write and the first call that failed on it.
struct Work {
    std::FILE *file;
    ProfileStatus status;

    bool fail(ProfileStatus failure) {
        if (status.ok()) status = failure;
        return false;
    }
    bool fail(ProfileStep step) { return fail(profile_failure(step)); }
};

constexpr ProfileStatus refused = {ProfileStep::refused, EINVAL};

std::FILE *open_for_update(const char *path) {
    if (std::FILE *file = profile_file().open(path, "r+b")) return file;
    // Creating over a file that exists but failed to open would empty it.
    if (errno != ENOENT || !profile_may_create()) return nullptr;
    return profile_file().open(path, "w+b");
}

// Closes the file that nothing was written to. Even then a failed close counts: a file that
// fails its calls is not to be trusted with a save.
ProfileStatus close_unchanged(std::FILE *file, const ProfileStatus &status) {
    if (profile_file().close(file) != 0 && status.ok()) return profile_failure(ProfileStep::close);
    return status;
}

long file_size(Work &work) {
    if (profile_file().seek(work.file, 0, SEEK_END) != 0) {
        work.fail(ProfileStep::seek);
        return -1;
    }
    const long size = profile_file().tell(work.file);
    if (size < 0) work.fail(ProfileStep::tell);
    return size;
}

bool seek_to(Work &work, long position) {
    return profile_file().seek(work.file, position, SEEK_SET) == 0 || work.fail(ProfileStep::seek);
}

bool write_at(Work &work, long position, const char *bytes, std::size_t count) {
    return seek_to(work, position) &&
           (profile_write_all(work.file, bytes, count) || work.fail(ProfileStep::write));
}

// The file is known to hold these bytes, so fewer of them is a failure, not the end of a move.
bool read_at(Work &work, long position, char *bytes, std::size_t count) {
    if (!seek_to(work, position)) return false;
    for (std::size_t got = 0; got < count;) {
        const long read = profile_read_some(work.file, bytes + got, count - got);
        if (read < 0) return work.fail(ProfileStep::read);
        if (read == 0) return work.fail({ProfileStep::read, EIO});
        got += static_cast<std::size_t>(read);
    }
    return true;
}

// Moves the bytes from `from` to the end of the file `shift` bytes towards its start.
bool move_down(Work &work, long from, long size, long shift) {
    static char block[block_size];
    for (long q = from; q < size;) {
        const long count = size - q < block_size ? size - q : block_size;
        if (!read_at(work, q, block, static_cast<std::size_t>(count)) ||
            !write_at(work, q - shift, block, static_cast<std::size_t>(count)))
            return false;
        q += count;
    }
    return true;
}

// Lengthens the file first, so that a full disk stops the write before any byte has moved.
bool lengthen(Work &work, long size, long shift) {
    const std::string room(static_cast<std::size_t>(shift), '\0');
    return write_at(work, size, room.data(), room.size()) &&
           (profile_file().flush(work.file) == 0 || work.fail(ProfileStep::flush));
}

// Moves the bytes from `from` to `size` `shift` bytes towards the end, last block first.
bool move_up(Work &work, long from, long size, long shift) {
    static char block[block_size];
    for (long top = size; top > from;) {
        const long count = top - from < block_size ? top - from : block_size;
        const long q = top - count;
        if (!read_at(work, q, block, static_cast<std::size_t>(count)) ||
            !write_at(work, q + shift, block, static_cast<std::size_t>(count)))
            return false;
        top = q;
    }
    return true;
}

bool set_size(Work &work, const char *path, long size) {
    return profile_file().resize(path, static_cast<std::uintmax_t>(size)) == 0 ||
           work.fail(ProfileStep::resize);
}

// Applies the edit and closes the file. A failure after the first moved byte cannot be undone;
// on a copy the save then drops the copy.
ProfileStatus apply(Work &work, const char *path, const Edit &edit) {
    const long shift = static_cast<long>(edit.text.size()) - (edit.end - edit.start);
    // Until the moving starts, a failed write can be undone by giving back the old size.
    bool undoable = shift > 0;
    bool ok = true;
    if (shift > 0 && edit.end < edit.size) {
        ok = lengthen(work, edit.size, shift);
        if (ok) {
            undoable = false;
            ok = move_up(work, edit.end, edit.size, shift);
        }
    } else if (shift < 0) {
        ok = move_down(work, edit.end, edit.size, -shift);
    }
    if (ok && !edit.text.empty()) write_at(work, edit.start, edit.text.data(), edit.text.size());
    if (profile_file().close(work.file) != 0) work.fail(ProfileStep::close);
    if (work.status.ok() && shift < 0)
        set_size(work, path, edit.size + shift);
    else if (!work.status.ok() && undoable)
        profile_file().resize(path, static_cast<std::uintmax_t>(edit.size));
    return work.status;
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

ProfileStatus append_section(Work &work, const char *path, std::string_view section,
                             std::string_view key, std::string_view value) {
    Edit edit;
    edit.start = edit.end = edit.size = file_size(work);
    const std::string line = value.empty() ? std::string() : profile_key_line(key, value);
    if (edit.size < 0) return close_unchanged(work.file, work.status);
    if (line.size() > PROFILE_LINE_MAX) return close_unchanged(work.file, refused);
    edit.text.append("\r\n[").append(section).append("]\r\n").append(line);
    return apply(work, path, edit);
}

ProfileStatus write_value(const char *section, const char *key, const char *value) {
    if (section == nullptr || key == nullptr || value == nullptr ||
        !profile_usable(section, key, value))
        return refused;
    if (ProfileImage *image = profile_save_image()) {
        bool valueless = false;
        const ProfileStatus status = image->write(section, key, value, valueless);
        if (status.ok()) profile_note_write(section, key, value);
        if (valueless && status.ok()) rerun();
        return status;
    }
    const char *path = profile_working_path();
    // A save that failed at its start writes nothing more; its end reports why.
    if (path == nullptr) return {ProfileStep::open, ECANCELED};
    Work work{open_for_update(path), {}};
    if (work.file == nullptr) return profile_failure(ProfileStep::open);
    ProfileReader reader{work.file};
    ProfileLine line;
    if (!profile_find_section(reader, section, line)) {
        if (!reader.status.ok()) return close_unchanged(work.file, reader.status);
        return append_section(work, path, section, key, value);
    }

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
        const std::string_view text = line.text;
        const std::string_view token = profile_first_token(text);
        if (!token.empty() && token == key) {
            edit.end = line.end;
            valueless = profile_next_token(text, token).empty();
            // The whole value as the reader returns it, so that a value holding a further "="
            // is not taken for a shorter one.
            if (!valueless && *value != '\0' && profile_rest_value(text, token) == value)
                return close_unchanged(work.file, {});
            break;
        }
        if (!token.empty() || continuation) {
            p = line.end;
            before = profile_last_byte(line);
        }
    }
    // A read that failed would make its place look like the end of the file.
    if (!reader.status.ok()) return close_unchanged(work.file, reader.status);
    edit.start = p;
    edit.size = file_size(work);
    if (edit.end < 0) edit.end = edit.size;
    if (edit.size < 0) return close_unchanged(work.file, work.status);
    if (!profile_new_text(key, value, valueless, edit.end > edit.start, before, edit.text))
        return close_unchanged(work.file, refused);
    const ProfileStatus status = apply(work, path, edit);
    if (valueless && status.ok()) rerun();
    return status;
}

} // namespace

void profile_set_rerun(ProfileRerun handler) {
    rerun_handler = handler;
}

void profile_reset_rerun() {
    rerun_depth = 0;
    rerun_pending = false;
}

int profile_write_value(const char *section, const char *key, const char *value) {
    ProfileStatus status;
    try {
        status = write_value(section, key, value);
    } catch (const std::bad_alloc &) {
        status = profile_out_of_memory;
    }
    if (status.ok()) return 1;
    profile_note_failure(status);
    return 0;
}
