// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RECORDS_SHIPARMOUR_H
#define KORVATH_RECORDS_SHIPARMOUR_H

// The armour a ship still has, every standing cell's added up: what the
// score's armour bonus measures against the ship as it left the hangar.

#include <SDL.h>

class SpaceShip;

Uint32 standingArmour(const SpaceShip& ship);

#endif
