// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SOUND_MISSIONTRACKS_H
#define KORVATH_SOUND_MISSIONTRACKS_H

// The music of each planet's missions: one track for each act of the
// campaign, as the planets follow one another in the levels index.

#include "Rules/SoundNames.h"

#include <string>

// The track of a planet; a planet of the player's own gets the first act's.
SoundId missionTrack(const std::string& planet);

#endif
