// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SHOT_CUTTER_H
#define KORVATH_SHOT_CUTTER_H

// Weapon 2: a yellow bar flying straight along its row at 16 pixels a frame;
// one hit cuts 128 points from every cell of the column it strikes.

#include "Shot.h"

class Cutter : public Shot {
public:
    Cutter(Sint16 x, Sint16 y, bool ally);
    ~Cutter() override;

    void update() override;
    void draw(SDL_Surface* screen) override;
    bool damageSolid(Uint8** solid, Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox) override;

protected:
    int m_velocity;
};

#endif
