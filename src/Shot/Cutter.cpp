// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shot/Cutter.h"

#include "Rules/WeaponTable.h"

namespace {

// A shot that moves only sideways, its sign of speed fixed by its side at construction. On
// contact, scanRow() picks the column from the first armour in the shot's row, and damageBloc() is
// then applied down that column before the shot is spent.
constexpr Sint32 cutterDegat = 1280;
constexpr int cutterSpeed = 16;
constexpr Uint8 cutterBam = 128;

} // namespace

Cutter::Cutter(Sint16 x, Sint16 y, bool ally)
    : Shot(cutterDegat, x, y, ally), m_velocity(ally ? -cutterSpeed : cutterSpeed) {}

Cutter::~Cutter() = default;

void Cutter::update() {
    moveBy(m_velocity, 0);
}

void Cutter::draw(SDL_Surface* screen) {
    const ShotColour& colour = weaponFacts(Weapon::Cutter).colour;
    drawCentred(screen, "|", colour.r, colour.g, colour.b);
}

bool Cutter::damageSolid(Uint8** solid, Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox) {
    Uint16 row = 0;
    Uint16 col = 0;
    if (!scanRow(solid, dimH, dimW, hitbox, row, col)) {
        return false;
    }
    // The cut runs through the whole column, wherever in it the row lies.
    for (Uint16 r = 0; r < dimH; ++r) {
        // Empty cells are passed over and weak ones stop at 0: armour 200 drops to 72, armour 100
        // to 0.
        damageBloc(solid, dimH, dimW, r, col, cutterBam);
    }
    m_exist = false;
    return true;
}
