// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SHOT_GUN_H
#define KORVATH_SHOT_GUN_H

// Weapon 1: a white "+" flying straight along its row at 18 pixels a frame;
// it bursts in the thirteen-cell blast on the first armour of its row.

#include "Shot.h"

class Gun : public Shot {
public:
    Gun(Sint16 x, Sint16 y, bool ally);
    ~Gun() override;

    void update() override;
    void draw(SDL_Surface* screen) override;
    bool damageSolid(Uint8** solid, Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox) override;

protected:
    int m_velocity;
};

#endif
