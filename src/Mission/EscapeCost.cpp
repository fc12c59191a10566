// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mission/EscapeCost.h"

#include "Events/GameEvents.h"
#include "SpaceShip.h"

#include <algorithm>

namespace {

constexpr int kEscapesToDestroy = 4;

Uint32 countCells(const SpaceShip& ship);

// As the ship records its own hits: at its heart, with its size.
void recordAtHeart(SpaceShip& ship, GameEvents* events, GameEventKind kind) {
    GameEvent event;
    event.kind = kind;
    const SDL_Rect heart = ship.getHeartPos();
    event.x = heart.x;
    event.y = heart.y;
    event.ally = ship.isAllySide();
    event.count = 1;
    event.size = countCells(ship);
    recordEvent(events, event);
}

Uint32 countCells(const SpaceShip& ship) {
    Uint32 cells = 0;
    for (Uint16 row = 0; row < ship.getShH(); ++row) {
        for (Uint16 col = 0; col < ship.getShW(); ++col) {
            cells += ship.cellAt(row, col) != ' ' ? 1 : 0;
        }
    }
    return cells;
}

} // namespace

Uint8 EscapeCost::costFor(Uint8 heartArmour) {
    // Adding 3 before dividing rounds up: armour 10 costs 3, so four escapes take 12 and empty it.
    // Armour 0 would cost 0, hence the floor of 1.
    const int cost = (heartArmour + kEscapesToDestroy - 1) / kEscapesToDestroy;
    return static_cast<Uint8>(std::max(cost, 1));
}

void EscapeCost::start(const SpaceShip& ship, Uint32 escapesSoFar) {
    m_perEscape = costFor(ship.armourAt(ship.getHeartY(), ship.getHeartX()));
    m_seen = escapesSoFar;
}

void EscapeCost::charge(SpaceShip& ship, Uint32 escapesNow, GameEvents* events) {
    const Uint32 fresh = escapesNow - m_seen;
    // Moved on even when the ship is already dead, so that escapes counted meanwhile are not
    // charged by a later call.
    m_seen = escapesNow;
    if (fresh == 0 || !ship.getIsAlive()) {
        return;
    }
    Uint8& heart = ship.getSolid()[ship.getHeartY()][ship.getHeartX()];
    const Uint32 cost = fresh * m_perEscape;
    // Compared before subtracting, since a Uint8 would wrap: 2 left at a cost of 3 becomes 0, not
    // 255.
    heart = cost >= heart ? 0 : static_cast<Uint8>(heart - cost);
    recordAtHeart(ship, events, GameEventKind::ArmourHit);
    ship.integrity();
    // The ship was alive on entry, so finding it dead here means this charge destroyed it.
    if (!ship.getIsAlive()) {
        recordAtHeart(ship, events, GameEventKind::ShipDestroyed);
    }
}
