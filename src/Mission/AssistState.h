// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_MISSION_ASSISTSTATE_H
#define KORVATH_MISSION_ASSISTSTATE_H

// What the player's assists and continues keep through one mission: the
// slowed pace's pattern, the escapes already charged to the heart, the
// steering kept from the frames the simulation skipped, and the continues
// used.

#include "Mission/EscapeCost.h"
#include "Mission/GamePace.h"

struct AssistState {
    GamePace pace;
    EscapeCost escapes;
    // A skipped frame stopped the mission clock; the next frame starts it.
    bool clockStopped = false;
    // The ship's vertical motion asked for in skipped frames, played with
    // the next frame that plays: the ship answers the mouse at any pace.
    int heldMotion = 0;
    // C pressed after "GAME OVER": the current wave played again.
    int continues = 0;
    // A test flight's --invulnerable, beside the settings' assist.
    bool flightInvulnerable = false;
};

#endif
