// The file layer on Windows. The paths are UTF-8, which the narrow C file functions would read
// in the ANSI code page, so every path goes to the wide (UTF-16) calls.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cerrno>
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

} // namespace

std::FILE *profile_system_open(const char *path, const char *mode) {
    const std::wstring name = wide(path);
    if (name.empty()) return nullptr;
    std::wstring wide_mode;
    for (const char *c = mode; *c != '\0'; ++c)
        wide_mode += static_cast<wchar_t>(*c);
    return _wfopen(name.c_str(), wide_mode.c_str());
}

int profile_system_resize(const char *path, std::uintmax_t size) {
    const std::wstring name = wide(path);
    if (name.empty()) return -1;
    HANDLE handle = CreateFileW(name.c_str(), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return -1;
    LARGE_INTEGER end;
    end.QuadPart = static_cast<LONGLONG>(size);
    const bool done = SetFilePointerEx(handle, end, nullptr, FILE_BEGIN) && SetEndOfFile(handle);
    CloseHandle(handle);
    return done ? 0 : -1;
}

int profile_system_exists(const char *path) {
    const std::wstring name = wide(path);
    return !name.empty() && GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES ? 1 : 0;
}

// Links are rare here, and MoveFileExW replaces a link by the file.
std::string profile_system_resolve(const char *path) {
    return path;
}

// Without FILE_SHARE_DELETE no other save can remove the copy while this handle is open.
std::FILE *profile_system_create(const char *path, const char *) {
    const std::wstring name = wide(path);
    if (name.empty()) return nullptr;
    HANDLE handle =
        CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        errno = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? EEXIST : EACCES;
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
    return FlushFileBuffers(handle) ? 0 : -1;
}

// Windows renames no file that is still open.
int profile_system_replace(std::FILE *held, const char *from, const char *to) {
    std::fclose(held);
    const std::wstring source = wide(from);
    const std::wstring target = wide(to);
    if (source.empty() || target.empty()) return -1;
    return MoveFileExW(source.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? 0
               : -1;
}

// MOVEFILE_WRITE_THROUGH has already put the folder entry on the disk.
int profile_system_sync_folder(const char *) {
    return 0;
}

int profile_system_remove(const char *path) {
    const std::wstring name = wide(path);
    return !name.empty() && DeleteFileW(name.c_str()) ? 0 : -1;
}

// A save that still runs holds its copy open without sharing its deletion, so this fails.
int profile_system_remove_stale(const char *path) {
    return profile_system_remove(path);
}
