// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SOUND_SOUND_H
#define KORVATH_SOUND_SOUND_H

// The game's sound: opens the audio device, reads the sounds, turns each
// frame's game events into effects and plays the hangar's and the missions'
// music. The game opens it after its window; when it cannot open, or is
// never opened (the player asked for no sound), every call does nothing and
// the game plays silent.

#include "Events/EventListener.h"
#include "Sound/FrameSounds.h"
#include "Sound/Mixer.h"
#include "Sound/SoundBank.h"
#include "Sound/SoundSettings.h"

#include <string>
#include <vector>

class Sound : public EventListener {
public:
    // Frames of each buffer the device asks for: small, so that a shot is
    // heard within a few milliseconds of the frame it is fired in; the larger
    // one is for a driver that will not take the smaller.
    static constexpr int kBufferFrames = 512;
    static constexpr int kFallbackBufferFrames = 1024;

    Sound() = default;
    ~Sound() override;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Starts the audio and reads Sounds/. False when there is no audio (one
    // line on standard error says why); the game goes on silent.
    bool open(const SoundSettings& settings);
    // The mods' files that open reads in place of the campaign's sounds.
    void lookUpFilesIn(const ModFiles* files) { m_bank.lookUpFilesIn(files); }
    // Stops the audio; open may be called again after.
    void close();
    bool isOpen() const { return m_open; }

    // The events of one frame: one sound for each kind of sound they make,
    // however many times it happened.
    void hear(const std::vector<GameEvent>& events) override;

    // The hangar's theme, looped; it goes on if it is already playing.
    void playHangarMusic();
    // The music of the planet's act, looped; its last wave (heard as it
    // starts) turns it to the act's last-wave variation.
    void playMissionMusic(const std::string& planet);
    // The mission's music fades out into the sting of a win or a loss.
    void endMission(bool won);

    // While a mission is paused the music dips, the effects stop and a sting
    // waits for the pause to end.
    void setPaused(bool paused);

    void setMuted(bool muted);
    bool isMuted() const { return m_settings.muted; }
    // Effects and music loudness, each from 0 to 100.
    void setVolumes(int effects, int music);
    const SoundSettings& settings() const { return m_settings; }

private:
    static void feed(void* mixer, Uint8* stream, int length);
    // Opens the device at the game's rate; `rate` is the device's own.
    bool startDevice(int& rate);
    void playMusic(SoundId track, bool loop, int fadeMs);
    void applyVolumes();

    SoundSettings m_settings;
    bool m_open = false;
    // The planet of the mission playing; empty in the hangar.
    std::string m_planet;
    SoundBank m_bank;
    SampleView m_samples[kSoundCount];
    FrameSounds m_frameSounds;
    Mixer m_mixer;
};

#endif
