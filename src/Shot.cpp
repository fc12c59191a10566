// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shot.h"

#include <SDL_gfxPrimitives.h>

namespace {

// Index of the 8-pixel cell holding a pixel, counted from the grid's origin
// (truncated toward zero); false when it falls outside the dim cells.
bool cellIndex(Sint16 pos, Sint16 origin, Uint16 dim, Uint16& index) {
    const int cell = (static_cast<int>(pos) - origin) / 8;
    if (cell < 0 || cell >= dim) {
        return false;
    }
    index = static_cast<Uint16>(cell);
    return true;
}

} // namespace

Uint32 Shot::s_movesMade = 0;

Shot::Shot(Sint32 degat, Sint16 x, Sint16 y, bool ally)
    : m_x(x), m_y(y), m_degat(degat), m_ally(ally), m_exist(true) {}

Shot::~Shot() = default;

Sint32 Shot::takeDegat() {
    if (!m_exist) {
        return 0;
    }
    m_exist = false;
    return m_degat;
}

bool Shot::isIn(const SDL_Rect& hitbox) {
    const int left = hitbox.x;
    const int top = hitbox.y;
    const int right = left + static_cast<int>(hitbox.w);
    const int bottom = top + static_cast<int>(hitbox.h);
    return m_exist && left < m_x && m_x < right && top < m_y && m_y < bottom;
}

bool Shot::getIsAlly() {
    return m_ally;
}

bool Shot::getExist() {
    return m_exist;
}

void Shot::setExist(bool exist) {
    // A shot brought back to life may stand where no hit manager looks for it.
    if (exist && !m_exist) {
        ++s_movesMade;
    }
    m_exist = exist;
}

Uint32 Shot::movesMade() {
    return s_movesMade;
}

void Shot::moveBy(int dx, int dy) {
    moveTo(static_cast<Sint16>(m_x + dx), static_cast<Sint16>(m_y + dy));
}

void Shot::moveTo(Sint16 x, Sint16 y) {
    m_x = x;
    m_y = y;
    ++s_movesMade;
}

bool Shot::damageBloc(Uint8** solid, Uint16 dimH, Uint16 dimW, Uint16 y, Uint16 x, Uint8 bam) {
    if (solid == nullptr || x >= dimW || y >= dimH) {
        return false;
    }
    Uint8& cell = solid[y][x];
    if (cell == 0) {
        return false;
    }
    cell = (cell < bam) ? 0 : static_cast<Uint8>(cell - bam);
    return true;
}

bool Shot::impactCell(Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox, Uint16& row,
                      Uint16& col) const {
    // A hit box that does not match the grid must never lead outside it.
    return cellIndex(m_y, hitbox.y, dimH, row) && cellIndex(m_x, hitbox.x, dimW, col);
}

bool Shot::scanRow(Uint8** solid, Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox, Uint16& row,
                   Uint16& col) const {
    // Only the row counts: the shot strikes the first armour seen from its
    // approach edge, however far into the box its last step carried it.
    if (solid == nullptr || !cellIndex(m_y, hitbox.y, dimH, row)) {
        return false;
    }
    const int step = flightDirection();
    for (int c = (step < 0) ? dimW - 1 : 0; c >= 0 && c < dimW; c += step) {
        if (solid[row][c] != 0) {
            col = static_cast<Uint16>(c);
            return true;
        }
    }
    return false;
}

bool Shot::scanColumn(Uint8** solid, Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox,
                      bool movingDown, Uint16& row, Uint16& col) const {
    if (solid == nullptr || !cellIndex(m_x, hitbox.x, dimW, col)) {
        return false;
    }
    const int step = movingDown ? 1 : -1;
    for (int r = movingDown ? 0 : dimH - 1; r >= 0 && r < dimH; r += step) {
        if (solid[r][col] != 0) {
            row = static_cast<Uint16>(r);
            return true;
        }
    }
    return false;
}

void Shot::blast(Uint8** solid, Uint16 dimH, Uint16 dimW, Uint16 y, Uint16 x, const Blast& bam) {
    struct Offset {
        int dy;
        int dx;
        Uint8 Blast::*damage;
    };
    static constexpr Offset pattern[13] = {
        {0, 0, &Blast::impact},  {-1, 0, &Blast::side},   {1, 0, &Blast::side},
        {0, -1, &Blast::side},   {0, 1, &Blast::side},    {-1, -1, &Blast::corner},
        {1, -1, &Blast::corner}, {-1, 1, &Blast::corner}, {1, 1, &Blast::corner},
        {-2, 0, &Blast::far},    {2, 0, &Blast::far},     {0, -2, &Blast::far},
        {0, 2, &Blast::far},
    };
    for (const Offset& o : pattern) {
        // Neighbours above or left of the grid wrap to large values and are
        // skipped by damageBloc's bounds test.
        damageBloc(solid, dimH, dimW, static_cast<Uint16>(y + o.dy), static_cast<Uint16>(x + o.dx),
                   bam.*(o.damage));
    }
}

void Shot::drawCentred(SDL_Surface* screen, const char* text, Uint8 r, Uint8 g, Uint8 b) const {
    if (m_exist) {
        stringRGBA(screen, static_cast<Sint16>(m_x - 4), static_cast<Sint16>(m_y - 4), text, r, g,
                   b, 255);
    }
}
