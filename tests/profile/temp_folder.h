// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Temporary folders, file bytes and fault injection for the settings-file tests.
#pragma once

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>

// Child processes, file modes, links and resource limits are tested where POSIX gives them.
#ifdef _WIN32
#define SKIP_WITHOUT_POSIX() GTEST_SKIP() << "needs POSIX processes and file modes"
#else
#define SKIP_WITHOUT_POSIX() static_cast<void>(0)
#endif

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder() {
        std::random_device random;
        for (int attempt = 0; attempt < 16 && path_.empty(); ++attempt) {
            const std::filesystem::path folder =
                std::filesystem::temp_directory_path() / ("kyvane-" + std::to_string(random()));
            std::error_code error;
            if (std::filesystem::create_directory(folder, error)) path_ = folder;
        }
    }
    ~TempFolder() {
        std::error_code error;
        // Read-only folders left by a test would stop the removal.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
             it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, error);
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(path_, error);
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::filesystem::path &path() const { return path_; }
    std::string file(const std::string &name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

inline void write_bytes(const std::string &path, const std::string &bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The whole file, or "<missing>" when it cannot be read.
inline std::string read_bytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Shows CR, LF and other control bytes, so that failures print readable bytes.
inline std::string escape_bytes(const std::string &bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string shown;
    for (unsigned char c : bytes) {
        if (c == '\r')
            shown += "\\r";
        else if (c == '\n')
            shown += "\\n";
        else if (c < 32 || c > 126)
            shown.append("\\x").append(1, digits[c >> 4]).append(1, digits[c & 15]);
        else
            shown += static_cast<char>(c);
    }
    return shown;
}

// Runs body in a child process and gives back its result (0..255), or -1 when the child did
// not end normally. Unprivileged drops root rights first, so that file modes bind even in a
// container run as root; file_limit, when not 0, caps the size a write may give a file.
inline int run_in_child(const std::function<int()> &body, bool unprivileged,
                        unsigned long long file_limit = 0) {
#ifdef _WIN32
    static_cast<void>(body);
    static_cast<void>(unprivileged);
    static_cast<void>(file_limit);
    return -1;
#else
    const pid_t child = fork();
    if (child == 0) {
        if (unprivileged && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(200);
        if (file_limit != 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit = {static_cast<rlim_t>(file_limit), static_cast<rlim_t>(file_limit)};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(201);
        }
        _exit(body());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
#endif
}
