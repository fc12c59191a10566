// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sound/MissionTracks.h"

#include <algorithm>
#include <iterator>

namespace {

struct PlanetTrack {
    const char* planet;
    SoundId track;
};

constexpr PlanetTrack kPlanetTracks[] = {
    {"Tutoriel", SoundId::MusicAct1},
    {"Alderande", SoundId::MusicAct1},
    {"Faiz", SoundId::MusicAct1},
    {"Kratarite", SoundId::MusicAct1},
    {"BlueMoon", SoundId::MusicAct2},
    {"DistantSite2016_UK", SoundId::MusicAct2},
    {"Telurande", SoundId::MusicAct2},
    {"Titan", SoundId::MusicAct3},
    {"KeplerSite429_M75", SoundId::MusicAct3},
    {"Genii", SoundId::MusicAct3},
};

} // namespace

SoundId missionTrack(const std::string& planet) {
    const PlanetTrack* entry =
        std::find_if(std::begin(kPlanetTracks), std::end(kPlanetTracks),
                     [&planet](const PlanetTrack& known) { return planet == known.planet; });
    return entry != std::end(kPlanetTracks) ? entry->track : SoundId::MusicAct1;
}
