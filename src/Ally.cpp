// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ally.h"

#include "Sim/Saturate.h"

namespace {

// The ship's right edge comes to rest at this x after its glide in.
constexpr int frontEdge = 1200;
// Where a freshly loaded ship waits: beyond the right edge of the window.
constexpr Sint16 startX = 1280;
constexpr Sint16 startY = 300;
constexpr int windowHeight = 720;
constexpr int glideStep = 2;
constexpr int thrusterStep = 3;

} // namespace

Ally::Ally() : SpaceShip(true), m_xFront(0), m_thruster(false) {}

Ally::~Ally() = default;

void Ally::loadShape(std::string path) {
    SpaceShip::loadShape(path);
    m_xFront = static_cast<Sint16>(frontEdge - m_pos.w);
    m_pos.x = startX;
    m_pos.y = startY;
    m_thruster = false;
}

void Ally::scroll(int rel) {
    m_pos.y = static_cast<Sint16>(m_pos.y + rel);
    if (m_pos.y < 0) {
        m_pos.y = 0;
    } else if (m_pos.y > windowHeight - m_pos.h) {
        m_pos.y = static_cast<Sint16>(windowHeight - m_pos.h);
    }
}

// A ship flying off for good stops at the end of the 16-bit coordinate
// rather than wrapping round and coming back from the other side. An
// invulnerable ship skips the hits, and with them the shield's regeneration,
// which no hit ever starts.
void Ally::update() {
    if (!m_invulnerable) {
        SpaceShip::update();
    }
    if (m_pos.x > m_xFront) {
        m_pos.x = moveSaturated(m_pos.x, -glideStep);
    }
    if (m_thruster) {
        m_pos.x = moveSaturated(m_pos.x, -thrusterStep);
    }
}

void Ally::enableThruster(bool state) {
    m_thruster = state;
}
