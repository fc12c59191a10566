// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RECORDS_MISSIONREPORT_H
#define KORVATH_RECORDS_MISSIONREPORT_H

// What the results panel shows of a mission once it is complete or lost:
// the loot, the time, the kills, the hits taken, the score and where it
// stands among the pilot's best.

#include "Records/MissionScore.h"

#include <SDL.h>

#include <cstddef>
#include <string>

class Score;

struct MissionReport {
    bool won = false;
    // The causes of a loss.
    bool heartDestroyed = false;
    bool enemyThrough = false;
    // The loot won, named as the hangar names it.
    std::string loot;
    Uint32 time = 0;
    Uint32 kills = 0;
    Uint32 hits = 0;
    MissionScore score;
    // Flown with an assist: out of the high scores.
    bool assisted = false;
    // Its place among the pilot's best on the planet, from 1; 0 for none.
    std::size_t rank = 0;
    // The last planet of the campaign won: the panel tells the ending.
    bool ending = false;
};

// The loot a mission on the planet brings the pilot: the name of the
// weapon, the shield or the CPU capacity, or why there is none.
std::string lootText(const std::string& planet, Score& pilot, bool won, bool grantsLoot);

#endif
