// SPDX-License-Identifier: GPL-3.0-or-later
// The mix as the player hears it around a pause and in a storm of gunfire,
// rendered through the game's mixer a buffer at a time: a paused mission
// dips its music and silences its effects, a sting waits for the pause to
// end, the cues that tell the player how the mission goes are never cut by
// gunfire, and a shot reaches the output within a buffer of its frame.

#include "Events/GameEvent.h"
#include "Sound/EventCues.h"
#include "Sound/Limiter.h"
#include "Sound/Mixer.h"
#include "Sound/Sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kRate = 44100;
// A game frame at 60 frames a second, in samples.
constexpr std::size_t kGameFrame = kRate / 60;

std::vector<Sint16> steady(std::size_t frames, Sint16 value) {
    return std::vector<Sint16>(2 * frames, value);
}

std::vector<Sint16> tone(std::size_t frames, double amplitude) {
    std::vector<Sint16> samples(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // A whole number of periods, so that the loop has no seam.
        const double angle = 2.0 * 3.14159265358979 * 441.0 * static_cast<double>(i) / kRate;
        const auto value = static_cast<Sint16>(amplitude * std::sin(angle));
        samples[2 * i] = value;
        samples[2 * i + 1] = value;
    }
    return samples;
}

SampleView viewOf(const std::vector<Sint16>& samples) {
    return SampleView{samples.data(), samples.size() / 2};
}

// The device asks for the mix one buffer at a time, as Sound's would.
std::vector<Sint16> render(Mixer& mixer, std::size_t frames) {
    std::vector<Sint16> out(2 * frames);
    const auto buffer = static_cast<std::size_t>(Sound::kBufferFrames);
    for (std::size_t done = 0; done < frames; done += buffer) {
        mixer.mix(out.data() + 2 * done, std::min(buffer, frames - done));
    }
    return out;
}

// The loudness of the last `frames` frames of the left side.
double rmsOfTail(const std::vector<Sint16>& out, std::size_t frames) {
    double sum = 0.0;
    const std::size_t total = out.size() / 2;
    for (std::size_t i = total - frames; i < total; ++i) {
        sum += static_cast<double>(out[2 * i]) * out[2 * i];
    }
    return std::sqrt(sum / static_cast<double>(frames));
}

double decibels(double level, double reference) {
    return 20.0 * std::log10(level / reference);
}

