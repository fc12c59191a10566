// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sound/Limiter.h"

#include <algorithm>
#include <cmath>

namespace {

// How long the level takes to come back after a loud burst: long enough not
// to pump with every shot.
constexpr float kRecoverySeconds = 0.15f;
// The ring holds the look-ahead and the frames around the one read.
constexpr std::size_t kRing = 2 * Limiter::kLookAhead;
constexpr std::size_t kTaps = 2 * Loudness::kTapsEachSide;
// The ramp down is shorter than the delay: the peaks after a frame are read
// once the frames their curve needs have entered.
constexpr std::size_t kRamp = Limiter::kLookAhead - Loudness::kTapsEachSide - 2;

} // namespace

Limiter::Limiter(int rate)
    : m_recovery(1.0f - std::exp(-1.0f / (kRecoverySeconds * static_cast<float>(rate)))),
      m_delay(2 * kRing, 0.0f), m_wanted(kRing, 1.0f), m_ramp(kRamp, 1.0f), m_rampSum(kRamp) {
    // The point `phase` quarters after the frame read, from the kTaps
    // frames around it, oldest first.
    for (int phase = 1; phase < Loudness::kOversampling; ++phase) {
        for (std::size_t k = 0; k < kTaps; ++k) {
            const double offset = static_cast<double>(k) - (Loudness::kTapsEachSide - 1);
            m_taps[static_cast<std::size_t>(phase)][k] = static_cast<float>(Loudness::betweenTap(
                static_cast<double>(phase) / Loudness::kOversampling - offset));
        }
    }
}

// The loudest of the frame kTapsEachSide before the newest, and of the
// points between it and the next, read as the loudness meter reads them.
float Limiter::peakAround(std::size_t at) const {
    float peak = 0.0f;
    for (std::size_t side = 0; side < 2; ++side) {
        auto sample = [&](std::size_t back) {
            return m_delay[2 * ((at + kRing - back) % kRing) + side];
        };
        peak = std::max(peak, std::fabs(sample(Loudness::kTapsEachSide)));
        for (int phase = 1; phase < Loudness::kOversampling; ++phase) {
            float value = 0.0f;
            for (std::size_t k = 0; k < kTaps; ++k) {
                value += m_taps[static_cast<std::size_t>(phase)][k] * sample(kTaps - 1 - k);
            }
            peak = std::max(peak, std::fabs(value));
        }
    }
    return peak;
}

// The gain held low for the whole look-ahead after a frame that asked for
// it, coming back up slowly after.
float Limiter::holdGain(float wanted) {
    m_wanted[m_at] = wanted;
    float lowest = 1.0f;
    for (float w : m_wanted) {
        lowest = std::min(lowest, w);
    }
    m_held = std::min(lowest, m_held + (1.0f - m_held) * m_recovery);
    return m_held;
}

void Limiter::process(const float* mix, Sint16* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        m_delay[2 * m_at] = mix[2 * i];
        m_delay[2 * m_at + 1] = mix[2 * i + 1];
        const float peak = peakAround(m_at);
        const float held = holdGain(peak > kCeiling ? kCeiling / peak : 1.0f);
        // The mean of the held gain over the look-ahead: a ramp that reaches
        // the lowest by the time the loud frame comes out.
        m_rampSum += held - m_ramp[m_rampAt];
        m_ramp[m_rampAt] = held;
        m_rampAt = (m_rampAt + 1) % kRamp;
        m_gain = std::min(1.0f, static_cast<float>(m_rampSum / kRamp));
        // The frame that entered kLookAhead frames ago.
        const std::size_t leaving = (m_at + kRing - kLookAhead) % kRing;
        for (std::size_t side = 0; side < 2; ++side) {
            const float value =
                std::clamp(m_delay[2 * leaving + side] * m_gain, -kCeiling, kCeiling);
            out[2 * i + side] = static_cast<Sint16>(std::lround(value));
        }
        m_at = (m_at + 1) % kRing;
    }
}
