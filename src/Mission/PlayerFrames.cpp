// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mission/PlayerFrames.h"

#include "Mission/FramePacing.h"
#include "Mission/MissionTap.h"
#include "Sim/MissionClock.h"

#include <cstdlib>
#include <ctime>

// Without a recorder the random draws go on from the game's own seed.
void PlayerFrames::begin(const std::string& planet, MissionClock& clock,
                         MissionFeatures& features) {
    // Read once: the clock moves on meanwhile, and the recording must start
    // from the very reading the first frame's step is taken from.
    const Uint32 start = clock.now();
    if (m_tap != nullptr) {
        const unsigned seed = static_cast<unsigned>(std::time(nullptr)) ^ SDL_GetTicks();
        std::srand(seed);
        m_tap->missionBegins(planet, seed, start, features);
    }
    m_lastClock = start;
}

// The step of the mission clock is taken as each frame begins, before its
// simulation: a recording's step is given back at the same point.
bool PlayerFrames::read(Controls& /*controls*/, MissionClock& clock, Uint32& step) {
    m_poll();
    clock.release();
    // Held first, then read: the frame's timers read the very time its step
    // is taken to, however far the platform's clock moves meanwhile.
    if (m_tap != nullptr) {
        clock.hold();
    }
    const Uint32 now = clock.now();
    step = now - m_lastClock;
    m_lastClock = now;
    return true;
}

Uint32 PlayerFrames::pace(Uint32 lastFresh) {
    return waitForNextFrame(lastFresh);
}
