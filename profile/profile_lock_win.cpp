// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The lock and the identity of SETUP.INI on Windows.
#include <windows.h>

#include <io.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "profile/profile_file_system.h"

namespace {

// Windows locks keep other handles from the bytes they cover, the utility's own included; a
// byte far past any settings file is locked instead, which only other saves ask for.
constexpr DWORD lock_offset_high = 0x40000000;

HANDLE handle_of(std::FILE *file) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
}

HANDLE open_for_identity(const char *path) {
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, nullptr, 0);
    if (size <= 1) return INVALID_HANDLE_VALUE;
    std::wstring name(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, name.data(), size);
    return CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

} // namespace

int profile_system_lock(std::FILE *file) {
    OVERLAPPED where = {};
    where.OffsetHigh = lock_offset_high;
    if (LockFileEx(handle_of(file), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                   &where))
        return 0;
    const DWORD error = GetLastError();
    errno = error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING        ? EWOULDBLOCK
            : error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION ? ENOTSUP
                                                                              : EIO;
    return -1;
}

int profile_system_identify(std::FILE *file, const char *path, ProfileFileId &id) {
    HANDLE handle = file != nullptr ? handle_of(file) : open_for_identity(path);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = ENOENT;
        return -1;
    }
    BY_HANDLE_FILE_INFORMATION information;
    const bool known = GetFileInformationByHandle(handle, &information) != 0;
    if (file == nullptr) CloseHandle(handle);
    if (!known) {
        errno = EIO;
        return -1;
    }
    id.device = information.dwVolumeSerialNumber;
    id.node =
        (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
    id.size =
        (static_cast<std::uint64_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    const std::uint64_t ticks =
        (static_cast<std::uint64_t>(information.ftLastWriteTime.dwHighDateTime) << 32) |
        information.ftLastWriteTime.dwLowDateTime;
    // Windows counts the time in steps of 100 nanoseconds.
    id.changed = static_cast<std::int64_t>(ticks * 100);
    return 0;
}
