// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SOUND_EVENTCUES_H
#define KORVATH_SOUND_EVENTCUES_H

// Which sound each game event makes, how loud, at what speed and where
// across the screen: the one table of what the player hears.

#include "Events/GameEvent.h"
#include "Rules/SoundNames.h"
#include "Sound/VoicePriority.h"

struct Cue {
    SoundId sound = SoundId::Gun;
    float gain = 1.0f;
    // 1 at the sound's own pitch.
    float speed = 1.0f;
    // 0 at the left edge of the window, 1 at the right.
    float pan = 0.5f;
    // Whose voice it may take when the mixer has none free.
    VoicePriority priority = VoicePriority::Effect;
};

// The cue of an event; false for an event that makes no sound (a weapon
// identifier out of range).
bool cueFor(const GameEvent& event, Cue& cue);

// The pan of a point `x` pixels from the left of the window: never fully to
// one side, so that a sound at the edge still reaches both ears.
float panAt(int x);

// The explosion of an enemy ship of `cells` cells.
SoundId explosionFor(Uint32 cells);

#endif
