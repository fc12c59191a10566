// SPDX-License-Identifier: GPL-3.0-or-later
// The loudness meter against signals whose figures are known: the ear's
// weighting at 48 kHz as broadcasters publish it, sines in one and two
// channels, the gate that leaves silence out, the loudest three seconds, and
// a true peak that lies between the samples.

#include "Sound/Loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// `seconds` of a sine of `hz` at `dbfs` in each of `channels` channels
// (only the first when `firstOnly`), starting at `phase`.
std::vector<float> sine(double hz, double dbfs, double seconds, int rate, int channels,
                        bool firstOnly = false, double phase = 0.0) {
    const auto frames = static_cast<std::size_t>(seconds * rate);
    const double amplitude = std::pow(10.0, dbfs / 20.0);
    std::vector<float> samples(frames * static_cast<std::size_t>(channels), 0.0f);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto value = static_cast<float>(
            amplitude * std::sin(2.0 * kPi * hz * static_cast<double>(i) / rate + phase));
        for (int c = 0; c < (firstOnly ? 1 : channels); ++c) {
            samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = value;
        }
    }
    return samples;
}

std::vector<float> joined(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Loudness, TheEarsWeightingAt48kHzIsThePublishedOne) {
    const Biquad shelf = Loudness::earShelf(48000);
    EXPECT_NEAR(shelf.b0, 1.53512485958697, 1e-9);
    EXPECT_NEAR(shelf.b1, -2.69169618940638, 1e-9);
    EXPECT_NEAR(shelf.b2, 1.19839281085285, 1e-9);
    EXPECT_NEAR(shelf.a1, -1.69065929318241, 1e-9);
    EXPECT_NEAR(shelf.a2, 0.73248077421585, 1e-9);
    const Biquad cut = Loudness::earLowCut(48000);
    EXPECT_NEAR(cut.a1, -1.99004745483398, 1e-9);
    EXPECT_NEAR(cut.a2, 0.99007225036621, 1e-9);
}

struct SineCase {
    const char* what;
    double hz;
    double dbfs;
    int channels;
    bool firstOnly;
    int rate;
    double lufs;
};

TEST(Loudness, SinesReadTheirKnownLoudness) {
    const SineCase cases[] = {
        {"full scale in one channel", 997.0, 0.0, 1, false, 48000, -3.01},
        {"1 kHz at -20 dBFS, one channel", 1000.0, -20.0, 1, false, 44100, -23.0},
        {"1 kHz at -23 dBFS, both channels", 1000.0, -23.0, 2, false, 48000, -23.0},
        {"1 kHz at -23 dBFS, both, at 44.1 kHz", 1000.0, -23.0, 2, false, 44100, -23.0},
        {"left only of a stereo pair", 1000.0, -20.0, 2, true, 44100, -23.0},
        // The weighting reads 1 kHz 0.69 dB up (the offset takes it back);
        // the shelf lifts 10 kHz by its full 4 dB, and the cut, two poles
        // at 38 Hz, leaves (f/fc)^2 / (1 + (f/fc)^2) of 25 Hz: -10.4 dB.
        {"10 kHz, lifted", 10000.0, -20.0, 1, false, 44100, -23.01 - 0.69 + 4.0},
        {"25 Hz, cut", 25.0, -20.0, 1, false, 44100, -23.01 - 0.69 - 10.4},
    };
    for (const SineCase& c : cases) {
        const std::vector<float> s = sine(c.hz, c.dbfs, 5.0, c.rate, c.channels, c.firstOnly);
        EXPECT_NEAR(Loudness::integrated(s, c.channels, c.rate), c.lufs, 0.3) << c.what;
    }
}

TEST(Loudness, TheGateLeavesSilenceAndQuietPassagesOut) {
    const int rate = 44100;
    const std::vector<float> tone = sine(1000.0, -20.0, 4.0, rate, 1);
    const std::vector<float> silence(static_cast<std::size_t>(20 * rate), 0.0f);
    // The blocks that straddle the end of the tone count, a little quieter:
    // without the gate the silence would take 7 LU off.
    EXPECT_NEAR(Loudness::integrated(joined(tone, silence), 1, rate), -23.0, 0.25)
        << "silence is below the absolute gate";
    // A passage 30 dB under the rest is under the relative gate.
    const std::vector<float> quiet = sine(1000.0, -50.0, 8.0, rate, 1);
    EXPECT_NEAR(Loudness::integrated(joined(tone, quiet), 1, rate), -23.0, 0.25);
    // One 6 dB under is heard and lowers the whole.
    const std::vector<float> softer = sine(1000.0, -26.0, 4.0, rate, 1);
    const double both = Loudness::integrated(joined(tone, softer), 1, rate);
    EXPECT_LT(both, -24.0);
    EXPECT_GT(both, -27.0);
    EXPECT_EQ(Loudness::integrated(silence, 1, rate), Loudness::kSilence);
}

TEST(Loudness, AShortSoundIsMeasuredOverOneBlock) {
    const int rate = 44100;
    // 100 ms of tone is a quarter of the block: 6 dB under the held tone.
    EXPECT_NEAR(Loudness::integrated(sine(1000.0, -20.0, 0.1, rate, 1), 1, rate), -29.0, 0.2);
}

TEST(Loudness, TheLoudestThreeSecondsStandOutOfAQuieterWhole) {
    const int rate = 44100;
    const std::vector<float> s =
        joined(joined(sine(1000.0, -30.0, 10.0, rate, 2), sine(1000.0, -15.0, 3.0, rate, 2)),
               sine(1000.0, -30.0, 10.0, rate, 2));
    EXPECT_NEAR(Loudness::loudestShortTerm(s, 2, rate), -15.0, 0.2);
    EXPECT_LT(Loudness::integrated(s, 2, rate), -18.0);
}

TEST(Loudness, TheTruePeakIsReadBetweenTheSamples) {
    const int rate = 44100;
    // A quarter of the rate, a half step out of phase: every sample at 0.707
    // of the crest, which falls between them.
    const std::vector<float> between = sine(rate / 4.0, -1.0, 1.0, rate, 1, false, kPi / 4.0);
    double samplePeak = 0.0;
    for (float v : between) {
        samplePeak = std::max(samplePeak, static_cast<double>(std::fabs(v)));
    }
    EXPECT_NEAR(20.0 * std::log10(samplePeak), -4.0, 0.1);
    EXPECT_NEAR(Loudness::truePeak(between, 1), -1.0, 0.3);
    // A slow sine's crest is on a sample, or nearly.
    EXPECT_NEAR(Loudness::truePeak(sine(997.0, -6.0, 1.0, rate, 2), 2), -6.0, 0.05);
    EXPECT_EQ(Loudness::truePeak(std::vector<float>(100, 0.0f), 1), Loudness::kSilence);
}

} // namespace
