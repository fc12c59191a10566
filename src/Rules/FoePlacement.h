// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RULES_FOEPLACEMENT_H
#define KORVATH_RULES_FOEPLACEMENT_H

// Where an enemy ship of a wave starts, from its record: its top edge at its
// position percent of the placement height, its left edge its own width and
// its delay to the left of the window. The game places its ships so, and
// korvath-check holds a modder's waves against the very same numbers.

#include "Rules/GameLimits.h"

#include <SDL.h>

struct FoePlacement {
    // Before the game's 16 bits: what the record asks for.
    int left;
    int top;
    // As the game keeps them, in 16 bits (a left edge beyond them wraps round).
    Sint16 x;
    Sint16 y;
};

inline FoePlacement placeFoe(Sint16 shipPos, Sint16 shipLate, int widthPixels) {
    FoePlacement placement{};
    placement.left = -(widthPixels + shipLate);
    placement.top = shipPos * kPlacementHeight / 100;
    placement.x = static_cast<Sint16>(placement.left);
    placement.y = static_cast<Sint16>(placement.top);
    return placement;
}

#endif
