// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SOUND_LOUDNESS_H
#define KORVATH_SOUND_LOUDNESS_H

// How loud a sound is to the ear, as broadcasters and games measure it: the
// samples weighted by the ear's curve (a high shelf and a low cut), their
// power over blocks of 400 ms, the near-silent blocks left out, in LUFS; the
// loudest three seconds; and the true peak, read between the samples by
// looking at the signal four times as finely. Samples are floats, full scale
// at 1; the synthesizer levels every sound by it and the tests measure the
// mix with it.

#include <cstddef>
#include <vector>

// One second-order section of a filter, as its five coefficients (a0 is 1).
struct Biquad {
    double b0 = 1.0;
    double b1 = 0.0;
    double b2 = 0.0;
    double a1 = 0.0;
    double a2 = 0.0;
};

class Loudness {
public:
    // What a sound measures below every figure: silence.
    static constexpr double kSilence = -200.0;

    // The two sections of the ear's weighting at `rate` samples a second.
    static Biquad earShelf(int rate);
    static Biquad earLowCut(int rate);

    // `samples` holds `channels` interleaved channels. A sound shorter than
    // one block is measured as that block, the rest of it silent: a shot
    // heard alone is as loud as its energy in the ear's 400 ms.
    static double integrated(const std::vector<float>& samples, int channels, int rate);
    // The loudest 3 s (short-term loudness, stepped every 100 ms).
    static double loudestShortTerm(const std::vector<float>& samples, int channels, int rate);
    // The loudest point of the signal between its samples, in dB of full scale.
    static double truePeak(const std::vector<float>& samples, int channels);

    // The points between samples are read four times as finely, each from
    // kTapsEachSide samples either side by a tapered sinc: the weight of the
    // sample `t` samples away (t from -kTapsEachSide to kTapsEachSide).
    static constexpr int kOversampling = 4;
    static constexpr int kTapsEachSide = 12;
    static double betweenTap(double t);

private:
    // The weighted power of each 100 ms step, summed over the channels.
    static std::vector<double> stepPowers(const std::vector<float>& samples, int channels,
                                          int rate);
};

#endif
