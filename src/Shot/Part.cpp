// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shot/Part.h"

#include "Rules/WeaponTable.h"

#include <cstdlib>

namespace {

constexpr Sint32 partDegat = 42;
constexpr Uint8 partBam = 42;
// Largest level a piece can lose in one frame; it loses at least 1.
constexpr int fadeMax = 20;

} // namespace

Part::Part(Sint16 x, Sint16 y, Sint16 speedX, Sint16 speedY, Uint8 lvl, char part, bool ally)
    : Shot(partDegat, x, y, ally), m_speedX(speedX), m_speedY(speedY),
      m_lvl(lvl), m_part{part, '\0'} {}

Part::~Part() = default;

void Part::update() {
    if (!m_exist) {
        return;
    }
    moveBy(m_speedX, m_speedY);
    const int deg = std::rand() % fadeMax + 1;
    if (m_lvl < deg) {
        m_exist = false;
    } else {
        m_lvl = static_cast<Uint8>(m_lvl - deg);
    }
}

void Part::draw(SDL_Surface* screen) {
    // Whiter for a strong cell, redder as its armour falls.
    const ShotColour& colour = weaponFacts(Weapon::Part).colour;
    drawCentred(screen, m_part, colour.r, scaledChannel(colour.g, m_lvl, 255),
                scaledChannel(colour.b, m_lvl, 255));
}

bool Part::damageSolid(Uint8** solid, Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox) {
    Uint16 row = 0;
    Uint16 col = 0;
    // A piece strikes only what lies under it.
    if (!impactCell(dimH, dimW, hitbox, row, col) ||
        !damageBloc(solid, dimH, dimW, row, col, partBam)) {
        return false;
    }
    m_exist = false;
    return true;
}
