// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RECORDS_MISSIONSCORE_H
#define KORVATH_RECORDS_MISSIONSCORE_H

// The points of one mission, apart from the pilot's profile: each enemy ship
// destroyed is worth its size in cells, and a mission won adds a bonus for
// the time it took and one for the armour the ship brought back. Each
// continue used halves the whole.

#include <SDL.h>

class MissionTally;

struct MissionScore {
    Uint32 killPoints = 0;
    Uint32 timeBonus = 0;
    Uint32 armourBonus = 0;
    // Continues used, each halving the sum.
    int continues = 0;
    Uint32 total = 0;

    // Points for each cell of an enemy ship destroyed.
    static constexpr Uint32 kPointsPerCell = 10;
    // A won mission's time bonus: this many points, less kTimePointsPerSecond
    // for each whole second it took, never below nothing.
    static constexpr Uint32 kTimeBonus = 3000;
    static constexpr Uint32 kTimePointsPerSecond = 10;
    // A won mission's armour bonus for a ship back whole; a share of it for
    // a ship that lost some.
    static constexpr Uint32 kArmourBonus = 2000;

    // The score of the mission as the tally counted it; the bonuses only
    // when won.
    static MissionScore of(const MissionTally& tally, bool won, int continuesUsed);
};

#endif
