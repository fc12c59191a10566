// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shot/Brexit.h"

#include "Rules/WeaponTable.h"

namespace {

constexpr Sint32 brexitDegat = 900;
constexpr int brexitSpeedX = 18;
constexpr int brexitSpeedY = 9;
constexpr Uint8 brexitBam = 150;

} // namespace

Brexit::Brexit(Sint16 x, Sint16 y, bool up, bool ally)
    : Shot(brexitDegat, x, y, ally), m_vx(ally ? -brexitSpeedX : brexitSpeedX),
      m_vy(up ? -brexitSpeedY : brexitSpeedY) {}

Brexit::~Brexit() = default;

void Brexit::update() {
    moveBy(m_vx, m_vy);
}

void Brexit::draw(SDL_Surface* screen) {
    const ShotColour& colour = weaponFacts(Weapon::Brexit).colour;
    drawCentred(screen, "X", colour.r, colour.g, colour.b);
}

bool Brexit::damageSolid(Uint8** solid, Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox) {
    Uint16 row = 0;
    Uint16 col = 0;
    if (solid == nullptr || !impactCell(dimH, dimW, hitbox, row, col)) {
        return false;
    }
    const int yAdd = (m_vy < 0) ? -1 : 1;
    const int xAdd = flightDirection();
    // Back to where the diagonal entered the grid, so that a last step that
    // carried the shot past armour still strikes that armour.
    while (row != 0 && row != dimH - 1 && col != 0 && col != dimW - 1) {
        row = static_cast<Uint16>(row - yAdd);
        col = static_cast<Uint16>(col - xAdd);
    }
    // Forward along the diagonal to the first armour; -1 wraps to a large
    // value and so counts as outside.
    while (solid[row][col] == 0) {
        row = static_cast<Uint16>(row + yAdd);
        col = static_cast<Uint16>(col + xAdd);
        if (col >= dimW || row >= dimH) {
            return false;
        }
    }
    damageBloc(solid, dimH, dimW, row, col, brexitBam);
    damageBloc(solid, dimH, dimW, row, static_cast<Uint16>(col + xAdd), brexitBam);
    damageBloc(solid, dimH, dimW, static_cast<Uint16>(row + yAdd), col, brexitBam);
    m_exist = false;
    return true;
}
