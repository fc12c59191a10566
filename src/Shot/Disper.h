// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SHOT_DISPER_H
#define KORVATH_SHOT_DISPER_H

// Weapon 3: one of a fan of nine short-lived sparks; its outer blast damage
// follows its age (8-bit, so it climbs and falls back as the spark ages).

#include "Shot.h"

class Disper : public Shot {
public:
    Disper(Sint16 x, Sint16 y, Sint16 vy, bool ally);
    ~Disper() override;

    void update() override;
    void draw(SDL_Surface* screen) override;
    bool damageSolid(Uint8** solid, Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox) override;
    Sint16 getVx() const { return m_vx; }
    Sint16 getVy() const { return m_vy; }
    Uint8 getLife() const { return m_life; }

protected:
    Sint16 m_vx;
    Sint16 m_vy;
    Uint8 m_life;
};

#endif
