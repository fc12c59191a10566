// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_ALLY_H
#define KORVATH_ALLY_H

// The player's ship: a mirrored ship of the player's side near the right edge
// of the window that glides in when a mission starts, moves up and down under
// the player's control and flies off to the left once the mission is won.

#include "SpaceShip.h"

class Ally : public SpaceShip {
public:
    Ally();
    ~Ally() override;

    // The base load, then the entry position and the start beyond the right edge.
    void loadShape(std::string path) override;
    // Moves the ship vertically by rel pixels, kept inside the window.
    void scroll(int rel);
    // Hits and shields, then the glide to the entry position and the thruster.
    void update() override;
    void enableThruster(bool state);
    // For a test flight: the ship takes no hits at all, shots of the other
    // side passing through it, while it moves and fires as ever.
    void setInvulnerable(bool invulnerable) { m_invulnerable = invulnerable; }

    Sint16 getXFront() const { return m_xFront; }
    bool getThruster() const { return m_thruster; }

protected:
    Sint16 m_xFront;
    bool m_thruster;
    bool m_invulnerable = false;
};

#endif
