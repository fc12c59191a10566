// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark's link seams: the game's platform calls for time, events,
// flips and text, defined in the benchmark program itself. Hidden visibility
// keeps them out of the dynamic symbol table, so SDL's own internal calls
// keep reaching the real library. No SDL header here: its declarations carry
// default visibility, and only the C names matter to the linker.

#include <cstdint>

union SDL_Event;
struct SDL_Surface;

std::uint32_t benchGetTicks();
void benchDelay(std::uint32_t ms);
int benchPollEvent(SDL_Event* event);
int benchFlip(SDL_Surface* screen);
// SDL_gfx's own stringRGBA, where the game's strings go unless a frame is
// being recorded: the path of a string is then the same as in the floor, but
// for this seam.
using BenchStringFn = int (*)(SDL_Surface*, std::int16_t, std::int16_t, const char*, std::uint8_t,
                              std::uint8_t, std::uint8_t, std::uint8_t);
extern const BenchStringFn benchRealString;
extern bool benchRecording;
int benchRecordString(SDL_Surface* screen, std::int16_t x, std::int16_t y, const char* text,
                      std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a,
                      const void* caller);

#define KORVATH_BENCH_SEAM extern "C" __attribute__((visibility("hidden")))

KORVATH_BENCH_SEAM std::uint32_t SDL_GetTicks(void) {
    return benchGetTicks();
}
KORVATH_BENCH_SEAM void SDL_Delay(std::uint32_t ms) {
    benchDelay(ms);
}
KORVATH_BENCH_SEAM int SDL_PollEvent(SDL_Event* event) {
    return benchPollEvent(event);
}
KORVATH_BENCH_SEAM int SDL_Flip(SDL_Surface* screen) {
    return benchFlip(screen);
}
KORVATH_BENCH_SEAM int stringRGBA(SDL_Surface* dst, std::int16_t x, std::int16_t y,
                                  const char* text, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                  std::uint8_t a) {
    if (benchRecording) {
        return benchRecordString(dst, x, y, text, r, g, b, a, __builtin_return_address(0));
    }
    return benchRealString(dst, x, y, text, r, g, b, a);
}
