// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_APP_FRAMELOOP_H
#define KORVATH_APP_FRAMELOOP_H

// The game's main cycle one frame at a time: the hangar, the mission, the
// wait for Escape's release, the outcome saved, and the hangar again, as
// Game::run goes through them, but returning after every frame. The desktop
// steps it and waits out each frame as its screen paces; a host that calls
// back once a frame (a browser page) steps it from that callback, with no
// blocking loop in between.

#include <string>

class Game;

class FrameLoop {
public:
    explicit FrameLoop(Game& game);

    // One frame of the screen showing, with the changes of screen it leads
    // to; false once the game has ended (the hangar answered "Quit").
    bool step();
    // Waits out the frame just stepped: the hangar's fixed pause, the
    // mission's wait to its frame time, none after a frame of the release.
    void waitOutFrame();

    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

private:
    enum class Stage { Opening, Hangar, Chosen, Mission, Release, Ended };
    enum class Pace { None, Hangar, Mission };

    // One change of screen, taking no frame; false once the game has ended.
    bool advance();

    Game& m_game;
    Stage m_stage = Stage::Opening;
    Pace m_pace = Pace::None;
    std::string m_planet;
};

#endif
