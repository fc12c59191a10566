// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sound/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Weighted energy is gathered by stepPowers, one sum of squares for each 100 ms step, and both
// loudness figures are built from overlapping runs of those steps. integrated averages four-step
// blocks through two gates, while loudestShortTerm keeps the loudest thirty-step window. truePeak
// takes another path: it skips the ear filters and interpolates the raw samples with weights from
// betweenTap. No state is kept between calls, so they can come in any order.
constexpr double kPi = 3.14159265358979323846;

// The ear's weighting as its analogue sections: a shelf of about +4 dB above
// 1.7 kHz (the head), and a cut below 38 Hz; the digital sections at any rate
// come from them by the bilinear transform.
constexpr double kShelfHz = 1681.974450955533;
constexpr double kShelfGainDb = 3.999843853973347;
constexpr double kShelfQ = 0.7071752369554196;
constexpr double kLowCutHz = 38.13547087602444;
constexpr double kLowCutQ = 0.5003270373238773;

// Loudness of a mean square power: 0 dB of power is -0.691 LUFS, so that a
// full-scale 997 Hz sine in one channel reads -3.01.
constexpr double kOffset = -0.691;
constexpr double kAbsoluteGate = -70.0;
// Relative to the mean of the blocks that passed the first gate: a mean of -20 LUFS puts the
// second gate at -30.
constexpr double kRelativeGate = -10.0;
// A block is four steps of 100 ms; the short-term window thirty.
constexpr int kStepsPerSecond = 10;
constexpr std::size_t kBlockSteps = 4;
constexpr std::size_t kShortTermSteps = 30;

// Samples of a step: a whole number, so that the steps tile the sound.
std::size_t stepLengthOf(int rate) {
    // The division drops any remainder: 44100 gives 4410, 11025 gives 1102. The rate must be at
    // least 10, as stepPowers divides by the result.
    return static_cast<std::size_t>(rate / kStepsPerSecond);
}

double loudnessOf(double power) {
    return power > 0.0 ? kOffset + 10.0 * std::log10(power) : Loudness::kSilence;
}

// Holds the last two inputs and outputs, so one object serves one channel, fed in sample order.
class Section {
public:
    explicit Section(const Biquad& c) : m_c(c) {}
    double next(double x) {
        const double y = m_c.b0 * x + m_c.b1 * m_x1 + m_c.b2 * m_x2 - m_c.a1 * m_y1 - m_c.a2 * m_y2;
        // The older value moves first, or it would be overwritten before it is saved.
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    Biquad m_c;
    double m_x1 = 0.0;
    double m_x2 = 0.0;
    double m_y1 = 0.0;
    double m_y2 = 0.0;
};

// The mean power of `count` steps from `first`, the steps past the end silent.
double meanPower(const std::vector<double>& steps, std::size_t first, std::size_t count,
                 double stepLength) {
    double sum = 0.0;
    for (std::size_t i = first; i < first + count && i < steps.size(); ++i) {
        sum += steps[i];
    }
    // Dividing by the full count is what makes missing steps silent: one step present out of four
    // reads about 6 dB lower.
    return sum / (static_cast<double>(count) * stepLength);
}

} // namespace

