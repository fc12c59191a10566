// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_TESTS_CAMPAIGNPATH_H
#define KORVATH_TESTS_CAMPAIGNPATH_H

// The starter's path through a campaign: the levels of the level index in
// order, each flown with the ship its description recommends, by a pilot who
// has won every level before it and holds their loot. The campaign test and
// the difficulty bench fly one level of the path at a time with the autopilot.

#include "Autopilot.h"

#include <string>
#include <vector>

// How one try at a level of the path ended.
enum class TryOutcome { Won, Killed, Escaped, TimedOut, NotDriven };

// The levels of the index in dataDir/Levels, each with its recommended ship
// (empty when its description names none).
std::vector<Sortie> campaignSorties(const std::string& dataDir);

// Adds to the save of the index's first pilot (in the working directory) the
// first `won` sorties of the path: a victory and the loot of each, the
// practice level counting neither. Given the shipped new pilot, it writes the
// pilot of the path at sortie `won`.
void grantPathUpTo(const std::vector<Sortie>& path, size_t won);

// Flies one sortie from the hangar of the data in the working directory with
// the autopilot, the random draws seeded with seed, for at most maxFrames
// mission frames, moving the ship at most hand pixels a frame; asProgram
// configures the game as the game program does (with default settings,
// silent). The pilot's save is left as the game wrote it.
MissionResult flySortie(const Sortie& sortie, unsigned seed, unsigned maxFrames, int hand = 24,
                        bool asProgram = false);

TryOutcome outcomeOf(const MissionResult& result);
// The outcome as one word: "won", "killed", "escape", "time", "hangar".
const char* outcomeName(TryOutcome outcome);

#endif
