// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shot/Disper.h"

#include "Rules/WeaponTable.h"

#include <cstdlib>

namespace {

constexpr Sint32 disperDegat = 3315;
constexpr int disperSpeed = 20;
constexpr Uint8 disperLife = 25;

} // namespace

Disper::Disper(Sint16 x, Sint16 y, Sint16 vy, bool ally)
    : Shot(disperDegat, x, y, ally), m_vx(0), m_vy(vy), m_life(disperLife) {
    // The fan keeps every spark at about the same overall speed.
    const int vx = disperSpeed - std::abs(static_cast<int>(vy));
    m_vx = static_cast<Sint16>(ally ? -vx : vx);
}

Disper::~Disper() = default;

void Disper::update() {
    moveBy(m_vx, m_vy);
    // A spent spark is still moved until the hit manager drops it; its age
    // stays at 0 rather than wrapping.
    if (m_life > 0) {
        --m_life;
    }
    if (m_life == 0) {
        m_exist = false;
    }
}

void Disper::draw(SDL_Surface* screen) {
    // A spark reddens as its life runs out.
    const ShotColour& colour = weaponFacts(Weapon::Disper).colour;
    drawCentred(screen, "*", colour.r, scaledChannel(colour.g, m_life, disperLife),
                scaledChannel(colour.b, m_life, disperLife));
}

bool Disper::damageSolid(Uint8** solid, Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox) {
    Uint16 row = 0;
    Uint16 col = 0;
    if (!scanRow(solid, dimH, dimW, hitbox, row, col)) {
        return false;
    }
    // The outer damage is 8 bits wide: it climbs by 50 a frame of life left
    // and falls back each time it passes 255.
    const Uint8 nearBam = static_cast<Uint8>((m_life * 50 + 5) % 256);
    const Blast sparkBlast = {255, 255, nearBam, nearBam};
    blast(solid, dimH, dimW, row, col, sparkBlast);
    m_exist = false;
    return true;
}
