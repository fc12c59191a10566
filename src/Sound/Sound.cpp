// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sound/Sound.h"

#include "Common/Log.h"
#include "Sound/MissionTracks.h"

#include <SDL_mixer.h>

#include <algorithm>

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;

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
    const float share = static_cast<float>(volume) / 100.0f;
    return share * share;
}

} // namespace

Sound::~Sound() {
    close();
}

bool Sound::open(const SoundSettings& settings) {
    close();
    m_settings = settings;
    m_settings.effectsVolume = clampVolume(settings.effectsVolume);
    m_settings.musicVolume = clampVolume(settings.musicVolume);
    if (!startDevice()) {
        return false;
    }
    m_bank.load(kSoundFolder, m_settings.music);
    for (const SoundName& sound : kSoundNames) {
        m_samples[static_cast<std::size_t>(sound.id)] = m_bank.samples(sound.id);
    }
    int rate = kRate;
    Uint16 format = AUDIO_S16SYS;
    int channels = kChannels;
    Mix_QuerySpec(&rate, &format, &channels);
    m_mixer = Mixer(rate);
    applyVolumes();
    m_mixer.setMuted(m_settings.muted, true);
    Mix_HookMusic(&Sound::feed, &m_mixer);
    m_open = true;
    return true;
}

bool Sound::startDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        Log::line(std::string("Sound: no audio (") + SDL_GetError() + "); the game plays silent.");
        return false;
    }
    if (!openDevice()) {
        Log::line(std::string("Sound: the audio device does not open (") + Mix_GetError() +
                  "); the game plays silent.");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS ||
        channels != kChannels) {
        Log::line("Sound: the audio device plays no 16-bit stereo; the game plays silent.");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

bool Sound::openDevice() {
    return Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, kBufferFrames) == 0 ||
           Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, kFallbackBufferFrames) == 0;
}

void Sound::close() {
    if (!m_open) {
        return;
    }
    Mix_HookMusic(nullptr, nullptr);
    m_bank.release();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_open = false;
}

void Sound::feed(void* mixer, Uint8* stream, int length) {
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
