// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_REPLAY_REPLAY_H
#define KORVATH_REPLAY_REPLAY_H

// One recorded mission as plain data: what the replay file holds, header,
// frames and ending. The recorder fills one, the writer turns it into text,
// the reader makes one from text, and a replay plays one again.

#include "Control/ActionFrame.h"
#include "Mission/MissionFeatures.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

// How a mission ended, as the replay file names it.
enum class ReplayOutcome { Won, Escaped, Destroyed, Left };

// "won", "lost by escape", "ship destroyed", "left".
const char* outcomeName(ReplayOutcome outcome);
// The outcome of a name; false when there is none.
bool outcomeByName(const std::string& name, ReplayOutcome& outcome);

// Frames in a row played with the same controls and the same clock step.
struct FrameRun {
    ActionFrame controls;
    Uint32 step = 0;
    Uint32 count = 1;
};

// The state of the mission after a frame (counted from 1).
struct StateCheck {
    Uint32 frame = 0;
    std::uint64_t hash = 0;
};

// One data file the mission read, as it was when it was recorded.
struct DataFile {
    std::string path;
    std::uint64_t hash = 0;
};

// The pilot's profile when the mission was launched.
struct PilotProfile {
    std::string name;
    Uint32 cpu = 0;
    Uint32 wins = 0;
    bool shield = false;
    // Weapons 1 to 8 unlocked, as eight '0' / '1' characters.
    std::string weapons = "00000000";
};

// A point the guided weapons aim at, in window pixels.
struct AimPoint {
    Sint16 x = 0;
    Sint16 y = 0;
};

// The mission clock of the player's last volley of a weapon before the
// mission: a weapon fired just before it is still reloading as it begins.
struct Reload {
    int weapId = 0;
    Uint32 clock = 0;
};

struct Replay {
    std::string gameVersion;
    std::string planet;
    std::string ship;
    PilotProfile pilot;
    unsigned seed = 0;
    Uint32 clockStart = 0;
    // What the mission was played with beyond the designed game: a replay
    // plays it with the same.
    MissionFeatures features;
    // What the mission began with from the one before it: the guided
    // weapons' aiming points (nearest enemy, enemy nearest the row, the
    // player's heart) and the player's weapons still reloading.
    AimPoint nearest;
    AimPoint nearestRow;
    AimPoint heart;
    std::vector<Reload> reloads;
    std::vector<DataFile> files;
    // The player's ship as the first frame begins.
    std::uint64_t startHash = 0;

    std::vector<FrameRun> runs;
    std::vector<StateCheck> checks;

    ReplayOutcome outcome = ReplayOutcome::Left;
    Uint32 frameCount = 0;
    // The frame after which the mission's first wave had been called (0:
    // never), so that a replay calls it in the same frame.
    Uint32 firstWave = 0;
    // The state the last frame left.
    std::uint64_t finalHash = 0;
    // A recording the game could not end (it was killed, or lost its window,
    // mid-mission): its frames up to where it stopped, and no outcome or
    // final state. It can be watched, not verified.
    bool cut = false;

    // The frames of the runs, counted.
    Uint64 framesInRuns() const;
    // Mission clock time of the runs, in milliseconds.
    Uint64 clockSpan() const;
};

#endif
