// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shot/Photo.h"

#include "Rules/WeaponTable.h"

#include <cmath>

namespace {

constexpr Sint32 photoDegat = 42;
constexpr int photoSpeed = 22;
constexpr Uint8 photoBam = 123;

// Length of a 16-bit offset, truncated. The squares are summed wide enough
// that even two offsets of -32768 cannot overflow.
int normeOf(Sint16 vx, Sint16 vy) {
    const long long square = static_cast<long long>(vx) * vx + static_cast<long long>(vy) * vy;
    return static_cast<int>(std::sqrt(static_cast<double>(square)));
}

struct Speed {
    Sint16 vx;
    Sint16 vy;
};

// About 22 pixels a frame toward the aim point, led one pixel toward larger x
// for each frame the flight takes, in 16-bit steps throughout.
Speed aimedSpeed(Sint16 xMe, Sint16 yMe, Sint16 xHim, Sint16 yHim, bool ally) {
    Speed speed{static_cast<Sint16>(xHim - xMe), static_cast<Sint16>(yHim - yMe)};
    const Sint16 xLed = static_cast<Sint16>(xHim + normeOf(speed.vx, speed.vy) / photoSpeed);
    speed.vx = static_cast<Sint16>(xLed - xMe);
    const int norme = normeOf(speed.vx, speed.vy);
    if (norme == 0) {
        // Aimed at its own position: no direction, so it flies straight.
        return Speed{static_cast<Sint16>(ally ? -photoSpeed : photoSpeed), 0};
    }
    return Speed{static_cast<Sint16>(speed.vx * photoSpeed / norme),
                 static_cast<Sint16>(speed.vy * photoSpeed / norme)};
}

} // namespace

Photo::Photo(Sint16 xMe, Sint16 yMe, Sint16 xHim, Sint16 yHim, bool ally)
    : Shot(photoDegat, xMe, yMe, ally), m_vx(0), m_vy(0) {
    const Speed speed = aimedSpeed(xMe, yMe, xHim, yHim, ally);
    m_vx = speed.vx;
    m_vy = speed.vy;
}

Photo::Photo(Sint16 xMe, Sint16 yMe, bool ally)
    : Shot(photoDegat, xMe, yMe, ally), m_vx(static_cast<Sint16>(ally ? -photoSpeed : photoSpeed)),
      m_vy(0) {}

Photo::~Photo() = default;

void Photo::update() {
    moveBy(m_vx, m_vy);
}

void Photo::draw(SDL_Surface* screen) {
    const ShotColour& colour = weaponFacts(Weapon::ProtoSeeker).colour;
    drawCentred(screen, "o", colour.r, colour.g, colour.b);
}

bool Photo::damageSolid(Uint8** solid, Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox) {
    Uint16 row = 0;
    Uint16 col = 0;
    // Any vertical speed, however small, makes it enter by the top or bottom.
    const bool found = (m_vy == 0) ? scanRow(solid, dimH, dimW, hitbox, row, col)
                                   : scanColumn(solid, dimH, dimW, hitbox, m_vy > 0, row, col);
    if (!found) {
        return false;
    }
    damageBloc(solid, dimH, dimW, row, col, photoBam);
    m_exist = false;
    return true;
}
