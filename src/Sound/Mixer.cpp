// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sound/Mixer.h"

#include <algorithm>
#include <cmath>

namespace {

// Milliseconds over which a replaced voice fades out, and over which muting
// turns everything down or up.
constexpr int kStealMs = 3;
constexpr int kMuteMs = 10;
// Milliseconds over which a pause dips the music, and over which it comes back.
constexpr int kDipMs = 150;
// What the effects and the music each bring to the sum at full volume,
// leaving room for a few sounds at once before the limiter has work to do.
constexpr float kEffectsHeadroom = 0.42f;
constexpr float kMusicHeadroom = 1.0f;
constexpr float kHalfPi = 1.5707963f;
constexpr float kFullScale = 32768.0f;
// The effects' level (mean power, in dB of full scale) at which the music
// starts to duck, and at which it is ducked all of kDuckDb; how fast the
// follower of that level rises and falls, in milliseconds.
constexpr float kDuckFromDb = -34.0f;
constexpr float kDuckFullDb = -22.0f;
constexpr float kDuckAttackMs = 30.0f;
constexpr float kDuckReleaseMs = 250.0f;

float followerStep(float ms, int rate) {
    return 1.0f - std::exp(-1000.0f / (ms * static_cast<float>(rate)));
}

} // namespace

Mixer::Mixer(int rate)
    : m_stealFrames(std::max(1, kStealMs * rate / 1000)),
      m_masterStep(1000.0f / (static_cast<float>(kMuteMs) * rate)),
      m_dipStep(1000.0f / (static_cast<float>(kDipMs) * rate)),
      m_duckAttack(followerStep(kDuckAttackMs, rate)),
      m_duckRelease(followerStep(kDuckReleaseMs, rate)), m_music(rate), m_limiter(rate) {}

void Mixer::play(int sound, SampleView samples, float gain, float speed, float pan,
                 VoicePriority priority) {
    if (samples.empty() || sound < 0 || speed <= 0.0f) {
        return;
    }
    Voice voice;
    voice.sound = sound;
    voice.samples = samples;
    voice.speed = speed;
    // Equal loudness across the screen: the two sides share the power.
    const float angle = std::clamp(pan, 0.0f, 1.0f) * kHalfPi;
    voice.left = gain * std::cos(angle);
    voice.right = gain * std::sin(angle);
    voice.serial = ++m_serial;
    voice.priority = priority;
    Slot* slot = slotFor(sound, priority);
    if (slot == nullptr) {
        return;
    }
    if (slot->now.sound < 0) {
        slot->now = voice;
        slot->hasNext = false;
        return;
    }
    slot->next = voice;
    if (!slot->hasNext) {
        slot->fadeLeft = m_stealFrames;
    }
    slot->hasNext = true;
}

// The oldest of this sound when it plays too many times already, else a free
// slot, else the oldest of `priority` or below; none when every voice plays
// something that matters more.
Mixer::Slot* Mixer::slotFor(int sound, VoicePriority priority) {
    Slot* oldestSame = nullptr;
    Slot* oldest = nullptr;
    Slot* free = nullptr;
    int same = 0;
    for (Slot& slot : m_slots) {
        if (!slot.busy()) {
            free = free != nullptr ? free : &slot;
            continue;
        }
        const Voice& voice = slot.latest();
        if (voice.sound == sound) {
            ++same;
            if (oldestSame == nullptr || voice.serial < oldestSame->latest().serial) {
                oldestSame = &slot;
            }
        }
        const bool mayTake = voice.priority <= priority;
        if (mayTake && (oldest == nullptr || voice.serial < oldest->latest().serial)) {
            oldest = &slot;
        }
    }
    if (same >= kMaxSameSound) {
        return oldestSame;
    }
    return free != nullptr ? free : oldest;
}

void Mixer::setPaused(bool paused) {
    m_dipTarget = paused ? std::pow(10.0f, kPauseDipDb / 20.0f) : 1.0f;
    m_music.hold(paused);
    if (paused) {
        fadeOutVoices();
    }
}

// Each voice sounding fades out as if replaced by silence.
void Mixer::fadeOutVoices() {
    for (Slot& slot : m_slots) {
        if (slot.now.sound < 0) {
            slot.hasNext = false;
            continue;
        }
        // Silence, which any new sound may take at once.
        slot.next = Voice();
        slot.next.priority = VoicePriority::Gunfire;
        if (!slot.hasNext) {
            slot.fadeLeft = m_stealFrames;
        }
        slot.hasNext = true;
    }
}

