// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_MISSION_MISSIONWORLD_H
#define KORVATH_MISSION_MISSIONWORLD_H

// The pieces of the game a mission is made of, for what follows a mission
// without being the game: the recorder and the replays read the player's
// ship, the waves, the shots and the pilot through it.

#include <string>

class Ally;
class HitManager;
class Score;
class WaveManager;

struct MissionWorld {
    Ally& player;
    WaveManager& waves;
    HitManager& hits;
    Score& pilot;
    // The name of the ship the hangar loaded last into the player's ship.
    const std::string& shipName;
    // The continues used in the mission (C after "GAME OVER"); none when
    // the world was made without them.
    const int* continues = nullptr;

    int continuesUsed() const { return continues != nullptr ? *continues : 0; }
};

#endif
