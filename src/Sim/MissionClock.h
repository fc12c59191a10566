// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SIM_MISSIONCLOCK_H
#define KORVATH_SIM_MISSIONCLOCK_H

// The clock of the simulation: every timer of a mission (reloads, shield
// regeneration, the wait between waves, enemy fire) reads it. It follows the
// platform's tick counter, less every span during which the game held it
// paused, so a paused mission's timers carry on afterwards as if the pause
// had not happened. Never paused, it reads exactly what the platform reads.

#include <SDL.h>

class MissionClock {
public:
    // Milliseconds, as SDL_GetTicks counts them, without the paused spans.
    static Uint32 now();
    // Stops the clock; a second pause while paused changes nothing.
    static void pause();
    // Lets the clock run again from where it stopped.
    static void resume();
    static bool isPaused();
    // Back to the platform's reading, not paused (the start of a test).
    static void reset();

    // A recorded mission played again: the clock reads start, then moves
    // only by the recorded steps, whatever the platform's ticks do.
    static void follow(Uint32 start);
    static void step(Uint32 ms);
    static bool isFollowing();

    // A recorded mission's frame: the clock reads what it read at hold()
    // until release(), so that every timer of the frame reads the same time,
    // as they do when the recording is played again. Pausing is unchanged.
    static void hold();
    static void release();

private:
    static Uint32 s_pausedTotal;
    static Uint32 s_pausedAt;
    static bool s_paused;
    static bool s_following;
    static Uint32 s_followed;
    static bool s_held;
    static Uint32 s_heldAt;
};

#endif
