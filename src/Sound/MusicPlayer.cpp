// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sound/MusicPlayer.h"

#include <algorithm>

namespace {

// A track starts from silence over a few milliseconds: a loop's first frame
// carries the end of its last notes and is not silent.
constexpr int kFadeInMs = 20;

} // namespace

MusicPlayer::MusicPlayer(int rate) : m_rate(rate) {}

void MusicPlayer::play(int track, SampleView samples, bool loop, int fadeMs) {
    const bool sameTrack = m_hasNext ? m_next.track == track : m_now.track == track;
    if (sameTrack && m_fadeStep >= 0.0f) {
        return;
    }
    m_next = Playing{track, samples, loop, 0};
    m_hasNext = true;
    if (m_now.track >= 0) {
        fadeOut(fadeMs);
    } else if (!m_held) {
        startNext();
    }
}

void MusicPlayer::hold(bool held) {
    m_held = held;
}

void MusicPlayer::stop(int fadeMs) {
    m_hasNext = false;
    if (m_now.track >= 0) {
        fadeOut(fadeMs);
    }
}

int MusicPlayer::track() const {
    return m_hasNext ? m_next.track : m_now.track;
}

void MusicPlayer::fadeOut(int fadeMs) {
    const float frames = std::max(1.0f, static_cast<float>(fadeMs) * m_rate / 1000.0f);
    m_fadeStep = std::min(m_fadeStep, -1.0f / frames);
}

void MusicPlayer::startNext() {
    m_now = m_next;
    m_hasNext = false;
    m_fade = 0.0f;
    m_fadeStep = 1000.0f / (static_cast<float>(kFadeInMs) * m_rate);
    if (m_now.samples.empty()) {
        m_now.track = -1;
    }
}

// A fade out waits at its level while held: the change it leads to would
// come during the pause.
void MusicPlayer::advanceFade() {
    if (m_held && m_fadeStep < 0.0f) {
        return;
    }
    m_fade = std::clamp(m_fade + m_fadeStep, 0.0f, 1.0f);
    if (m_fade >= 1.0f) {
        m_fadeStep = 0.0f;
    } else if (m_fade <= 0.0f && m_fadeStep < 0.0f) {
        endOfTrack();
    }
}

void MusicPlayer::endOfTrack() {
    m_now.track = -1;
    if (m_hasNext && !m_held) {
        startNext();
    }
}

void MusicPlayer::addTo(float* mix, std::size_t frames, float volume) {
    if (m_now.track < 0 && m_hasNext && !m_held) {
        startNext();
    }
    for (std::size_t i = 0; i < frames && m_now.track >= 0; ++i) {
        if (m_now.position >= m_now.samples.count) {
            if (!m_now.loop) {
                endOfTrack();
                continue;
            }
            m_now.position = 0;
        }
        const float gain = volume * m_fade;
        const Sint16* frame = m_now.samples.frames + 2 * m_now.position;
        mix[2 * i] += gain * frame[0];
        mix[2 * i + 1] += gain * frame[1];
        ++m_now.position;
        advanceFade();
    }
}
