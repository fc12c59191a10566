// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SHOT_BREXIT_H
#define KORVATH_SHOT_BREXIT_H

// Weapon 6: one shot of a diagonal pair (one upward, one downward); it strikes
// the first armour of its diagonal as seen from where the diagonal enters.

#include "Shot.h"

class Brexit : public Shot {
public:
    Brexit(Sint16 x, Sint16 y, bool up, bool ally);
    ~Brexit() override;

    void update() override;
    void draw(SDL_Surface* screen) override;
    bool damageSolid(Uint8** solid, Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox) override;
    int getVx() const { return m_vx; }
    int getVy() const { return m_vy; }

protected:
    int m_vx;
    int m_vy;
};

#endif