Biquad Loudness::earShelf(int rate) {
    // The tangent makes up for the bilinear transform's bending of frequencies, so the corner
    // stays in place at any rate.
    const double k = std::tan(kPi * kShelfHz / rate);
    const double vh = std::pow(10.0, kShelfGainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / kShelfQ + k * k;
    Biquad c;
    // At 0 Hz the b and a sums are equal, so lows pass unchanged; at half the rate the gain is vh,
    // about 1.585.
    c.b0 = (vh + vb * k / kShelfQ + k * k) / a0;
    c.b1 = 2.0 * (k * k - vh) / a0;
    c.b2 = (vh - vb * k / kShelfQ + k * k) / a0;
    c.a1 = 2.0 * (k * k - 1.0) / a0;
    c.a2 = (1.0 - k / kShelfQ + k * k) / a0;
    return c;
}

Biquad Loudness::earLowCut(int rate) {
    const double k = std::tan(kPi * kLowCutHz / rate);
    const double a0 = 1.0 + k / kLowCutQ + k * k;
    Biquad c;
    // These three sum to zero, so a constant offset in the samples adds nothing once the filter
    // settles.
    c.b0 = 1.0;
    c.b1 = -2.0;
    c.b2 = 1.0;
    c.a1 = 2.0 * (k * k - 1.0) / a0;
    c.a2 = (1.0 - k / kLowCutQ + k * k) / a0;
    return c;
}

std::vector<double> Loudness::stepPowers(const std::vector<float>& samples, int channels,
                                         int rate) {
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    const std::size_t stepLength = stepLengthOf(rate);
    // Rounded up to give a partial last step its own entry: 10000 frames at 44100 make 3 steps.
    std::vector<double> steps((frames + stepLength - 1) / stepLength, 0.0);
    for (int channel = 0; channel < channels; ++channel) {
        // Fresh filters for each channel, or the end of one would ring into the start of the next.
        Section shelf(earShelf(rate));
        Section lowCut(earLowCut(rate));
        for (std::size_t i = 0; i < frames; ++i) {
            const double y = lowCut.next(shelf.next(samples[i * channels + channel]));
            // A sum, not yet a mean: meanPower divides by the length later.
            steps[i / stepLength] += y * y;
        }
    }
    return steps;
}

double Loudness::integrated(const std::vector<float>& samples, int channels, int rate) {
    const std::vector<double> steps = stepPowers(samples, channels, rate);
    const auto stepLength = static_cast<double>(stepLengthOf(rate));
    // Blocks start one step apart and overlap: 7 steps make 4 blocks, and 4 or fewer make one.
    const std::size_t blocks = steps.size() > kBlockSteps ? steps.size() - kBlockSteps + 1 : 1;
    std::vector<double> powers;
    for (std::size_t b = 0; b < blocks; ++b) {
        const double power = meanPower(steps, b, kBlockSteps, stepLength);
        if (loudnessOf(power) > kAbsoluteGate) {
            powers.push_back(power);
        }
    }
    if (powers.empty()) {
        return kSilence;
    }
    const double sum = std::accumulate(powers.begin(), powers.end(), 0.0);
    // Powers are averaged, not decibels. Powers 1 and 0.001 average about -3.7 LUFS, so the gate
    // is -13.7 and the second block, at -30.7, drops out.
    const double gate = loudnessOf(sum / static_cast<double>(powers.size())) + kRelativeGate;
    double kept = 0.0;
    std::size_t count = 0;
    for (double power : powers) {
        if (loudnessOf(power) > gate) {
            kept += power;
            ++count;
        }
    }
    // The count is at least 1, since the loudest block is never below the mean and so clears the
    // gate.
    return loudnessOf(kept / static_cast<double>(count));
}

double Loudness::loudestShortTerm(const std::vector<float>& samples, int channels, int rate) {
    const std::vector<double> steps = stepPowers(samples, channels, rate);
    const auto stepLength = static_cast<double>(stepLengthOf(rate));
    const std::size_t windows =
        steps.size() > kShortTermSteps ? steps.size() - kShortTermSteps + 1 : 1;
    double loudest = kSilence;
    for (std::size_t w = 0; w < windows; ++w) {
        // No gate here, and short sounds are still spread over 3 s: 300 ms of steady sound reads
        // 10 dB lower.
        loudest = std::max(loudest, loudnessOf(meanPower(steps, w, kShortTermSteps, stepLength)));
    }
    return loudest;
}

double Loudness::truePeak(const std::vector<float>& samples, int channels) {
    double taps[kOversampling][2 * kTapsEachSide];
    // Phase 0 is the sample itself, read directly below, so its row stays unfilled and must not be
    // used.
    for (int phase = 1; phase < kOversampling; ++phase) {
        for (int k = 0; k < 2 * kTapsEachSide; ++k) {
            // The point `phase` quarters after sample n, from samples n-11 .. n+12.
            const int offset = k - kTapsEachSide + 1;
            taps[phase][k] =
                Loudness::betweenTap(static_cast<double>(phase) / kOversampling - offset);
        }
    }
    // Signed, because the reach before the first sample gives negative indices, which `at` reads
    // as silence.
    const auto frames = static_cast<long>(samples.size() / static_cast<std::size_t>(channels));
    double peak = 0.0;
    for (int channel = 0; channel < channels; ++channel) {
        auto at = [&](long i) {
            return i < 0 || i >= frames ? 0.0
                                        : static_cast<double>(samples[i * channels + channel]);
        };
        for (long n = 0; n < frames; ++n) {
            peak = std::max(peak, std::fabs(at(n)));
            for (int phase = 1; phase < kOversampling; ++phase) {
                double value = 0.0;
                for (int k = 0; k < 2 * kTapsEachSide; ++k) {
                    value += taps[phase][k] * at(n + k - kTapsEachSide + 1);
                }
                peak = std::max(peak, std::fabs(value));
            }
        }
    }
    return peak > 0.0 ? 20.0 * std::log10(peak) : kSilence;
}

// A sinc tapered by a Hann window.
double Loudness::betweenTap(double t) {
    // The formula below would be 0/0 here; its limit is 1.
    if (t == 0.0) {
        return 1.0;
    }
    // The taper reaches zero at 13, one past the reach, so the outermost samples still carry
    // weight.
    const double window = 0.5 + 0.5 * std::cos(kPi * t / (kTapsEachSide + 1));
    return window * std::sin(kPi * t) / (kPi * t);
}
