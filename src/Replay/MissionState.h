// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_REPLAY_MISSIONSTATE_H
#define KORVATH_REPLAY_MISSIONSTATE_H

// The fingerprint of a mission's state that a replay must reproduce frame
// for frame: the player's ship (position, armour, shield), the wave (its
// number, the win and loss flags, every enemy's position, life and armour)
// and every shot (position, side, life). Two runs whose hashes agree after
// a frame flew that frame alike, to a collision of 64 bits.

#include "Replay/Replay.h"

#include <cstdint>

#include "Mission/MissionWorld.h"

std::uint64_t missionStateHash(const MissionWorld& world);
// The player's ship alone, as a mission begins: what the recording's start
// is checked by. The wave manager's flags may carry over from an earlier
// mission, which a replay does not have.
std::uint64_t playerShipHash(const MissionWorld& world);

// How the mission stands as it ends; won as the main cycle counts it. A ship
// destroyed tells more than an enemy that got through, so it comes first.
ReplayOutcome missionOutcome(const MissionWorld& world, bool won);

#endif
