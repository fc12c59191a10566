// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_FOE_H
#define KORVATH_FOE_H

// An enemy ship: flies right at a constant speed while it lives and tries
// each weapon identifier on a timer of its own with a random part, so that
// the ships of a wave do not fire in step.

#include "SpaceShip.h"

class Foe : public SpaceShip {
public:
    Foe();
    explicit Foe(Uint16 speed);
    ~Foe() override;

    // Hits and shield, then (while alive) the move and the firing attempts.
    void update() override;
    // As the base's, and the firing timers the constructor started on the
    // platform's ticks are taken over to the clock's time, so that the first
    // attempts keep their delays. Called on the enemy ship itself (it hides
    // the base's), once, as the ship is built.
    void giveClock(MissionClock* clock);

    Uint16 getSpeed() const { return m_speed; }
    Uint32 getFireDelay(int weapId) const { return m_delay[weapId]; }
    Uint32 getFireAttempt(int weapId) const { return m_loading[weapId]; }

protected:
    Uint16 m_speed;
    // Firing timers: the tick of the last attempt per identifier. They hide
    // the base's reload timers, which the base's fire keeps using.
    // cppcheck-suppress duplInheritedMember
    Uint32 m_loading[9];
    Uint32 m_delay[9];

private:
    void startTimers();
    static Uint32 drawDelay(int weapId);
};

#endif
