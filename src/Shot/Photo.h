// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SHOT_PHOTO_H
#define KORVATH_SHOT_PHOTO_H

// Weapon 4 ("ProtoSeeker"): a light shot aimed at creation at a target point,
// with a lead for the target's motion; it strikes one cell.

#include "Shot.h"

class Photo : public Shot {
public:
    Photo(Sint16 xMe, Sint16 yMe, Sint16 xHim, Sint16 yHim, bool ally);
    Photo(Sint16 xMe, Sint16 yMe, bool ally);
    ~Photo() override;

    void update() override;
    void draw(SDL_Surface* screen) override;
    bool damageSolid(Uint8** solid, Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox) override;
    Sint16 getVx() const { return m_vx; }
    Sint16 getVy() const { return m_vy; }

protected:
    Sint16 m_vx;
    Sint16 m_vy;
};

#endif
