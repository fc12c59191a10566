// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SHOT_SNIPER_H
#define KORVATH_SHOT_SNIPER_H

// Weapon 8: a "=" that accelerates by 1 pixel a frame up to 40; its power
// grows with its speed and it pierces along its row, losing power per cell.

#include "Shot.h"

class Sniper : public Shot {
public:
    Sniper(Sint16 x, Sint16 y, bool ally);
    ~Sniper() override;

    void update() override;
    void draw(SDL_Surface* screen) override;
    bool damageSolid(Uint8** solid, Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox) override;
    int getVelocity() const { return m_velocity; }

protected:
    int m_velocity;
};

#endif
