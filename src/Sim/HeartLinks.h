// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SIM_HEARTLINKS_H
#define KORVATH_SIM_HEARTLINKS_H

// The search behind a ship's break-up: which armoured cells of its armour grid
// are still joined to the heart cell, side by side through other armoured
// cells (cells touching only at a corner are not joined). A breadth-first
// search from the heart in which every cell waits in the queue at most once,
// so that even a large solid hull is searched in time proportional to its
// cell count.

#include "SpaceShip.h"

#include <SDL.h>

#include <cstddef>
#include <deque>
#include <vector>

class HeartLinks {
public:
    // Entries of the network grid.
    static constexpr Sint8 unvisited = -1;
    static constexpr Sint8 notLinked = 0;
    static constexpr Sint8 linked = 1;

    // Searches the grid from the heart at once; with no armour on the heart
    // (or the heart outside the grid) nothing is reached.
    HeartLinks(Uint8** solid, Uint16 dimH, Uint16 dimW, Uint16 heartY, Uint16 heartX);

    Sint8 entry(Uint16 row, Uint16 col) const;
    // An armoured cell the search never reached: it has lost its link to the heart.
    bool isCutOff(Uint16 row, Uint16 col) const;
    // How many cells were taken from the queue.
    std::size_t queueSteps() const { return m_queueSteps; }

private:
    // A cell put in the queue and not yet examined. It counts as not linked
    // for its neighbours, and is never queued a second time.
    static constexpr Sint8 waiting = 2;

    bool inside(int row, int col) const;
    Sint8& at(int row, int col);
    Sint8 at(int row, int col) const;
    void search(Uint16 heartY, Uint16 heartX);
    void examine(const Actor& cell);
    bool touchesLinked(int row, int col) const;
    void push(int row, int col);
    void pushUnvisited(int row, int col);

    Uint8** m_solid;
    Uint16 m_dimH;
    Uint16 m_dimW;
    std::vector<Sint8> m_network;
    std::deque<Actor> m_q;
    std::size_t m_queueSteps = 0;
};

#endif
