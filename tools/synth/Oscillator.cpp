// SPDX-License-Identifier: GPL-3.0-or-later
#include "Oscillator.h"

#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586;

// The correction that rounds off a jump of a wave at phase 0, `step` being
// the phase advance of one sample.
double polyBlep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

} // namespace

Oscillator::Oscillator(Wave wave, int rate, std::uint32_t seed)
    : m_wave(wave), m_rate(rate), m_seed(seed == 0 ? 1u : seed) {}

double Oscillator::next(double pitch) {
    if (m_wave == Wave::Noise) {
        return noise(pitch);
    }
    const double step = std::fmin(pitch / m_rate, 0.5);
    const double sample = periodic(step);
    m_phase += step;
    if (m_phase >= 1.0) {
        m_phase -= 1.0;
    }
    return sample;
}

double Oscillator::periodic(double step) const {
    switch (m_wave) {
    case Wave::Sine:
        return std::sin(kTwoPi * m_phase);
    case Wave::Square: {
        double second = m_phase + 0.5;
        if (second >= 1.0) {
            second -= 1.0;
        }
        const double naive = m_phase < 0.5 ? 1.0 : -1.0;
        return naive + polyBlep(m_phase, step) - polyBlep(second, step);
    }
    case Wave::Saw:
        return 2.0 * m_phase - 1.0 - polyBlep(m_phase, step);
    case Wave::Triangle:
        return 1.0 - 4.0 * std::fabs(m_phase - 0.5);
    case Wave::Noise:
        break;
    }
    return 0.0;
}

double Oscillator::noise(double pitch) {
    // A small linear congruential generator: the same recipe renders the
    // same bytes on every machine, which std::rand does not promise.
    m_seed = m_seed * 1664525u + 1013904223u;
    const double white = static_cast<double>(m_seed >> 8) / 8388608.0 - 1.0;
    const double share = 1.0 - std::exp(-kTwoPi * std::fmin(pitch, m_rate / 2.0) / m_rate);
    m_filtered += share * (white - m_filtered);
    return m_filtered;
}
