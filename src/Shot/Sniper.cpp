// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shot/Sniper.h"

#include "Rules/WeaponTable.h"

#include <cstdlib>

namespace {

constexpr Sint32 sniperDegat = 4000;
constexpr int sniperTopSpeed = 40;
// Power lost by each armoured cell the pierce run goes through.
constexpr Uint8 pierceLoss = 10;
// A shot with no more power than this skips the run and spends it all on the
// impact cell; above it, the power never drops below 0 in the run.
constexpr Uint8 pierceThreshold = 9;

// 255 at full speed, 6 at the starting speed: its piercing power, which its
// blue shows.
Uint8 powerOf(int velocity) {
    return static_cast<Uint8>(255 * std::abs(velocity) / sniperTopSpeed);
}

} // namespace

Sniper::Sniper(Sint16 x, Sint16 y, bool ally)
    : Shot(sniperDegat, x, y, ally), m_velocity(ally ? -1 : 1) {}

Sniper::~Sniper() = default;

void Sniper::update() {
    moveBy(m_velocity, 0);
    if (m_ally) {
        if (m_velocity > -sniperTopSpeed) {
            --m_velocity;
        }
    } else if (m_velocity < sniperTopSpeed) {
        ++m_velocity;
    }
}

void Sniper::draw(SDL_Surface* screen) {
    const ShotColour& colour = weaponFacts(Weapon::Sniper).colour;
    drawCentred(
        screen, "=", colour.r, colour.g,
        scaledChannel(colour.b, static_cast<std::uint32_t>(std::abs(m_velocity)), sniperTopSpeed));
}

bool Sniper::damageSolid(Uint8** solid, Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox) {
    Uint16 row = 0;
    Uint16 col = 0;
    if (!scanRow(solid, dimH, dimW, hitbox, row, col)) {
        return false;
    }
    const int step = flightDirection();
    Uint8 power = powerOf(m_velocity);
    int c = col;
    // Pierce run: every armoured cell of the row costs power; the rows below
    // and above take half of what is left, even past empty cells.
    while (c >= 0 && c < dimW && power > pierceThreshold) {
        const Uint16 cell = static_cast<Uint16>(c);
        if (damageBloc(solid, dimH, dimW, row, cell, power)) {
            power = static_cast<Uint8>(power - pierceLoss);
        }
        damageBloc(solid, dimH, dimW, static_cast<Uint16>(row + 1), cell, power / 2);
        damageBloc(solid, dimH, dimW, static_cast<Uint16>(row - 1), cell, power / 2);
        c += step;
    }
    if (c >= 0 && c < dimW && power != 0) {
        damageBloc(solid, dimH, dimW, row, static_cast<Uint16>(c), power);
    }
    m_exist = false;
    return true;
}
