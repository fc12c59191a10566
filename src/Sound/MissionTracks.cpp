// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sound/MissionTracks.h"

#include "Rules/GameLimits.h"

#include <sys/stat.h>

#include <algorithm>
#include <iterator>

namespace {

// Chooses mission music from two constant tables and checks the disk to tell whether a wave is the
// last. missionTrack maps a planet's name to its act's track, and lastWaveTrack maps such a track
// to its variation. isLastWave is independent of both and looks for the next wave's file on each
// call that its early answers don't settle.
struct PlanetTrack {
    const char* planet;
    SoundId track;
};

// Names are compared exactly, case included; a spelling that differs falls back to the first act.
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

struct LastWaveTrack {
    SoundId track;
    SoundId lastWave;
};

constexpr LastWaveTrack kLastWaveTracks[] = {
    {SoundId::MusicAct1, SoundId::MusicAct1Last},
    {SoundId::MusicAct2, SoundId::MusicAct2Last},
    {SoundId::MusicAct3, SoundId::MusicAct3Last},
};

} // namespace

SoundId missionTrack(const std::string& planet) {
    const PlanetTrack* entry =
        std::find_if(std::begin(kPlanetTracks), std::end(kPlanetTracks),
                     [&planet](const PlanetTrack& known) { return planet == known.planet; });
    // The end pointer means no match and must not be dereferenced.
    return entry != std::end(kPlanetTracks) ? entry->track : SoundId::MusicAct1;
}

SoundId lastWaveTrack(SoundId track) {
    const LastWaveTrack* entry =
        std::find_if(std::begin(kLastWaveTracks), std::end(kLastWaveTracks),
                     [track](const LastWaveTrack& known) { return known.track == track; });
    // A variation is not itself a key, so passing one in returns it unchanged.
    return entry != std::end(kLastWaveTracks) ? entry->lastWave : track;
}

bool isLastWave(const std::string& planet, unsigned wave) {
    if (wave < 2) {
        return false;
    }
    // From this limit on the answer needs no file lookup.
    if (wave >= kLastWave) {
        return true;
    }
    // Wave files are named by one character from '1' on, as the waves read them.
    const std::string next =
        "Levels/" + planet + "/w_" + std::string(1, static_cast<char>('0' + wave + 1)) + ".txt";
    struct stat info {};
    // Wave 2 looks for w_3.txt. A failed stat of any kind counts as no next wave, not just a
    // missing file.
    return stat(next.c_str(), &info) != 0;
}
