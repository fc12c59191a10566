// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shot/Missile.h"

#include "Rules/WeaponTable.h"

#include <SDL_gfxPrimitives.h>

#include <cstdlib>

namespace {

// Flies a missile in two legs, with m_dir as the state: 0 while it cruises sideways, then 1 (down)
// or -1 (up) once turn() has run. update() calls turn() when the missile reaches its target
// column, and from then on moves it only vertically. draw() and damageSolid() read the same m_dir
// to choose the look and the edge from which armour is sought.
constexpr Sint32 missileDegat = 3055;
constexpr int cruiseSpeed = 28;
constexpr int diveSpeed = 22;

// How a missile looks on each leg: one or two pieces, each a text and its
// top-left corner relative to the missile's centre.
struct Piece {
    const char* text;
    int dx;
    int dy;
};
struct Look {
    Piece pieces[2];
    int count;
};
// Offsets fit the 8-pixel characters of SDL_gfx's default font: two side by side start 8 left of
// centre, a single one 4.
constexpr Look towardLeft = {{{"<-", -8, -4}, {"", 0, 0}}, 1};
constexpr Look towardRight = {{{"->", -8, -4}, {"", 0, 0}}, 1};
constexpr Look goingDown = {{{"|", -4, -8}, {"v", -4, 0}}, 2};
constexpr Look goingUp = {{{"^", -4, -8}, {"|", -4, 0}}, 2};

} // namespace

Missile::Missile(Sint16 xMe, Sint16 yMe, Sint16 xHim, Sint16 yHim, bool ally)
    : Shot(missileDegat, xMe, yMe, ally), m_xHim(xHim), m_yHim(yHim), m_hasTgt(true), m_decay(0),
      m_dir(0) {
    // A player's missile aims ahead of an enemy that keeps moving right for
    // the frames of the vertical leg.
    if (ally) {
        // A height difference of 220 at 22 pixels a frame gives a lead of 10.
        m_decay = static_cast<Sint16>(std::abs(static_cast<int>(yHim) - yMe) / diveSpeed);
    }
}

Missile::Missile(Sint16 xMe, Sint16 yMe, bool ally)
    : Shot(missileDegat, xMe, yMe, ally), m_xHim(0), m_yHim(0), m_hasTgt(false), m_decay(0),
      m_dir(0) {}

Missile::~Missile() = default;

void Missile::update() {
    if (m_dir != 0) {
        moveBy(0, diveSpeed * m_dir);
        return;
    }
    if (m_ally) {
        moveBy(-cruiseSpeed, 0);
        // The aim point drifts one pixel right a frame during the cruise, matching the lead in
        // m_decay.
        m_xHim = static_cast<Sint16>(m_xHim + 1);
        if (m_hasTgt && m_xHim >= m_x) {
            turn();
        }
    } else {
        moveBy(cruiseSpeed, 0);
        if (m_hasTgt && m_xHim <= m_x) {
            turn();
        }
    }
}

void Missile::turn() {
    // Snaps to the aimed column, since a step of 28 can overshoot it: at x 388 with m_xHim 404 and
    // m_decay 10, the missile moves to 414. An aim point on the missile's own row sends it up.
    moveTo(static_cast<Sint16>(m_xHim + m_decay), m_y);
    m_dir = (m_yHim > m_y) ? 1 : -1;
}

void Missile::draw(SDL_Surface* screen) {
    if (!m_exist) {
        return;
    }
    const Look* look = &goingUp;
    if (m_dir == 0) {
        look = m_ally ? &towardLeft : &towardRight;
    } else if (m_dir > 0) {
        look = &goingDown;
    }
    const ShotColour& colour = weaponFacts(Weapon::Missile).colour;
    for (int i = 0; i < look->count; ++i) {
        const Piece& piece = look->pieces[i];
        stringRGBA(screen, static_cast<Sint16>(m_x + piece.dx), static_cast<Sint16>(m_y + piece.dy),
                   piece.text, colour.r, colour.g, colour.b, 255);
    }
}

bool Missile::damageSolid(Uint8** solid, Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox) {
    Uint16 row = 0;
    Uint16 col = 0;
    // On the vertical leg the column is fixed and the row is searched, from the top when diving.
    const bool found = (m_dir == 0) ? scanRow(solid, dimH, dimW, hitbox, row, col)
                                    : scanColumn(solid, dimH, dimW, hitbox, m_dir != -1, row, col);
    if (!found) {
        return false;
    }
    constexpr Blast warhead = {255, 250, 250, 200};
    blast(solid, dimH, dimW, row, col, warhead);
    m_exist = false;
    return true;
}
