// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SYNTH_OSCILLATOR_H
#define KORVATH_SYNTH_OSCILLATOR_H

// One running wave of the synthesizer: a sample at a time at the pitch asked
// for, so that a tone can glide and wobble. The square and the saw are
// smoothed at their jumps so that high notes do not alias into hiss; noise is
// white noise through a low-pass filter set by the pitch.

#include "Recipe.h"

#include <cstdint>

class Oscillator {
public:
    // The same wave and seed always give the same samples.
    Oscillator(Wave wave, int rate, std::uint32_t seed);
    // The next sample, from -1 to 1, at `pitch` hertz.
    double next(double pitch);

private:
    double periodic(double step) const;
    double noise(double pitch);

    Wave m_wave;
    double m_rate;
    double m_phase = 0.0;
    std::uint32_t m_seed;
    double m_filtered = 0.0;
};

#endif
