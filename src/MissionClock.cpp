/*
 * Keeps a millisecond clock that stands still while paused, by taking the ticks spent in pauses
 * off SDL's count; its state is static, so all callers share one clock.
 */
#include "MissionClock.h"

Uint32 MissionClock::s_pausedTotal = 0;
Uint32 MissionClock::s_pausedAt = 0;
bool MissionClock::s_paused = false;

// Unsigned differences keep the readings right across the tick counter's wrap.
Uint32 MissionClock::now() {
    if (s_paused) {
        return s_pausedAt - s_pausedTotal;
    }
    return SDL_GetTicks() - s_pausedTotal;
}

void MissionClock::pause() {
    // A second pause must not move the frozen reading forward.
    if (!s_paused) {
        s_pausedAt = SDL_GetTicks();
        s_paused = true;
    }
}

void MissionClock::resume() {
    if (s_paused) {
        // Paused at 5000 and resumed at 8000, the total grows by 3000 and readings go on from
        // where they stopped.
        s_pausedTotal += SDL_GetTicks() - s_pausedAt;
        s_paused = false;
    }
}

bool MissionClock::isPaused() {
    return s_paused;
}

void MissionClock::reset() {
    s_pausedTotal = 0;
    s_pausedAt = 0;
    s_paused = false;
}
