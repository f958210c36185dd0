// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The file layer on Windows. The paths are UTF-8, which the narrow C file functions would read
// in the ANSI code page, so every path goes to the wide (UTF-16) calls.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <string>

#include "profile/profile_file_system.h"

namespace {

// The empty text, with errno set, when text is not UTF-8.
std::wstring wide(const char *text) {
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
    if (size <= 1) {
        errno = size == 1 ? ENOENT : EINVAL;
        return {};
    }
    std::wstring converted(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, converted.data(), size);
    converted.pop_back();
    return converted;
}

// The errno of a Windows error code.
int error_of(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return PROFILE_ERROR_IN_USE;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    default:
        return EIO;
    }
}

int fail_with(DWORD error) {
    errno = error_of(error);
    return -1;
}

// What another program holding the file open gives; virus scanners and indexers do so briefly.
bool held_elsewhere(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ||
           error == ERROR_LOCK_VIOLATION || error == ERROR_UNABLE_TO_REMOVE_REPLACED;
}

constexpr int replace_tries = 20;
constexpr DWORD replace_pause_ms = 50;

HANDLE open_existing(const std::wstring &name, DWORD access) {
    return CreateFileW(name.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// ReplaceFileW keeps the replaced file's security descriptor and attributes; where it cannot
// work (no file yet, a file system without it) the move replaces the file as it is. Without a
// backup name, a replace that could not move the copy has removed the target already: the
// move then completes it.
DWORD put_in_place(const std::wstring &source, const std::wstring &target) {
    if (GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES) {
        // A file held without delete sharing cannot be replaced; asked first, because a
        // replace that fails may leave a temporary file behind (as Wine's does).
        HANDLE probe = open_existing(target, DELETE);
        if (probe == INVALID_HANDLE_VALUE) return GetLastError();
        CloseHandle(probe);
        if (ReplaceFileW(target.c_str(), source.c_str(), nullptr,
                         REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr,
                         nullptr))
            return ERROR_SUCCESS;
        const DWORD error = GetLastError();
        if (held_elsewhere(error)) return error;
    }
    return MoveFileExW(source.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? ERROR_SUCCESS
               : GetLastError();
}

bool read_whole(const std::wstring &name, std::string &bytes) {
    HANDLE in = open_existing(name, GENERIC_READ);
    if (in == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size;
    bool done = GetFileSizeEx(in, &size) != 0;
    if (done) bytes.resize(static_cast<std::size_t>(size.QuadPart));
    DWORD got = 0;
    for (std::size_t at = 0; done && at < bytes.size(); at += got) {
        const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - at, 1 << 20));
        done = ReadFile(in, bytes.data() + at, ask, &got, nullptr) && got > 0;
    }
    CloseHandle(in);
    return done;
}

// Another program still holds the file but lets it be written: the whole new file goes into
// it in one go, and the copy is removed only then.
DWORD write_into(const std::wstring &source, const std::wstring &target) {
    std::string bytes;
    if (!read_whole(source, bytes)) return GetLastError();
    HANDLE out = open_existing(target, GENERIC_WRITE);
    if (out == INVALID_HANDLE_VALUE) return GetLastError();
    DWORD put = 0;
    bool done = true;
    for (std::size_t at = 0; done && at < bytes.size(); at += put) {
        const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - at, 1 << 20));
        done = WriteFile(out, bytes.data() + at, ask, &put, nullptr) && put > 0;
    }
    done = done && SetEndOfFile(out) && FlushFileBuffers(out);
    const DWORD error = done ? ERROR_SUCCESS : GetLastError();
    CloseHandle(out);
    if (done) DeleteFileW(source.c_str());
    return error;
}

// A program that holds the file briefly (a virus scanner, an indexer, the game) is waited for,
// as the replace waits for it: about a second in all, then the open fails.
std::FILE *open_waiting(const std::wstring &name, const std::wstring &mode) {
    std::FILE *file = nullptr;
    DWORD error = ERROR_SUCCESS;
    for (int attempt = 0; attempt < replace_tries; ++attempt) {
        if (attempt > 0) Sleep(replace_pause_ms);
        file = _wfopen(name.c_str(), mode.c_str());
        error = GetLastError();
        if (file != nullptr || !held_elsewhere(error)) break;
    }
    if (file == nullptr && (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION))
        errno = PROFILE_ERROR_IN_USE;
    return file;
}

} // namespace

