// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_BENCH_BENCHSOUND_H
#define KORVATH_BENCH_BENCHSOUND_H

// The game's sound in a benchmark mission, as a player hears it: the sounds
// the build rendered, linked into the scenario's working directory, opened on
// SDL's dummy audio driver unless SDL_AUDIODRIVER names another (no device is
// needed, and SDL's audio thread still runs the mixer), the hangar's and the
// planet's music, and every frame's events heard through the game.

#include "Sound/Sound.h"

#include <string>

class Game;

class BenchSound {
public:
    // Names the dummy driver when SDL_AUDIODRIVER is unset; the driver the
    // sound will open on.
    static const char* chooseDriver();
    // Links the rendered sounds into the working directory, where the game
    // reads them; false, with the reason on standard error, when it cannot.
    static bool linkSounds();

    // Opens the sound and makes the game hand it every frame's events. False
    // when it does not open whole (a sound missing or unreadable, no audio),
    // with the reasons on standard error: a mission measured with part of its
    // sound would understate the mixer.
    bool open(Game& game);
    void playHangarMusic();
    void playMissionMusic(const std::string& planet);

private:
    Sound m_sound;
};

#endif
