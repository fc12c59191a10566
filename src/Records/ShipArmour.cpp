// SPDX-License-Identifier: GPL-3.0-or-later
#include "Records/ShipArmour.h"

#include "SpaceShip.h"

// Sums armourAt over the ship's getShH by getShW cells; a grid without cells gives 0.
Uint32 standingArmour(const SpaceShip& ship) {
    Uint32 total = 0;
    for (Uint16 row = 0; row < ship.getShH(); ++row) {
        for (Uint16 col = 0; col < ship.getShW(); ++col) {
            total += ship.armourAt(row, col);
        }
    }
    return total;
}
