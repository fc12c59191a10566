// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sound/Limiter.h"

#include <algorithm>
#include <cmath>

namespace {

// How long the level takes to come back after a loud burst: long enough not
// to pump with every shot.
constexpr float kRecoverySeconds = 0.15f;

} // namespace

Limiter::Limiter(int rate)
    : m_recovery(1.0f - std::exp(-1.0f / (kRecoverySeconds * static_cast<float>(rate)))) {}

void Limiter::process(const float* mix, Sint16* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        const float left = mix[2 * i];
        const float right = mix[2 * i + 1];
        const float peak = std::max(std::fabs(left), std::fabs(right));
        m_gain += (1.0f - m_gain) * m_recovery;
        if (peak * m_gain > kCeiling) {
            m_gain = kCeiling / peak;
        }
        out[2 * i] =
            static_cast<Sint16>(std::lround(std::clamp(left * m_gain, -kCeiling, kCeiling)));
        out[2 * i + 1] =
            static_cast<Sint16>(std::lround(std::clamp(right * m_gain, -kCeiling, kCeiling)));
    }
}
