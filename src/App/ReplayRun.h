// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_APP_REPLAYRUN_H
#define KORVATH_APP_REPLAYRUN_H

// The game's two ways of playing a replay file again, for the command line:
// watched in the window at the recorded pace (--replay), or verified as fast
// as the machine allows, drawn to no window (--verify). Either one warns
// when the level's or the ship's files changed since the recording, loads
// the recorded ship as the hangar does, and plays the recorded controls; it
// writes no save, grants no loot, changes no setting and records nothing.
// A file that cannot be used is one line on standard error and status 2.

#include <cstddef>
#include <memory>
#include <string>

class MissionTally;
class Game;
class Settings;
struct Replay;

// Shows the replay in the window opened as the player's settings ask (only
// for this run: nothing is written back); audio false keeps it silent.
// Status 0 when it was shown to its end or stopped by the viewer, 1 when the
// window cannot open, 2 when the file cannot be used. The window takes the
// icon of the BMP bytes, when there are some.
int watchReplay(const std::string& path, Settings& settings, bool audio,
                const unsigned char* icon = nullptr, std::size_t iconSize = 0);

// The game a replay is watched in, as --replay sets it up: the file read
// into `replay`, the game started as the recorded mission began with the
// recorded ship. nullptr when it cannot be, with `status` as watchReplay's.
std::unique_ptr<Game> gameForWatching(const std::string& path, Replay& replay, Settings& settings,
                                      bool audio, int& status, const unsigned char* icon = nullptr,
                                      std::size_t iconSize = 0);

// Plays the replay unpaced and says on standard error how it ended (outcome,
// frame count and final state) against what the file recorded. Status 0
// when all three agree, 1 when they differ (with the first check of the
// state that did), 2 when the file cannot be used or the game cannot start.
// Set SDL_VIDEODRIVER and SDL_AUDIODRIVER to "dummy" first for no window.
int verifyReplay(const std::string& path);
// The same, counting the mission into tally as it plays again: its kills,
// hits and time, as the game counted them when it was flown.
int verifyReplay(const std::string& path, MissionTally& tally);

#endif