// Only a file on a disk is opened: a folder, a device or a pipe is refused.
std::FILE *profile_system_open(const char *path, const char *mode) {
    const std::wstring name = wide(path);
    if (name.empty()) return nullptr;
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        errno = PROFILE_ERROR_NOT_REGULAR;
        return nullptr;
    }
    std::wstring wide_mode;
    for (const char *c = mode; *c != '\0'; ++c)
        wide_mode += static_cast<wchar_t>(*c);
    std::FILE *file = open_waiting(name, wide_mode);
    if (file != nullptr &&
        GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)))) != FILE_TYPE_DISK) {
        std::fclose(file);
        errno = PROFILE_ERROR_NOT_REGULAR;
        return nullptr;
    }
    return file;
}

int profile_system_resize(const char *path, std::uintmax_t size) {
    const std::wstring name = wide(path);
    if (name.empty()) return -1;
    HANDLE handle = open_existing(name, GENERIC_WRITE);
    if (handle == INVALID_HANDLE_VALUE) return fail_with(GetLastError());
    LARGE_INTEGER end;
    end.QuadPart = static_cast<LONGLONG>(size);
    const bool done = SetFilePointerEx(handle, end, nullptr, FILE_BEGIN) && SetEndOfFile(handle);
    const DWORD error = GetLastError();
    CloseHandle(handle);
    return done ? 0 : fail_with(error);
}

int profile_system_exists(const char *path) {
    const std::wstring name = wide(path);
    return !name.empty() && GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES ? 1 : 0;
}

// Links are rare here, and MoveFileExW replaces a link by the file.
std::string profile_system_resolve(const char *path) {
    return path;
}

// Without FILE_SHARE_DELETE no other save can remove the copy while this handle is open. The
// replace gives the copy the file's security descriptor and attributes.
std::FILE *profile_system_create(const char *path, const char *like) {
    const std::wstring name = wide(path);
    if (name.empty()) return nullptr;
    if (like != nullptr) {
        const std::wstring like_name = wide(like);
        HANDLE original = like_name.empty() ? INVALID_HANDLE_VALUE
                                            : open_existing(like_name, FILE_READ_ATTRIBUTES);
        BY_HANDLE_FILE_INFORMATION information;
        const bool linked = original != INVALID_HANDLE_VALUE &&
                            GetFileInformationByHandle(original, &information) &&
                            information.nNumberOfLinks > 1;
        if (original != INVALID_HANDLE_VALUE) CloseHandle(original);
        if (linked) {
            errno = EMLINK;
            return nullptr;
        }
    }
    HANDLE handle =
        CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        fail_with(GetLastError());
        return nullptr;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR | _O_BINARY);
    std::FILE *file = fd >= 0 ? _fdopen(fd, "r+b") : nullptr;
    if (file == nullptr) {
        if (fd >= 0)
            _close(fd);
        else
            CloseHandle(handle);
        DeleteFileW(name.c_str());
    }
    return file;
}

int profile_system_sync(std::FILE *file) {
    if (std::fflush(file) != 0) return -1;
    HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    return FlushFileBuffers(handle) ? 0 : fail_with(GetLastError());
}

// Windows renames no file that is still open, so held is closed first.
int profile_system_replace(std::FILE *held, const char *from, const char *to) {
    std::fclose(held);
    const std::wstring source = wide(from);
    const std::wstring target = wide(to);
    if (source.empty() || target.empty()) return -1;
    DWORD error = ERROR_SUCCESS;
    for (int attempt = 0; attempt < replace_tries; ++attempt) {
        if (attempt > 0) Sleep(replace_pause_ms);
        error = put_in_place(source, target);
        if (!held_elsewhere(error)) break;
    }
    if (held_elsewhere(error)) {
        error = write_into(source, target);
        if (held_elsewhere(error)) error = ERROR_SHARING_VIOLATION;
    }
    return error == ERROR_SUCCESS ? 0 : fail_with(error);
}

// MOVEFILE_WRITE_THROUGH has already put the folder entry on the disk.
int profile_system_sync_folder(const char *) {
    return 0;
}

int profile_system_remove(const char *path) {
    const std::wstring name = wide(path);
    if (name.empty()) return -1;
    return DeleteFileW(name.c_str()) ? 0 : fail_with(GetLastError());
}

// A save that still runs holds its copy open without sharing its deletion, so this fails. A
// link or anything but a plain file is left alone.
int profile_system_remove_stale(const char *path) {
    const std::wstring name = wide(path);
    if (name.empty()) return -1;
    const DWORD attributes = GetFileAttributesW(name.c_str());
    constexpr DWORD not_plain =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & not_plain) != 0) return -1;
    return profile_system_remove(path);
}

// The file systems of Windows ignore the case of names.
bool profile_system_same_name(const std::string &one, const std::string &other) {
    const std::wstring a = wide(one.c_str());
    const std::wstring b = wide(other.c_str());
    return !a.empty() && CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}
