// SPDX-License-Identifier: GPL-3.0-or-later
// The link seams: the platform calls of the game's code, defined in the test
// executables. Hidden visibility keeps them out of the dynamic symbol table,
// so SDL's own internal calls keep reaching the real library. This file
// includes no SDL header, whose declarations carry default visibility; only
// the C names matter to the linker.

#include <cstdint>

union SDL_Event;
struct SDL_Surface;
struct SDL_Rect;

std::uint32_t fakeGetTicks();
void fakeDelay(std::uint32_t ms);
int fakePollEvent(SDL_Event* event);
int fakeFlip();
int fakeFillRect(SDL_Surface* dst, SDL_Rect* rect, std::uint32_t color);
int fakeStringRGBA(std::int16_t x, std::int16_t y, const char* text, std::uint8_t r, std::uint8_t g,
                   std::uint8_t b, std::uint8_t a);
void fakeWarpMouse(std::uint16_t x, std::uint16_t y);
int fakeShowCursor(int toggle);
int fakeEnableUnicode(int enable);
std::int64_t fakeWallClock();

#define KORVATH_SEAM extern "C" __attribute__((visibility("hidden")))

KORVATH_SEAM std::uint32_t SDL_GetTicks(void) {
    return fakeGetTicks();
}
KORVATH_SEAM void SDL_Delay(std::uint32_t ms) {
    fakeDelay(ms);
}
KORVATH_SEAM int SDL_PollEvent(SDL_Event* event) {
    return fakePollEvent(event);
}
KORVATH_SEAM int SDL_Flip(void* /*screen*/) {
    return fakeFlip();
}
KORVATH_SEAM int SDL_FillRect(SDL_Surface* dst, SDL_Rect* rect, std::uint32_t color) {
    return fakeFillRect(dst, rect, color);
}
KORVATH_SEAM int stringRGBA(void* /*dst*/, std::int16_t x, std::int16_t y, const char* text,
                            std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return fakeStringRGBA(x, y, text, r, g, b, a);
}
KORVATH_SEAM void SDL_WarpMouse(std::uint16_t x, std::uint16_t y) {
    fakeWarpMouse(x, y);
}
KORVATH_SEAM int SDL_ShowCursor(int toggle) {
    return fakeShowCursor(toggle);
}
KORVATH_SEAM int SDL_EnableUNICODE(int enable) {
    return fakeEnableUnicode(enable);
}
// The wall clock too, so that what the game takes from the date (a
// mission's random seed, a recording's name) follows the fake clock.
KORVATH_SEAM std::int64_t time(std::int64_t* t) {
    const std::int64_t now = fakeWallClock();
    if (t != nullptr) {
        *t = now;
    }
    return now;
}
