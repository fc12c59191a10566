// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sound/Sound.h"

#include "Common/Log.h"
#include "Platform/Platform.h"
#include "Sound/MissionTracks.h"
#include "Text/Tr.h"

#include <algorithm>

namespace {

// Opens the audio device, feeds it from the mixer, and turns game events and mission changes into
// effects and music. Opening goes in order: device, sound files, mixer, volumes and last the
// callback. From then on SDL's callback reads the mixer while the game changes it, so later
// changes are made under the audio lock. The remembered planet decides whether a wave event may
// switch the music.
constexpr int kRate = 44100;

// Milliseconds of the fades: between tracks, and from a mission's music into
// its sting.
constexpr int kChangeFadeMs = 400;
constexpr int kEndFadeMs = 1200;

int clampVolume(int volume) {
    return std::clamp(volume, 0, 100);
}

// A volume of 0 to 100 as a gain: by its square, so that the middle of the
// scale sounds like the middle.
float gainOf(int volume) {
    // 50 becomes a share of 0.5 and a gain of 0.25; 100 gives full gain and 0 gives silence.
    const float share = static_cast<float>(volume) / 100.0f;
    return share * share;
}

} // namespace

Sound::~Sound() {
    close();
}

bool Sound::open(const SoundSettings& settings) {
    // A repeated open starts from a closed device, so each subsystem start stays paired with one
    // quit.
    close();
    m_settings = settings;
    m_settings.effectsVolume = clampVolume(settings.effectsVolume);
    m_settings.musicVolume = clampVolume(settings.musicVolume);
    int rate = kRate;
    if (!startDevice(rate)) {
        return false;
    }
    m_bank.load(kSoundFolder, m_settings.music);
    for (const SoundName& sound : kSoundNames) {
        m_samples[static_cast<std::size_t>(sound.id)] = m_bank.samples(sound.id);
    }
    m_mixer = Mixer(rate);
    applyVolumes();
    m_mixer.setMuted(m_settings.muted, true);
    // The callback is handed over last, so the mixer could be replaced and set up above without
    // the lock.
    Platform::startAudio(&Sound::feed, &m_mixer);
    m_open = true;
    return true;
}

bool Sound::startDevice(int& rate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        Log::line(trf("Sound: no audio (%1); the game plays silent.", {SDL_GetError()}));
        return false;
    }
    std::string error;
    if (!Platform::openAudio(kRate, kBufferFrames, kFallbackBufferFrames, rate, error)) {
        Log::line(trf("Sound: %1; the game plays silent.", {error}));
        // m_open is still false here and close would do nothing, so the subsystem is given back on
        // the spot.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void Sound::close() {
    if (!m_open) {
        return;
    }
    // The device closes before the bank lets go, because the mixer reads frames that the bank
    // owns.
    Platform::closeAudio();
    m_bank.release();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_open = false;
}

void Sound::feed(void* mixer, Uint8* stream, int length) {
    // SDL gives the length in bytes and a stereo frame takes four: 2048 bytes are 512 frames.
    static_cast<Mixer*>(mixer)->mix(reinterpret_cast<Sint16*>(stream),
                                    static_cast<std::size_t>(length) / (2 * sizeof(Sint16)));
}

void Sound::hear(const std::vector<GameEvent>& events) {
    if (!m_open || events.empty()) {
        return;
    }
    SDL_LockAudio();
    m_frameSounds.play(events, m_mixer, m_samples);
    SDL_UnlockAudio();
    // playMusic takes the lock itself, so this second pass runs outside it.
    for (const GameEvent& event : events) {
        if (event.kind == GameEventKind::WaveStart && !m_planet.empty() &&
            isLastWave(m_planet, event.count)) {
            playMusic(lastWaveTrack(missionTrack(m_planet)), true, kChangeFadeMs);
        }
    }
}

void Sound::playHangarMusic() {
    m_planet.clear();
    playMusic(SoundId::MusicHangar, true, kChangeFadeMs);
}

void Sound::playMissionMusic(const std::string& planet) {
    m_planet = planet;
    playMusic(missionTrack(planet), true, kChangeFadeMs);
}

void Sound::endMission(bool won) {
    // With the planet forgotten, a late wave start cannot replace the sting with the last-wave
    // track.
    m_planet.clear();
    playMusic(won ? SoundId::StingWin : SoundId::StingLoss, false, kEndFadeMs);
}

void Sound::playMusic(SoundId track, bool loop, int fadeMs) {
    if (!m_open) {
        return;
    }
    SDL_LockAudio();
    if (m_settings.music) {
        m_mixer.music().play(static_cast<int>(track), m_bank.samples(track), loop, fadeMs);
    } else {
        // With music off no track starts, the sting included.
        m_mixer.music().stop(fadeMs);
    }
    SDL_UnlockAudio();
}

void Sound::setPaused(bool paused) {
    if (m_open) {
        SDL_LockAudio();
        m_mixer.setPaused(paused);
        SDL_UnlockAudio();
    }
}

void Sound::setMuted(bool muted) {
    m_settings.muted = muted;
    if (m_open) {
        SDL_LockAudio();
        m_mixer.setMuted(muted);
        SDL_UnlockAudio();
    }
}

void Sound::setVolumes(int effects, int music) {
    m_settings.effectsVolume = clampVolume(effects);
    m_settings.musicVolume = clampVolume(music);
    if (m_open) {
        SDL_LockAudio();
        applyVolumes();
        SDL_UnlockAudio();
    }
}

void Sound::applyVolumes() {
    m_mixer.setVolumes(gainOf(m_settings.effectsVolume), gainOf(m_settings.musicVolume));
}
