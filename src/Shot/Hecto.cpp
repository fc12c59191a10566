// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shot/Hecto.h"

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
    drawCentred(screen, "H", 128, static_cast<Uint8>(255 * m_life / hectoLife), 0);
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
