// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shot/Hecto.h"

#include "Rules/WeaponTable.h"

namespace {

constexpr Sint32 hectoDegat = 2095;
constexpr int hectoSpeed = 7;
constexpr Uint16 hectoLife = 6;

} // namespace

Hecto::Hecto(Sint16 x, Sint16 y, bool ally)
    : Shot(hectoDegat, x, y, ally), m_velocity(ally ? -hectoSpeed : hectoSpeed), m_life(hectoLife) {
}

Hecto::~Hecto() = default;

void Hecto::update() {
    moveBy(m_velocity, 0);
}

void Hecto::draw(SDL_Surface* screen) {
    // Its green fades with every hit it has made.
    const ShotColour& colour = weaponFacts(Weapon::Hecto).colour;
    drawCentred(screen, "H", colour.r, scaledChannel(colour.g, m_life, hectoLife), colour.b);
}

bool Hecto::damageSolid(Uint8** solid, Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox) {
    Uint16 row = 0;
    Uint16 col = 0;
    // The charge burns only what lies under it; over a gap it flies on.
    if (solid == nullptr || !impactCell(dimH, dimW, hitbox, row, col) || solid[row][col] == 0) {
        return false;
    }
    constexpr Blast burn = {255, 200, 200, 60};
    blast(solid, dimH, dimW, row, col, burn);
    // Not spent by a hit: it burns again over every armoured cell it crosses
    // until its charges are gone.
    if (m_life > 0) {
        --m_life;
    }
    if (m_life == 0) {
        m_exist = false;
    }
    return true;
}
