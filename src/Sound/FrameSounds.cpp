// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sound/FrameSounds.h"

#include "Sound/EventCues.h"

#include <algorithm>
#include <cmath>

namespace {

// The events of one frame that make the same sound play it once, a little
// louder for each repeat up to this much.
constexpr float kRepeatBoost = 0.1f;
constexpr float kMostBoost = 1.5f;

// A cue of one frame, with how many events asked for it.
struct Gathered {
    Cue cue;
    int count = 0;
};

// A volley of the enemies and one of the player with the same sound are
// two plays (placed apart): the key tells them apart.
std::size_t keyOf(const Cue& cue, bool ally) {
    return 2 * static_cast<std::size_t>(cue.sound) + (ally ? 1 : 0);
}

} // namespace

float FrameSounds::nextSpread() {
    // xorshift32: small, fast and the same everywhere.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return static_cast<float>(m_state % 20001U) / 10000.0f - 1.0f;
}

void FrameSounds::play(const std::vector<GameEvent>& events, Mixer& mixer,
                       const SampleView (&samples)[kSoundCount]) {
    Gathered gathered[2 * kSoundCount];
    for (const GameEvent& event : events) {
        Cue cue;
        if (!cueFor(event, cue)) {
            continue;
        }
        Gathered& same = gathered[keyOf(cue, event.ally)];
        if (same.count == 0) {
            same.cue = cue;
        }
        same.cue.gain = std::max(same.cue.gain, cue.gain);
        ++same.count;
    }
    for (const Gathered& one : gathered) {
        if (one.count == 0) {
            continue;
        }
        Cue cue = one.cue;
        cue.gain *= std::min(kMostBoost, 1.0f + kRepeatBoost * static_cast<float>(one.count - 1));
        // The cues the player must hear play as they were made.
        if (cue.priority != VoicePriority::Cue) {
            cue.speed *= 1.0f + kPitchSpread * nextSpread();
            cue.gain *= std::pow(10.0f, kGainSpreadDb * nextSpread() / 20.0f);
        }
        const auto index = static_cast<std::size_t>(cue.sound);
        mixer.play(static_cast<int>(cue.sound), samples[index], cue.gain, cue.speed, cue.pan,
                   cue.priority);
    }
}
