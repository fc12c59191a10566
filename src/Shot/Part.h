// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SHOT_PART_H
#define KORVATH_SHOT_PART_H

// A piece of debris broken off a ship: the cell's own character, flying away
// from the heart, fading at random, striking only the cell under it.

#include "Shot.h"

class Part : public Shot {
public:
    Part(Sint16 x, Sint16 y, Sint16 speedX, Sint16 speedY, Uint8 lvl, char part, bool ally);
    ~Part() override;

    void update() override;
    void draw(SDL_Surface* screen) override;
    bool damageSolid(Uint8** solid, Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox) override;
    Uint8 getLvl() const { return m_lvl; }
    const char* getText() const { return m_part; }

protected:
    Sint16 m_speedX;
    Sint16 m_speedY;
    Uint8 m_lvl;
    char m_part[2];
};

#endif
