// SPDX-License-Identifier: GPL-3.0-or-later
#include "Foe.h"

#include "Rules/GameLimits.h"
#include "Sim/MissionClock.h"
#include "Sim/Saturate.h"

#include <cstdlib>

namespace {

constexpr int weaponCount = 9;

// Firing delay of each weapon identifier: at least min milliseconds, plus a
// random part below add, so that the ships of a wave do not fire in step.
struct FireDelay {
    Uint32 tabMins;
    Uint32 tabAdds;
};

constexpr FireDelay fireDelays[weaponCount] = {
    {0, 0},       {1000, 2142}, {2000, 1042}, {16, 32},    {1600, 1},
    {3000, 2000}, {1500, 1500}, {500, 2200},  {2200, 400},
};

} // namespace

Foe::Foe() : Foe(kFoeSpeed) {}

Foe::Foe(Uint16 speed) : SpaceShip(false), m_speed(speed), m_loading{}, m_delay{} {
    startTimers();
}

Foe::~Foe() = default;

// Taken over without a second reading of the platform's ticks: the time the
// constructor read stands for the ship's creation, as it does without a clock.
void Foe::giveClock(MissionClock* clock) {
    SpaceShip::giveClock(clock);
    if (clock == nullptr) {
        return;
    }
    for (int k = 1; k < weaponCount; ++k) {
        m_loading[k] = clock->fromPlatform(m_loading[k]);
    }
}

void Foe::startTimers() {
    for (int k = 1; k < weaponCount; ++k) {
        m_loading[k] = clockNow();
        m_delay[k] = drawDelay(k);
    }
}

Uint32 Foe::drawDelay(int weapId) {
    const FireDelay& delay = fireDelays[weapId];
    return delay.tabMins + static_cast<Uint32>(std::rand()) % delay.tabAdds;
}

void Foe::update() {
    SpaceShip::update();
    if (!getIsAlive()) {
        return;
    }
    // A ship past the right edge flies on, but never round to the left side.
    m_pos.x = moveSaturated(m_pos.x, m_speed);
    const Uint32 last = clockNow();
    // Every identifier is tried, mounted or not; fire itself waits for the reload.
    for (int k = 1; k < weaponCount; ++k) {
        if (last - m_loading[k] > m_delay[k]) {
            fire(k);
            m_loading[k] = clockNow();
            m_delay[k] = drawDelay(k);
        }
    }
}
