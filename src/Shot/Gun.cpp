// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shot/Gun.h"

#include "Rules/WeaponTable.h"

namespace {

// A shot with a constant sideways speed, signed by its side. On contact, scanRow() finds the cell
// to strike and blast() spreads the damage around it; a row without armour leaves the shot alive.
constexpr Sint32 gunDegat = 1095;
constexpr int gunSpeed = 18;

} // namespace

Gun::Gun(Sint16 x, Sint16 y, bool ally)
    : Shot(gunDegat, x, y, ally), m_velocity(ally ? -gunSpeed : gunSpeed) {}

Gun::~Gun() = default;

void Gun::update() {
    moveBy(m_velocity, 0);
}

void Gun::draw(SDL_Surface* screen) {
    const ShotColour& colour = weaponFacts(Weapon::Gun).colour;
    drawCentred(screen, "+", colour.r, colour.g, colour.b);
}

bool Gun::damageSolid(Uint8** solid, Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox) {
    Uint16 row = 0;
    Uint16 col = 0;
    if (!scanRow(solid, dimH, dimW, hitbox, row, col)) {
        return false;
    }
    // The burst: impact, side, corner and far cells.
    constexpr Blast gunBlast = {200, 130, 60, 60};
    // Cells off the grid or already empty are skipped; an impact cell at 255 keeps 55.
    blast(solid, dimH, dimW, row, col, gunBlast);
    m_exist = false;
    return true;
}
