// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_REPLAY_DATAFILES_H
#define KORVATH_REPLAY_DATAFILES_H

// The data files a mission reads, fingerprinted: every file of the level's
// folder (its waves and enemy ships) and the player's ship's shape file. A
// replay compares them with what the recording saw, to tell the viewer which
// files were modded or edited since.

#include "Replay/Replay.h"

#include <string>
#include <vector>

// The level's files in name order, then the ship's shape file; a missing
// ship file is left out. With mods, a mod planet's folder, its mod's shared
// enemies, and a mod's files where they stand for the campaign's.
std::vector<DataFile> missionDataFiles(const std::string& planet, const std::string& ship);

// The paths whose content differs from the recording's, that are missing
// now, or that are new in the level's folder.
std::vector<std::string> changedDataFiles(const std::vector<DataFile>& recorded,
                                          const std::vector<DataFile>& now);

#endif
