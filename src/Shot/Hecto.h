// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SHOT_HECTO_H
#define KORVATH_SHOT_HECTO_H

// Weapon 7: a slow burning charge that is not spent by a hit: it burns the
// cell under it, and around it, up to six times as it crosses a ship.

#include "Shot.h"

class Hecto : public Shot {
public:
    Hecto(Sint16 x, Sint16 y, bool ally);
    ~Hecto() override;

    void update() override;
    void draw(SDL_Surface* screen) override;
    bool damageSolid(Uint8** solid, Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox) override;
    Uint16 getLife() const { return m_life; }

protected:
    int m_velocity;
    Uint16 m_life;
};

#endif
