// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SIM_MISSIONCLOCK_H
#define KORVATH_SIM_MISSIONCLOCK_H

// The clock of a mission, owned by the game and handed to what keeps the
// mission's timers (the player's ship, the wave manager and, through it, every
// enemy ship): reloads, shield regeneration, the wait between waves and enemy
// fire read it. It follows the platform's tick counter, less every span during
// which the game held it paused, so a paused mission's timers carry on
// afterwards as if the pause had not happened. Never paused, it reads exactly
// what the platform reads. Each clock keeps its own state: two games, or a
// test beside a game, never disturb each other's time.

#include <SDL.h>

class MissionClock {
public:
    MissionClock() = default;

    // Milliseconds, as SDL_GetTicks counts them, without the paused spans.
    // The platform's counter is read only while the clock runs.
    Uint32 now() const;
    // What now() would answer, as things stand, had the platform read ticks:
    // a timer started on the platform's ticks, taken over to this clock.
    Uint32 fromPlatform(Uint32 ticks) const;
    // Stops the clock; a second pause while paused changes nothing.
    void pause();
    // Lets the clock run again from where it stopped.
    void resume();
    bool isPaused() const { return m_paused; }
    // Back to the platform's reading, not paused, following nothing.
    void reset();

    // A recorded mission played again: the clock reads start, then moves
    // only by the recorded steps, whatever the platform's ticks do.
    void follow(Uint32 start);
    void step(Uint32 ms);
    bool isFollowing() const { return m_following; }

    // A recorded mission's frame: the clock reads what it read at hold()
    // until release(), so that every timer of the frame reads the same time,
    // as they do when the recording is played again. Pausing is unchanged.
    void hold();
    void release();

private:
    // Following, held or paused: the platform's ticks play no part.
    bool standsStill() const { return m_following || m_held || m_paused; }

    Uint32 m_pausedTotal = 0;
    Uint32 m_pausedAt = 0;
    bool m_paused = false;
    bool m_following = false;
    Uint32 m_followed = 0;
    bool m_held = false;
    Uint32 m_heldAt = 0;
};

// The time a timer of the simulation reads: its clock's, or the platform's
// ticks for an object never handed one (a ship or a wave built on its own).
Uint32 missionTicks(const MissionClock* clock);

#endif
