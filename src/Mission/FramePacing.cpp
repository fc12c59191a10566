// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mission/FramePacing.h"

namespace {

constexpr Uint32 kSleepStep = 2;

} // namespace

Uint32 waitForNextFrame(Uint32 lastFresh, Uint32 frameSpan, Uint32 sleepSpan) {
    for (;;) {
        // Unsigned subtraction keeps the elapsed time right even when the tick counter wraps past
        // zero between lastFresh and this reading.
        const Uint32 elapsed = SDL_GetTicks() - lastFresh;
        if (elapsed > frameSpan) {
            break;
        }
        if (elapsed <= sleepSpan) {
            SDL_Delay(kSleepStep);
        }
    }
    return SDL_GetTicks();
}
