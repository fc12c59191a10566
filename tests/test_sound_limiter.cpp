// SPDX-License-Identifier: GPL-3.0-or-later
// The last steps of the mix: the limiter that looks ahead and reads the
// peaks between samples, and the music ducked under loud effects.

#include "Sound/Limiter.h"
#include "Sound/Loudness.h"
#include "Sound/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

std::vector<Sint16> limit(const std::vector<float>& mix) {
    Limiter limiter(kRate);
    std::vector<Sint16> out(mix.size());
    // In the device's buffers of 512 frames, and the look-ahead's tail after.
    std::vector<float> padded = mix;
    padded.resize(mix.size() + 2 * Limiter::kLookAhead, 0.0f);
    out.resize(padded.size());
    for (std::size_t done = 0; done < padded.size() / 2; done += 512) {
        const std::size_t frames = std::min<std::size_t>(512, padded.size() / 2 - done);
        limiter.process(padded.data() + 2 * done, out.data() + 2 * done, frames);
    }
    return out;
}

std::vector<float> asFloats(const std::vector<Sint16>& out) {
    std::vector<float> f(out.size());
    std::transform(out.begin(), out.end(), f.begin(),
                   [](Sint16 v) { return static_cast<float>(v) / 32768.0f; });
    return f;
}

TEST(Limiter, AQuietMixComesOutAsItWentInALookAheadLater) {
    std::vector<float> mix(2 * 1000, 0.0f);
    mix[2 * 100] = 12000.0f;
    mix[2 * 100 + 1] = -5000.0f;
    const std::vector<Sint16> out = limit(mix);
    const std::size_t at = 100 + Limiter::kLookAhead;
    EXPECT_EQ(out[2 * at], 12000);
    EXPECT_EQ(out[2 * at + 1], -5000);
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i != 2 * at && i != 2 * at + 1) {
            EXPECT_EQ(out[i], 0) << i;
        }
    }
}

// A quarter of the rate half a step out of phase: every sample 3 dB under
// the crest between them. The samples alone fit under the ceiling; the
// crests between them would not.
TEST(Limiter, ThePeaksBetweenSamplesStayUnderOneDecibelBelowFullScale) {
    std::vector<float> mix;
    for (int i = 0; i < kRate / 2; ++i) {
        const auto v = static_cast<float>(
            27000.0 * std::sqrt(2.0) * std::sin(2.0 * kPi * i / 4.0 + kPi / 4.0) * (i > kRate / 4));
        mix.push_back(v);
        mix.push_back(v);
    }
    const double in = Loudness::truePeak(std::vector<float>(mix.begin(), mix.end()), 2) -
                      20.0 * std::log10(32768.0);
    ASSERT_GT(in, 0.0) << "over full scale between the samples";
    EXPECT_LE(Loudness::truePeak(asFloats(limit(mix)), 2), -1.0);
}

// A burst far over full scale out of a quiet tone: the level ramps down over
// the look-ahead before it, in small steps, never one jump.
TEST(Limiter, ALoudBurstIsMetByARampNotAStep) {
    std::vector<float> mix;
    const int burst = 3000;
    for (int i = 0; i < 6000; ++i) {
        const float v = i < burst ? 8000.0f : 90000.0f;
        mix.push_back(v);
        mix.push_back(v);
    }
    const std::vector<Sint16> out = limit(mix);
    int mostStep = 0;
    for (std::size_t i = 2 * (Limiter::kLookAhead + 10);
         i + 2 < out.size() - 4 * Limiter::kLookAhead; i += 2) {
        EXPECT_LE(out[i], static_cast<int>(Limiter::kCeiling));
        mostStep = std::max(mostStep, std::abs(out[i + 2] - out[i]));
    }
    // The burst itself is a jump of the input, from 8000 to 90000 scaled down
    // to the ceiling: what the limiter adds is no step larger than a ramp's.
    const int burstStep =
        static_cast<int>(Limiter::kCeiling) - static_cast<int>(8000 * Limiter::kCeiling / 90000);
    EXPECT_LE(mostStep, burstStep + 2);
    // Just before the burst comes out, the tone is already turned down.
    const std::size_t before = burst + Limiter::kLookAhead - 1;
    EXPECT_LT(out[2 * before], 8000 * Limiter::kCeiling / 90000 + 300);
    EXPECT_GT(out[2 * (burst - 20)], 7900) << "not before the look-ahead";
}

// Music on the left only, an effect fully right: the left side is the music
// alone, ducked while the effect is loud and back once it has stopped.
TEST(MixerDuck, LoudEffectsDuckTheMusicAndQuietOnesDoNot) {
    std::vector<Sint16> music(2 * kRate * 2, 0);
    for (std::size_t i = 0; i < music.size(); i += 2) {
        music[i] = 6000;
    }
    const std::vector<Sint16> loud(2 * kRate / 2, 20000);
    const std::vector<Sint16> quiet(2 * kRate / 2, 200);
    auto leftAfter = [&](const std::vector<Sint16>* effect, std::size_t frames) {
        Mixer mixer(kRate);
        mixer.music().play(1, SampleView{music.data(), music.size() / 2}, true, 0);
        if (effect != nullptr) {
            mixer.play(2, SampleView{effect->data(), effect->size() / 2}, 1.0f, 1.0f, 1.0f);
        }
        std::vector<Sint16> out(2 * frames);
        mixer.mix(out.data(), frames);
        return std::make_pair(static_cast<double>(out[2 * (frames - 1)]), mixer.duckDb());
    };
    const double alone = leftAfter(nullptr, kRate / 4).first;
    const auto [underLoud, duck] = leftAfter(&loud, kRate / 4);
    const double underQuiet = leftAfter(&quiet, kRate / 4).first;
    ASSERT_GT(alone, 1000.0);
    EXPECT_NEAR(20.0 * std::log10(underLoud / alone), Mixer::kDuckDb, 0.3);
    EXPECT_NEAR(duck, Mixer::kDuckDb, 0.01);
    EXPECT_NEAR(underQuiet, alone, 1.0);
    // Half a second of the loud effect, then a second and a half of music:
    // it has come back.
    EXPECT_NEAR(leftAfter(&loud, 2 * kRate - 10).first, alone, alone * 0.02);
}

} // namespace
