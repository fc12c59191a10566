// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_APP_REPLAYWATCH_H
#define KORVATH_APP_REPLAYWATCH_H

// A replay file watched a frame at a time, as --replay shows it but
// returning after every frame, for a host that calls back once a frame (the
// browser page, where a recording is dropped onto the page or chosen).

#include "Replay/Replay.h"

#include <memory>
#include <string>

class Game;
class ReplaySource;
class Settings;

class ReplayWatch {
public:
    ReplayWatch();
    ~ReplayWatch();

    // Reads the file and opens the game it is shown in; false, with one line
    // on standard error, when the file cannot be used or the window cannot
    // open.
    bool start(const std::string& path, Settings& settings, bool audio);
    // One frame of the recording; false once it was shown to its end or the
    // viewer stopped it with Escape.
    bool step();

    ReplayWatch(const ReplayWatch&) = delete;
    ReplayWatch& operator=(const ReplayWatch&) = delete;

private:
    enum class Stage { Mission, Release, Ended };

    Replay m_replay;
    std::unique_ptr<Game> m_game;
    std::unique_ptr<ReplaySource> m_source;
    Stage m_stage = Stage::Ended;
};

#endif
