// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Preloaded into a program: at its first SDL_RenderPresent, prints the milliseconds since the
// time in FIRST_FRAME_T0 (nanoseconds of CLOCK_REALTIME, taken just before the start) and the
// peak resident memory so far, then ends the process.
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "SDL.h"

extern "C" void SDL_RenderPresent(SDL_Renderer *renderer) {
    using Present = void (*)(SDL_Renderer *);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    real(renderer);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const char *start = std::getenv("FIRST_FRAME_T0");
    const double start_ns = start ? std::strtod(start, nullptr) : 0.0;
    const double elapsed_ms = (now.tv_sec * 1e9 + now.tv_nsec - start_ns) / 1e6;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "first-frame %.2f ms %ld KiB\n", elapsed_ms, usage.ru_maxrss);
    _exit(0);
}
