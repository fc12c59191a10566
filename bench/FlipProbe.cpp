// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a program whose start-up is measured: its first flip is
// shown as usual, the time is written (CLOCK_MONOTONIC nanoseconds) to the
// file named by KORVATH_FLIP_PROBE_OUT, and the program stops there.

#include <SDL.h>
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

extern "C" int SDL_Flip(SDL_Surface* screen) {
    using FlipFn = int (*)(SDL_Surface*);
    const FlipFn real = reinterpret_cast<FlipFn>(dlsym(RTLD_NEXT, "SDL_Flip"));
    const int result = real != nullptr ? real(screen) : -1;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* out = std::getenv("KORVATH_FLIP_PROBE_OUT");
    if (out != nullptr) {
        if (std::FILE* f = std::fopen(out, "w")) {
            std::fprintf(f, "%lld\n",
                         static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fclose(f);
        }
    }
    _exit(result == 0 ? 0 : 3);
}
