// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SOUND_LIMITER_H
#define KORVATH_SOUND_LIMITER_H

// The last step of the mix: however many sounds pile up, the output stays
// below full scale. A sum that would go over turns the whole mix down at
// once, and the level comes back smoothly when it is quieter again, so a
// burst of shots is loud but never clips into noise.

#include <SDL.h>

#include <cstddef>

class Limiter {
public:
    // The loudest sample it ever writes, a little under full scale.
    static constexpr float kCeiling = 29000.0f;

    explicit Limiter(int rate = 44100);
    // Turns `frames` stereo frames of the mix (in sample units) into output.
    void process(const float* mix, Sint16* out, std::size_t frames);
    float gain() const { return m_gain; }

private:
    float m_gain = 1.0f;
    float m_recovery;
};

#endif
