// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SHOT_MISSILE_H
#define KORVATH_SHOT_MISSILE_H

// Weapon 5: flies along its row to the column of its aim point, turns a right
// angle there and flies up or down toward the aim point's row.

#include "Shot.h"

class Missile : public Shot {
public:
    Missile(Sint16 xMe, Sint16 yMe, Sint16 xHim, Sint16 yHim, bool ally);
    Missile(Sint16 xMe, Sint16 yMe, bool ally);
    ~Missile() override;

    void update() override;
    void draw(SDL_Surface* screen) override;
    bool damageSolid(Uint8** solid, Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox) override;
    // Starts the vertical leg.
    void turn();
    Sint8 getDir() const { return m_dir; }
    Sint16 getXHim() const { return m_xHim; }
    Sint16 getDecay() const { return m_decay; }

protected:
    Sint16 m_xHim;
    Sint16 m_yHim;
    bool m_hasTgt;
    Sint16 m_decay;
    Sint8 m_dir;
};

#endif
