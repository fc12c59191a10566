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
    if (m_tap != nullptr) {
        const unsigned seed = static_cast<unsigned>(std::time(nullptr)) ^ SDL_GetTicks();
        std::srand(seed);
        m_tap->missionBegins(planet, seed, clock.now(), features);
    }
    m_lastClock = clock.now();
}

// The step of the mission clock is taken as each frame begins, before its
// simulation: a recording's step is given back at the same point.
bool PlayerFrames::read(Controls& /*controls*/, MissionClock& clock, Uint32& step) {
    m_poll();
    clock.release();
    const Uint32 now = clock.now();
    step = now - m_lastClock;
    m_lastClock = now;
    if (m_tap != nullptr) {
        clock.hold();
    }
    return true;
}

Uint32 PlayerFrames::pace(Uint32 lastFresh) {
    return waitForNextFrame(lastFresh);
}
