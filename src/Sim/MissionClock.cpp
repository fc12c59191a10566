// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sim/MissionClock.h"

Uint32 MissionClock::s_pausedTotal = 0;
Uint32 MissionClock::s_pausedAt = 0;
bool MissionClock::s_paused = false;
bool MissionClock::s_following = false;
Uint32 MissionClock::s_followed = 0;
bool MissionClock::s_held = false;
Uint32 MissionClock::s_heldAt = 0;

// Unsigned differences keep the readings right across the tick counter's wrap.
Uint32 MissionClock::now() {
    if (s_following) {
        return s_followed;
    }
    if (s_held) {
        return s_heldAt;
    }
    if (s_paused) {
        return s_pausedAt - s_pausedTotal;
    }
    return SDL_GetTicks() - s_pausedTotal;
}

void MissionClock::pause() {
    if (!s_paused) {
        s_pausedAt = SDL_GetTicks();
        s_paused = true;
    }
}

void MissionClock::resume() {
    if (s_paused) {
        s_pausedTotal += SDL_GetTicks() - s_pausedAt;
        s_paused = false;
    }
}

bool MissionClock::isPaused() {
    return s_paused;
}

void MissionClock::reset() {
    s_pausedTotal = 0;
    s_pausedAt = 0;
    s_paused = false;
    s_following = false;
    s_followed = 0;
    s_held = false;
    s_heldAt = 0;
}

void MissionClock::follow(Uint32 start) {
    s_following = true;
    s_followed = start;
}

void MissionClock::step(Uint32 ms) {
    s_followed += ms;
}

bool MissionClock::isFollowing() {
    return s_following;
}

void MissionClock::hold() {
    s_heldAt = now();
    s_held = true;
}

void MissionClock::release() {
    s_held = false;
}