void Mixer::setVolumes(float effects, float music) {
    m_effects = std::clamp(effects, 0.0f, 1.0f);
    m_musicVolume = std::clamp(music, 0.0f, 1.0f);
}

void Mixer::setMuted(bool muted, bool atOnce) {
    m_masterTarget = muted ? 0.0f : 1.0f;
    if (atOnce) {
        m_master = m_masterTarget;
    }
}

int Mixer::voices() const {
    return static_cast<int>(std::count_if(std::begin(m_slots), std::end(m_slots),
                                          [](const Slot& s) { return s.busy(); }));
}

void Mixer::mix(Sint16* out, std::size_t frames) {
    m_mix.assign(2 * frames, 0.0f);
    addVoices(frames);
    addMusic(frames);
    applyMaster(frames);
    m_limiter.process(m_mix.data(), out, frames);
}

// The music under the effects already in the mix: dipped by a pause, and
// ducked while the effects are loud.
void Mixer::addMusic(std::size_t frames) {
    m_musicMix.assign(2 * frames, 0.0f);
    m_music.addTo(m_musicMix.data(), frames, m_musicVolume * kMusicHeadroom);
    for (std::size_t i = 0; i < frames; ++i) {
        if (m_dip < m_dipTarget) {
            m_dip = std::min(m_dipTarget, m_dip + m_dipStep);
        } else if (m_dip > m_dipTarget) {
            m_dip = std::max(m_dipTarget, m_dip - m_dipStep);
        }
        const float gain = m_dip * duckFor(m_mix[2 * i], m_mix[2 * i + 1]);
        m_mix[2 * i] += gain * m_musicMix[2 * i];
        m_mix[2 * i + 1] += gain * m_musicMix[2 * i + 1];
    }
}

// The effects' power, followed quickly up and slowly down, as the music's
// gain: full under quiet effects, kDuckDb under loud ones, in between on a
// line of decibels.
float Mixer::duckFor(float left, float right) {
    const float power = 0.5f * (left * left + right * right);
    m_effectsPower +=
        (power - m_effectsPower) * (power > m_effectsPower ? m_duckAttack : m_duckRelease);
    const float levelDb =
        10.0f * std::log10(std::max(m_effectsPower, 1e-3f) / (kFullScale * kFullScale));
    const float share =
        std::clamp((levelDb - kDuckFromDb) / (kDuckFullDb - kDuckFromDb), 0.0f, 1.0f);
    m_duckDb = share * kDuckDb;
    return std::pow(10.0f, m_duckDb / 20.0f);
}

void Mixer::addVoices(std::size_t frames) {
    for (Slot& slot : m_slots) {
        if (slot.busy()) {
            addVoice(slot, frames);
        }
    }
}

void Mixer::addVoice(Slot& slot, std::size_t frames) {
    const float volume = m_effects * kEffectsHeadroom;
    for (std::size_t i = 0; i < frames; ++i) {
        if (slot.hasNext && (slot.now.sound < 0 || slot.fadeLeft <= 0)) {
            slot.now = slot.next;
            slot.hasNext = false;
        }
        Voice& voice = slot.now;
        if (voice.sound < 0) {
            return;
        }
        const auto at = static_cast<std::size_t>(voice.position);
        if (at + 1 >= voice.samples.count) {
            voice.sound = -1;
            continue;
        }
        // Between two recorded frames, a straight line: enough for the
        // lowered pitch of the enemies' weapons.
        const auto share = static_cast<float>(voice.position - static_cast<double>(at));
        const Sint16* frame = voice.samples.frames + 2 * at;
        float gain = volume;
        if (slot.hasNext) {
            gain *= static_cast<float>(slot.fadeLeft--) / static_cast<float>(m_stealFrames);
        }
        const float left = frame[0] + share * static_cast<float>(frame[2] - frame[0]);
        const float right = frame[1] + share * static_cast<float>(frame[3] - frame[1]);
        m_mix[2 * i] += gain * voice.left * left;
        m_mix[2 * i + 1] += gain * voice.right * right;
        voice.position += voice.speed;
    }
}

void Mixer::applyMaster(std::size_t frames) {
    if (m_master == m_masterTarget && m_master == 1.0f) {
        return;
    }
    for (std::size_t i = 0; i < frames; ++i) {
        if (m_master < m_masterTarget) {
            m_master = std::min(m_masterTarget, m_master + m_masterStep);
        } else if (m_master > m_masterTarget) {
            m_master = std::max(m_masterTarget, m_master - m_masterStep);
        }
        m_mix[2 * i] *= m_master;
        m_mix[2 * i + 1] *= m_master;
    }
}
