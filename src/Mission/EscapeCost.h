// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_MISSION_ESCAPECOST_H
#define KORVATH_MISSION_ESCAPECOST_H

// What an enemy ship that gets past the right edge costs the player with the
// escapes assist: a quarter of the heart cell's armour as the ship began
// (rounded up), taken from the heart cell itself, so that a heart no shot
// has touched is destroyed by the fourth escape. The heart's colour, which
// follows its armour, shows each escape; a heart destroyed so breaks the
// ship up as a shot would.

#include <SDL.h>

class GameEvents;
class SpaceShip;

class EscapeCost {
public:
    // The ship begins whole, with escapesSoFar ships let go already.
    void start(const SpaceShip& ship, Uint32 escapesSoFar);
    // Wears the heart down for every ship let go since the last call, the
    // armour hit (and the ship's destruction) recorded as a shot's are.
    void charge(SpaceShip& ship, Uint32 escapesNow, GameEvents* events);
    // The armour one escape takes.
    Uint8 perEscape() const { return m_perEscape; }

    static Uint8 costFor(Uint8 heartArmour);

private:
    Uint8 m_perEscape = 1;
    Uint32 m_seen = 0;
};

#endif