int loudest(const std::vector<Sint16>& samples) {
    int peak = 0;
    for (Sint16 sample : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

GameEvent eventOf(GameEventKind kind, bool ally, int weapId = 0, Uint32 size = 0) {
    GameEvent event;
    event.kind = kind;
    event.ally = ally;
    event.weapId = weapId;
    event.size = size;
    event.x = 600;
    return event;
}

Cue cueOf(const GameEvent& event) {
    Cue cue;
    EXPECT_TRUE(cueFor(event, cue));
    return cue;
}

TEST(MixerPause, APausedMissionDipsItsMusicAndResumingBringsItBack) {
    const std::vector<Sint16> music = tone(kRate, 12000.0);
    Mixer mixer(kRate);
    mixer.music().play(1, viewOf(music), true, 0);
    const std::size_t half = kRate / 2;
    const std::size_t measured = kRate / 4;
    const double before = rmsOfTail(render(mixer, half), measured);
    mixer.setPaused(true);
    const double during = rmsOfTail(render(mixer, half), measured);
    mixer.setPaused(false);
    const double after = rmsOfTail(render(mixer, half), measured);
    ASSERT_GT(before, 1000.0);
    EXPECT_LE(decibels(during, before), -10.0);
    EXPECT_GT(during, 0.0) << "dipped, not stopped";
    EXPECT_NEAR(decibels(after, before), 0.0, 0.1);
}

TEST(MixerPause, TheDipComesAndGoesWithoutAJump) {
    const std::vector<Sint16> music = steady(kRate, 10000);
    Mixer mixer(kRate);
    mixer.music().play(1, viewOf(music), true, 0);
    render(mixer, kRate / 10);
    mixer.setPaused(true);
    std::vector<Sint16> out = render(mixer, kRate / 2);
    mixer.setPaused(false);
    const std::vector<Sint16> back = render(mixer, kRate / 2);
    out.insert(out.end(), back.begin(), back.end());
    for (std::size_t i = 2; i < out.size(); i += 2) {
        EXPECT_LE(std::abs(out[i] - out[i - 2]), 100) << "frame " << i / 2;
    }
}

TEST(MixerPause, APauseSilencesTheEffectsSounding) {
    const std::vector<Sint16> effect = steady(kRate, 10000);
    Mixer mixer(kRate);
    for (int sound = 0; sound < Mixer::kMaxVoices; ++sound) {
        mixer.play(sound, viewOf(effect), 0.1f, 1.0f, 0.5f);
    }
    ASSERT_GT(loudest(render(mixer, kRate / 100)), 1000);
    mixer.setPaused(true);
    const std::vector<Sint16> paused = render(mixer, kRate / 10);
    // Out within a few milliseconds, then silence.
    EXPECT_EQ(loudest(std::vector<Sint16>(paused.begin() + 2 * (kRate / 50), paused.end())), 0);
    EXPECT_EQ(mixer.voices(), 0);
    mixer.setPaused(false);
    EXPECT_EQ(loudest(render(mixer, kRate / 10)), 0) << "a stopped effect does not come back";
}

struct StingCase {
    const char* what;
    // Frames of the mission's music between asking for the sting and the
    // pause: 0 asks during the pause, more asks before and pauses in the fade.
    std::size_t askedBeforePause;
};

TEST(MixerPause, AStingDueDuringThePauseWaitsForItToEnd) {
    const std::vector<Sint16> mission = steady(kRate, 10000);
    const std::vector<Sint16> sting = steady(kRate / 2, -10000);
    const StingCase cases[] = {
        {"the sting asked for during the pause", 0},
        {"the pause in the fade into the sting", kRate / 20},
    };
    for (const StingCase& c : cases) {
        Mixer mixer(kRate);
        mixer.music().play(1, viewOf(mission), true, 0);
        render(mixer, kRate / 10);
        if (c.askedBeforePause > 0) {
            mixer.music().play(2, viewOf(sting), false, 100);
            render(mixer, c.askedBeforePause);
        }
        mixer.setPaused(true);
        if (c.askedBeforePause == 0) {
            mixer.music().play(2, viewOf(sting), false, 100);
        }
        const std::vector<Sint16> paused = render(mixer, 2 * kRate);
        EXPECT_GT(*std::min_element(paused.begin(), paused.end()), 0)
            << c.what << ": only the mission's music, dipped";
        EXPECT_EQ(mixer.music().track(), 2) << c.what;
        mixer.setPaused(false);
        const std::vector<Sint16> resumed = render(mixer, kRate / 4);
        EXPECT_LT(resumed.back(), -1000) << c.what << ": the sting once the pause is over";
    }
}

struct SurvivorCase {
    const char* what;
    GameEvent event;
    // The cue starts before the gunfire fills every voice, or after.
    bool first;
};

// A storm of volleys of every weapon of both sides, more sounds than there
// are voices, every frame; the gunfire is silent so that whatever the mix
// holds is the cue alone.
void fireStorm(Mixer& mixer, const std::vector<Sint16>& silent) {
    for (int shot = 0; shot < 4 * Mixer::kMaxVoices; ++shot) {
        const Cue gun = cueOf(eventOf(GameEventKind::Volley, shot % 2 == 0, 1 + shot % 8));
        mixer.play(100 + shot, viewOf(silent), gun.gain, gun.speed, gun.pan, gun.priority);
    }
}

TEST(MixerPriority, TheCuesThatMatterAreNeverCutByGunfire) {
    const std::vector<Sint16> cueSound = steady(kRate / 2, 4000);
    const std::vector<Sint16> silent = steady(kRate, 0);
    const SurvivorCase cases[] = {
        {"win", eventOf(GameEventKind::MissionComplete, false), true},
        {"loss", eventOf(GameEventKind::ShipDestroyed, true, 0, 40), true},
        {"escape", eventOf(GameEventKind::EnemyEscaped, false), true},
        {"wave", eventOf(GameEventKind::WaveStart, false), true},
        {"refusal", eventOf(GameEventKind::ShipRefused, false), true},
        {"an enemy's explosion", eventOf(GameEventKind::ShipDestroyed, false, 0, 40), true},
        {"win after the storm", eventOf(GameEventKind::MissionComplete, false), false},
        {"loss after the storm", eventOf(GameEventKind::ShipDestroyed, true, 0, 40), false},
        {"wave after the storm", eventOf(GameEventKind::WaveStart, false), false},
    };
    for (const SurvivorCase& c : cases) {
        const Cue cue = cueOf(c.event);
        // Alone, the cue is heard as it is in the storm: after the fade of the
        // voice it takes when it comes after the gunfire.
        Mixer alone(kRate);
        Mixer stormy(kRate);
        if (!c.first) {
            fireStorm(alone, silent);
            fireStorm(stormy, silent);
            ASSERT_EQ(stormy.voices(), Mixer::kMaxVoices) << c.what;
        }
        alone.play(1, viewOf(cueSound), cue.gain, cue.speed, cue.pan, cue.priority);
        stormy.play(1, viewOf(cueSound), cue.gain, cue.speed, cue.pan, cue.priority);
        std::vector<Sint16> heard;
        std::vector<Sint16> expected;
        for (std::size_t frame = 0; frame < kRate / 2 / kGameFrame; ++frame) {
            fireStorm(stormy, silent);
            EXPECT_EQ(stormy.voices(), Mixer::kMaxVoices) << c.what;
            const std::vector<Sint16> some = render(stormy, kGameFrame);
            const std::vector<Sint16> clean = render(alone, kGameFrame);
            heard.insert(heard.end(), some.begin(), some.end());
            expected.insert(expected.end(), clean.begin(), clean.end());
        }
        ASSERT_GT(loudest(expected), 1000) << c.what;
        EXPECT_EQ(heard, expected) << c.what << ": heard whole through the gunfire";
    }
}

TEST(MixerPriority, GunfireStillTakesTheVoicesOfOlderGunfire) {
    const std::vector<Sint16> first = steady(kRate, 3000);
    const std::vector<Sint16> quiet = steady(kRate, 0);
    Mixer mixer(kRate);
    const Cue gun = cueOf(eventOf(GameEventKind::Volley, true, 1));
    mixer.play(0, viewOf(first), 1.0f, 1.0f, 0.5f, gun.priority);
    for (int shot = 1; shot <= Mixer::kMaxVoices; ++shot) {
        mixer.play(shot, viewOf(quiet), 1.0f, 1.0f, 0.5f, gun.priority);
    }
    // The oldest shot made way for the newest.
    const std::vector<Sint16> out = render(mixer, kRate / 10);
    EXPECT_EQ(out.back(), 0);
    EXPECT_EQ(mixer.voices(), Mixer::kMaxVoices);
}

TEST(MixerPriority, WhenEveryVoicePlaysACueGunfireWaits) {
    const std::vector<Sint16> cueSound = steady(kRate, 1000);
    const std::vector<Sint16> gunSound = steady(kRate, 5000);
    const Cue wave = cueOf(eventOf(GameEventKind::WaveStart, false));
    const Cue gun = cueOf(eventOf(GameEventKind::Volley, true, 1));
    Mixer cues(kRate);
    Mixer cuesAndGun(kRate);
    for (int sound = 0; sound < Mixer::kMaxVoices; ++sound) {
        cues.play(sound, viewOf(cueSound), 0.1f, 1.0f, 0.5f, wave.priority);
        cuesAndGun.play(sound, viewOf(cueSound), 0.1f, 1.0f, 0.5f, wave.priority);
    }
    cuesAndGun.play(99, viewOf(gunSound), gun.gain, gun.speed, gun.pan, gun.priority);
    EXPECT_EQ(render(cuesAndGun, kRate / 10), render(cues, kRate / 10));
}

struct LatencyCase {
    const char* what;
    // Where in the device's stream the game frame firing the shot falls.
    std::size_t firedAt;
};

// The device asks for a buffer as the last one starts to play: by the time
// of a game frame, it holds the mix up to the end of the buffer asked for
// last. The shot is queued in the frame that fires it, and counted from that
// frame to its first sample in the output.
TEST(MixerLatency, AShotIsInTheOutputWithinABufferOfTheFrameThatFiresIt) {
    const std::vector<Sint16> shot = steady(kRate / 10, 8000);
    const auto buffer = static_cast<std::size_t>(Sound::kBufferFrames);
    const LatencyCase cases[] = {
        {"fired as a buffer is asked for", 10 * buffer},
        {"fired just after", 10 * buffer + 1},
        {"fired mid-buffer", 10 * buffer + buffer / 2},
        {"fired just before the next", 11 * buffer - 1},
        {"fired at the 30th game frame", 30 * kGameFrame},
        {"fired at the 31st game frame", 31 * kGameFrame},
    };
    for (const LatencyCase& c : cases) {
        Mixer mixer(kRate);
        std::vector<Sint16> out;
        while (out.size() / 2 <= c.firedAt) {
            const std::vector<Sint16> some = render(mixer, buffer);
            out.insert(out.end(), some.begin(), some.end());
        }
        mixer.play(1, viewOf(shot), 1.0f, 1.0f, 0.5f, VoicePriority::Gunfire);
        const std::vector<Sint16> rest = render(mixer, 4 * buffer);
        out.insert(out.end(), rest.begin(), rest.end());
        std::size_t first = 0;
        while (2 * first < out.size() && out[2 * first] == 0) {
            ++first;
        }
        ASSERT_LT(2 * first, out.size()) << c.what;
        ASSERT_GT(first, c.firedAt) << c.what;
        const std::size_t latency = first - c.firedAt;
        // A buffer, and the limiter's look-ahead.
        const std::size_t most = buffer + static_cast<std::size_t>(Limiter::kLookAhead);
        EXPECT_LE(latency, most) << c.what << ": " << latency << " samples";
        // At most 576 frames: under 13.1 ms at 44.1 kHz.
        EXPECT_LE(1000.0 * static_cast<double>(latency) / kRate, 13.1) << c.what;
    }
}

} // namespace
