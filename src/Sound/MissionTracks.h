// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SOUND_MISSIONTRACKS_H
#define KORVATH_SOUND_MISSIONTRACKS_H

// The music of each planet's missions: one track for each act of the
// campaign, as the planets follow one another in the levels index, and its
// variation for the planet's last wave.

#include "Rules/SoundNames.h"

#include <string>

// The track of a planet; a planet of the player's own gets the first act's.
SoundId missionTrack(const std::string& planet);

// The variation of an act's track for the planet's last wave: faster, a tone
// up, driving on to the end. The track itself for any other.
SoundId lastWaveTrack(SoundId track);

// Whether wave `wave` of `planet` is its last: no wave file after it in the
// working directory's Levels/. The first wave is never the last here: a
// planet of one wave plays its act's own theme.
bool isLastWave(const std::string& planet, unsigned wave);

#endif
