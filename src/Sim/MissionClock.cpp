// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sim/MissionClock.h"

Uint32 missionTicks(const MissionClock* clock) {
    return clock != nullptr ? clock->now() : SDL_GetTicks();
}

Uint32 MissionClock::now() const {
    // The 0 is never used: fromPlatform() returns before reading its argument whenever
    // standsStill() is true.
    return fromPlatform(standsStill() ? 0 : SDL_GetTicks());
}

// Unsigned differences keep the readings right across the tick counter's wrap.
Uint32 MissionClock::fromPlatform(Uint32 ticks) const {
    // Following wins over a hold, and a hold over a pause.
    if (m_following) {
        return m_followed;
    }
    if (m_held) {
        return m_heldAt;
    }
    if (m_paused) {
        return m_pausedAt - m_pausedTotal;
    }
    return ticks - m_pausedTotal;
}

void MissionClock::pause() {
    if (!m_paused) {
        m_pausedAt = SDL_GetTicks();
        m_paused = true;
    }
}

void MissionClock::resume() {
    if (m_paused) {
        // Paused at 5000 and resumed at 8000 adds 3000, so with no earlier pause the clock goes on
        // from 5000.
        m_pausedTotal += SDL_GetTicks() - m_pausedAt;
        m_paused = false;
    }
}

void MissionClock::reset() {
    *this = MissionClock();
}

void MissionClock::follow(Uint32 start) {
    m_following = true;
    m_followed = start;
}

void MissionClock::step(Uint32 ms) {
    m_followed += ms;
}

void MissionClock::hold() {
    // Read before m_held is set, or now() would return the previous m_heldAt.
    m_heldAt = now();
    m_held = true;
}

void MissionClock::release() {
    m_held = false;
}
