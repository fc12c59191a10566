// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SOUND_FRAMESOUNDS_H
#define KORVATH_SOUND_FRAMESOUNDS_H

// Turns one frame's game events into what the mixer plays: one sound for
// each kind of sound they make, however many times it happened, a little
// louder for each repeat; each shot, hit and explosion a touch higher or
// lower and louder or softer than the last, so that many shots of one kind
// blend into a steady sound instead of one sample repeated. The variation is
// drawn from a fixed seed: the same frames always sound the same.

#include "Events/GameEvent.h"
#include "Rules/SoundNames.h"
#include "Sound/Mixer.h"
#include "Sound/SampleView.h"

#include <vector>

class FrameSounds {
public:
    // How far a repeated sound strays from its own pitch (a share of it) and
    // its own level (in decibels), either way.
    static constexpr float kPitchSpread = 0.04f;
    static constexpr float kGainSpreadDb = 1.5f;

    explicit FrameSounds(unsigned seed = 1) : m_state(seed == 0 ? 1 : seed) {}

    // Plays the events of one frame on `mixer`, each sound's frames taken
    // from `samples` (indexed by SoundId).
    void play(const std::vector<GameEvent>& events, Mixer& mixer,
              const SampleView (&samples)[kSoundCount]);

private:
    // A number from -1 to 1.
    float nextSpread();

    unsigned m_state;
};

#endif
