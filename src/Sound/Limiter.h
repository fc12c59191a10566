// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SOUND_LIMITER_H
#define KORVATH_SOUND_LIMITER_H

// The last step of the mix: however many sounds pile up, the output stays
// under full scale, also between its samples, where a converter's smoothing
// would put a peak over. It looks a little ahead: the level ramps down over
// the look-ahead before a loud burst, never in one step (a step is itself a
// click and a peak between samples), and comes back smoothly once quieter.

#include "Sound/Loudness.h"

#include <SDL.h>

#include <cstddef>
#include <vector>

class Limiter {
public:
    // The loudest sample it ever writes, and the loudest point it lets be
    // between samples: 1.2 dB under full scale, so that the peaks between
    // samples stay under -1 dB.
    static constexpr float kCeiling = 28500.0f;
    // How far it looks ahead, in frames: the delay it adds to the output.
    static constexpr int kLookAhead = 64;

    explicit Limiter(int rate = 44100);
    // Turns `frames` stereo frames of the mix (in sample units) into output,
    // kLookAhead frames later.
    void process(const float* mix, Sint16* out, std::size_t frames);
    float gain() const { return m_gain; }

private:
    // The loudest the frames entered lately make the output, the points
    // between them read as the loudness meter reads them.
    float peakAround(std::size_t at) const;
    float holdGain(float wanted);

    float m_gain = 1.0f;
    float m_held = 1.0f;
    float m_recovery;
    // The last frames of the mix, and the gain each asked for, as rings.
    std::vector<float> m_delay;
    float m_taps[Loudness::kOversampling][2 * Loudness::kTapsEachSide] = {};
    std::vector<float> m_wanted;
    std::vector<float> m_ramp;
    double m_rampSum = 0.0;
    std::size_t m_at = 0;
    std::size_t m_rampAt = 0;
};

#endif
