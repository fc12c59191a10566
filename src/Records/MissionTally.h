// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RECORDS_MISSIONTALLY_H
#define KORVATH_RECORDS_MISSIONTALLY_H

// What a mission has come to, counted from the events of its frames: the
// enemy ships destroyed and their size, the hits the player's ship took,
// and, once the mission is complete or lost, how long it took and how much
// of the ship's armour was still standing. The game counts each mission with
// one, and the results panel and the score read it.

#include "Events/GameEvent.h"

#include <SDL.h>

#include <vector>

class MissionTally {
public:
    // A new mission starts, the player's ship whole with that much armour.
    // Unless escapes end it (an assist lets the enemies that get past leave
    // the wave), an escape neither settles the mission nor loses it.
    void begin(Uint32 armourAtStart, bool escapesEndIt = true);
    // The mission goes on after a loss (a continue): it settles again at
    // its next completion or loss, its kills, hits and time running on.
    void reopen();
    // The events of the frames since the last count, the mission clock
    // having moved by step meanwhile. The first completion, escape or loss
    // of the player's heart settles the mission: its time and the armour
    // then standing (as standingArmour reads it). Time counted by the
    // clock's steps is the same in a mission and in its recording played
    // again.
    void count(const std::vector<GameEvent>& events, Uint32 step, Uint32 standingArmour);

    Uint32 kills() const { return m_kills; }
    // The cells of the enemy ships destroyed, added up.
    Uint32 cellsDestroyed() const { return m_cells; }
    // Shots of the enemy side that wore the player's armour or its shield.
    Uint32 hitsTaken() const { return m_hits; }
    bool settled() const { return m_settled; }
    bool complete() const { return m_complete; }
    bool heartDestroyed() const { return m_heartDestroyed; }
    bool enemyThrough() const { return m_enemyThrough; }
    // Milliseconds of mission time from the start to the settling (or to
    // the last frame counted, while not settled).
    Uint32 time() const { return m_time; }
    Uint32 armourAtStart() const { return m_armourAtStart; }
    Uint32 armourKept() const { return m_armourKept; }

private:
    void settle(Uint32 standingArmour);

    Uint32 m_time = 0;
    Uint32 m_armourAtStart = 0;
    Uint32 m_armourKept = 0;
    Uint32 m_kills = 0;
    Uint32 m_cells = 0;
    Uint32 m_hits = 0;
    bool m_settled = false;
    bool m_complete = false;
    bool m_heartDestroyed = false;
    bool m_enemyThrough = false;
    bool m_escapesEndIt = true;
};

#endif
