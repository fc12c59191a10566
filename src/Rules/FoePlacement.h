// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RULES_FOEPLACEMENT_H
#define KORVATH_RULES_FOEPLACEMENT_H

// Where an enemy ship of a wave starts, from its record: its top edge at its
// position percent of the placement height, its left edge its own width and
// its delay to the left of the window. The game places its ships so, and
// korvath-check holds a modder's waves against the very same numbers.

#include "Rules/GameLimits.h"

#include <cstdint>

struct FoePlacement {
    // Before the game's 16 bits: what the record asks for.
    int left;
    int top;
    // As the game keeps them, in 16 bits (a left edge beyond them wraps round).
    std::int16_t x;
    std::int16_t y;
};

inline FoePlacement placeFoe(std::int16_t shipPos, std::int16_t shipLate, int widthPixels) {
    FoePlacement placement{};
    placement.left = -(widthPixels + shipLate);
    placement.top = shipPos * kPlacementHeight / 100;
    placement.x = static_cast<std::int16_t>(placement.left);
    placement.y = static_cast<std::int16_t>(placement.top);
    return placement;
}

#endif
