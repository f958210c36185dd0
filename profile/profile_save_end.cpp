// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The end of a save: the new bytes reach the file, by the copy's rename or, where that cannot
// be, written into the file itself under its lock, with the old bytes written back on failure.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>

#include "profile/profile_file.h"
#include "profile/profile_image.h"
#include "profile/profile_save.h"
#include "profile/profile_save_state.h"

namespace {

// Another program that keeps changing the file while the save ends gets the last word after
// this many new starts.
constexpr int rebuilds_max = 3;

// A file that another program holds in place (a bind mount) or that lies on another file
// system than its folder's copy can only be written in place.
bool rename_calls_for_in_place(int error) {
    return error == EBUSY || error == EXDEV;
}

// Writes bytes into file from its start in one go and puts them on the disk. size is how large
// the file may be, which a failed write may have made larger; with rewrite the file at path is
// cut to the new bytes where it may be longer. Unless every_step, the first failure ends it.
ProfileStatus put_bytes(std::FILE *file, const std::string &path, std::string_view bytes,
                        bool rewrite, std::uint64_t &size, bool every_step = false) {
    const ProfileFileMethods &layer = profile_file();
    ProfileStatus status;
    const auto step = [&](bool done, ProfileStep which) {
        if (!done && status.ok()) status = profile_failure(which);
        return done || every_step;
    };
    // Bytes written anywhere but at the start would damage the file further.
    if (rewrite && layer.seek(file, 0, SEEK_SET) != 0) return profile_failure(ProfileStep::seek);
    size = std::max<std::uint64_t>(size, bytes.size());
    if (!step(profile_write_all(file, bytes.data(), bytes.size()), ProfileStep::write) ||
        !step(layer.flush(file) == 0, ProfileStep::flush))
        return status;
    if (rewrite && size > bytes.size()) {
        const bool cut = layer.resize(path.c_str(), bytes.size()) == 0;
        if (cut) size = bytes.size();
        if (!step(cut, ProfileStep::resize)) return status;
    }
    step(layer.sync(file) == 0, ProfileStep::sync);
    return status;
}

// Whether the file is no longer the one whose bytes the save was built on.
bool changed_since_read(const SaveState &save) {
    ProfileFileId now;
    const bool exists = profile_file().identify(nullptr, save.target.c_str(), now) == 0;
    return exists != save.had_file || (exists && !(now == save.read_id));
}

// Reads the file as it is now and makes every write of the save again on its bytes, so that
// the keys the save does not write keep what another program put there.
ProfileStatus rebuild(SaveState &save, bool keep) {
    const ProfileFileMethods &layer = profile_file();
    if (save.locked != nullptr) layer.close(save.locked);
    save.locked = nullptr;
    std::FILE *file = layer.open(save.target.c_str(), "r+b");
    if (file == nullptr && (errno != ENOENT || keep)) return profile_failure(ProfileStep::open);
    const ProfileStatus read = profile_save_read(save, file, keep);
    if (!read.ok()) return read;
    for (const SaveWrite &write : save.writes) {
        bool valueless = false;
        ProfileStatus status = save.image->write(write.section, write.key, write.value, valueless);
        // The save's re-run wrote the key again at this point.
        if (status.ok() && valueless)
            status = save.image->write(write.section, write.key, write.value, valueless);
        if (!status.ok()) return status;
    }
    return {};
}

// In place the old bytes are the only copy of the file: a failed write puts them back, trying
// every step, so that a call that keeps failing still leaves them in the file where it can.
ProfileStatus write_in_place(SaveState &save, const std::string &bytes) {
    const std::string_view old = save.image->original();
    std::uint64_t size = old.size();
    ProfileStatus status = put_bytes(save.locked, save.target, bytes, true, size);
    if (status.ok()) return status;
    const ProfileStatus undo = put_bytes(save.locked, save.target, old, true, size, true);
    status.undo = undo.ok() ? ProfileUndo::restored : ProfileUndo::damaged;
    return status;
}

ProfileStatus finish(SaveState &save) {
    const ProfileFileMethods &layer = profile_file();
    bool copy_written = false;
    std::uint64_t copy_size = 0;
    for (int rebuilds = 0;;) {
        // A file that exists and keeps its bytes is not touched at all.
        if (save.had_file && !save.image->edited()) return {};
        const std::string bytes = save.image->bytes();
        if (save.had_file && bytes == save.image->original()) return {};
        if (save.mode == SaveMode::copy) {
            const ProfileStatus put =
                put_bytes(save.held, save.copy, bytes, copy_written, copy_size);
            if (!put.ok()) return put;
            copy_written = true;
        }
        if (changed_since_read(save)) {
            if (++rebuilds > rebuilds_max) return {ProfileStep::replace, PROFILE_ERROR_CHANGING};
            const ProfileStatus again = rebuild(save, save.mode == SaveMode::in_place);
            if (!again.ok()) return again;
            continue;
        }
        if (save.mode == SaveMode::in_place) return write_in_place(save, bytes);
        // The replace closes the copy whether or not it succeeds.
        std::FILE *held = save.held;
        save.held = nullptr;
        if (layer.replace(held, save.copy.c_str(), save.target.c_str()) == 0) {
            save.copy.clear();
            // A folder that cannot be flushed still holds the new file; that is no failed save.
            layer.sync_folder(save.target.c_str());
            return {};
        }
        if (!rename_calls_for_in_place(errno)) return profile_failure(ProfileStep::replace);
        layer.remove(save.copy.c_str());
        save.copy.clear();
        save.mode = SaveMode::in_place;
        const ProfileStatus again = rebuild(save, true);
        if (!again.ok()) return again;
    }
}

} // namespace

ProfileStatus profile_save_end(int writes_ok) {
    SaveState done = std::move(profile_save);
    profile_save = SaveState{};
    ProfileStatus status = done.status;
    if (status.ok() && writes_ok != 1) status = {ProfileStep::refused, EINVAL};
    if (status.ok() && (done.mode == SaveMode::copy || done.mode == SaveMode::in_place)) {
        try {
            status = finish(done);
        } catch (const std::bad_alloc &) {
            status = profile_out_of_memory;
        }
    }
    profile_save_drop(done);
    return status;
}
