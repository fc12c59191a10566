// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_MISSION_HEARTMARKER_H
#define KORVATH_MISSION_HEARTMARKER_H

// The heart marker assist: a yellow frame on the outer pixels of the player's
// heart cell, the one cell whose loss ends the ship, so that a player sees at
// a glance which part of the ship to keep out of the enemy's fire.

#include <SDL.h>

class SpaceShip;

class HeartMarker {
public:
    // The frame's corners, in window pixels: the heart cell's own square.
    static SDL_Rect frameOf(SpaceShip& ship);
    // Draws it over the ship, while the ship lives.
    static void draw(SDL_Surface* screen, SpaceShip& ship);
};

#endif
