// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_BENCH_MISSIONBENCH_H
#define KORVATH_BENCH_MISSIONBENCH_H

// Measures the real mission frame of one scenario: the game's own hangar and
// Game::rush on the scenario's files, Space held so that every ship fires,
// the frames timed at the flips after a warm-up, and side by side the drawing
// floor of the same frames (the very characters of a frame drawn alone). The
// game's sound plays as in a player's game, unless the plan turns it off, and
// the share of a core its mixer takes is measured over the same frames.

#include "Scenario.h"

struct MissionPlan {
    // Frames before the measurement, while the shots build up.
    unsigned warmUp = 100;
    // Frames measured after it, timed and recorded in turn.
    unsigned measured = 160;
    // How many times the characters of a recorded frame are drawn alone.
    unsigned floorRepeats = 2;
    // The game's sound open and hearing the mission.
    bool sound = true;
    // The replay recorder following the mission, as in a player's game.
    bool record = false;
};

struct MissionResult {
    bool ok = false;
    // Medians, in milliseconds: of the timed frames, of the floors, and of
    // the timed frames less the floors beside them.
    double frameMs = 0;
    double floorMs = 0;
    double simMs = 0;
    double drawsPerFrame = 0;
    // Shots drawn in the recorded frames, on average.
    double liveShots = 0;
    // First recorded frame that misses the player's ship (its laser beam no
    // longer drawn); 0 if none does.
    unsigned playerLostAt = 0;
    long peakKiB = 0;
    // Share of a core taken by the threads other than the game's over the
    // measured frames: the sound's mixer when the sound is on.
    double otherThreads = 0;
    // The sound was asked for and did not open whole.
    bool soundFailed = false;
};

MissionResult runMission(const Scenario& scenario, const MissionPlan& plan);

#endif
