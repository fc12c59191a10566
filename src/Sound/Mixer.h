// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SOUND_MIXER_H
#define KORVATH_SOUND_MIXER_H

// The game's mixer, fed to the audio device a buffer at a time: up to 16
// effects at once, each panned and at its own speed, the music track, the
// effects and music volumes, muting, the music ducked under loud effects,
// and the limiter that keeps the sum under full scale. A pause of the mission dips the music and
// stops the effects. It touches no device itself, so the tests mix with it directly; Sound runs it
// on the audio thread.

#include "Sound/Limiter.h"
#include "Sound/MusicPlayer.h"
#include "Sound/SampleView.h"
#include "Sound/VoicePriority.h"

#include <cstddef>
#include <vector>

class Mixer {
public:
    static constexpr int kMaxVoices = 16;
    // The same sound at most this many times at once; the newest replaces
    // the oldest, so a weapon firing fast does not fill every voice.
    static constexpr int kMaxSameSound = 3;
    // How far a pause turns the music down, in decibels.
    static constexpr float kPauseDipDb = -18.0f;
    // How far loud effects duck the music at most, in decibels: under the
    // effects, never gone.
    static constexpr float kDuckDb = -5.0f;

    explicit Mixer(int rate = 44100);
    // Starts sound number `sound`: `gain` 1 is as recorded, `speed` 1 at its
    // own pitch (lower below 1), `pan` from 0 (left) to 1 (right). With every
    // voice taken it replaces the oldest of `priority` or below, or is not
    // heard.
    void play(int sound, SampleView samples, float gain, float speed, float pan,
              VoicePriority priority = VoicePriority::Effect);
    MusicPlayer& music() { return m_music; }
    // Loudness of the effects and of the music, each from 0 to 1.
    void setVolumes(float effects, float music);
    // Muting turns everything down over a few milliseconds, to no click;
    // `atOnce` skips the fade (nothing is playing yet).
    void setMuted(bool muted, bool atOnce = false);
    // A pause fades the effects sounding out and dips the music; a track
    // asked for meanwhile (a mission's sting) waits for the pause to end.
    void setPaused(bool paused);
    // Effects sounding now.
    int voices() const;
    // How far the music is ducked under the effects now, in decibels.
    float duckDb() const { return m_duckDb; }
    // Fills `frames` stereo frames (left, right) of output.
    void mix(Sint16* out, std::size_t frames);

private:
    struct Voice {
        int sound = -1;
        SampleView samples;
        double position = 0.0;
        float speed = 1.0f;
        float left = 0.0f;
        float right = 0.0f;
        unsigned serial = 0;
        VoicePriority priority = VoicePriority::Effect;
    };
    // A voice being replaced fades out over a few milliseconds, then its
    // slot plays the sound that took it.
    struct Slot {
        Voice now;
        Voice next;
        bool hasNext = false;
        int fadeLeft = 0;

        const Voice& latest() const { return hasNext ? next : now; }
        bool busy() const { return now.sound >= 0 || hasNext; }
    };

    Slot* slotFor(int sound, VoicePriority priority);
    void fadeOutVoices();
    void addMusic(std::size_t frames);
    float duckFor(float left, float right);
    void addVoices(std::size_t frames);
    void addVoice(Slot& slot, std::size_t frames);
    void applyMaster(std::size_t frames);

    Slot m_slots[kMaxVoices];
    unsigned m_serial = 0;
    int m_stealFrames;
    float m_effects = 1.0f;
    float m_musicVolume = 1.0f;
    float m_master = 1.0f;
    float m_masterTarget = 1.0f;
    float m_masterStep;
    float m_dip = 1.0f;
    float m_dipTarget = 1.0f;
    float m_dipStep;
    float m_duckAttack;
    float m_duckRelease;
    float m_effectsPower = 0.0f;
    float m_duckDb = 0.0f;
    MusicPlayer m_music;
    Limiter m_limiter;
    std::vector<float> m_mix;
    std::vector<float> m_musicMix;
};

#endif
