// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's side of the platform calls: SDL 1.2's window, SDL_mixer's
// device and WAV reading, SDL's key names.

#include "Platform/Platform.h"

#include "Rules/SoundNames.h"
#include "Text/Tr.h"

#include <SDL_mixer.h>
#include <sys/stat.h>

#include <cstring>

namespace {

constexpr int kChannels = 2;
// Stereo 16-bit frames of four bytes: anything shorter than one is nothing to play.
constexpr Uint32 kLeastBytes = 8;

bool exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// The sound's file: the first of its endings that is there.
std::string soundFile(const std::string& folder, const std::string& name) {
    for (const char* ending : kSoundEndings) {
        std::string path = folder;
        path += "/";
        path += name;
        path += ending;
        if (exists(path)) {
            return path;
        }
    }
    return std::string();
}

} // namespace

namespace Platform {

void present(SDL_Surface* window) {
    SDL_Flip(window);
}

bool openAudio(int rate, int bufferFrames, int fallbackFrames, int& openedRate,
               std::string& error) {
    if (Mix_OpenAudio(rate, AUDIO_S16SYS, kChannels, bufferFrames) != 0 &&
        Mix_OpenAudio(rate, AUDIO_S16SYS, kChannels, fallbackFrames) != 0) {
        error = std::string("the audio device does not open (") + Mix_GetError() + ")";
        return false;
    }
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&openedRate, &format, &channels) == 0 || format != AUDIO_S16SYS ||
        channels != kChannels) {
        error = "the audio device plays no 16-bit stereo";
        Mix_CloseAudio();
        return false;
    }
    return true;
}

void startAudio(AudioFeed feed, void* data) {
    Mix_HookMusic(feed, data);
}

void closeAudio() {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
}

bool loadSound(const std::string& folder, const std::string& name, std::vector<Sint16>& frames,
               std::string& error) {
    const std::string path = soundFile(folder, name);
    if (path.empty()) {
        error = trf("%1 is missing", {folder + "/" + name + kSoundEndings[0]});
        return false;
    }
    // SDL_mixer converts the file to the opened device's format.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    if (chunk == nullptr) {
        error = path + " cannot be read (" + Mix_GetError() + ")";
        return false;
    }
    const bool holdsSound = chunk->alen >= kLeastBytes;
    if (holdsSound) {
        frames.resize(chunk->alen / sizeof(Sint16));
        std::memcpy(frames.data(), chunk->abuf, frames.size() * sizeof(Sint16));
    } else {
        error = path + " holds no sound";
    }
    Mix_FreeChunk(chunk);
    return holdsSound;
}

const char* keyName(int key) {
    return SDL_GetKeyName(static_cast<SDLKey>(key));
}

} // namespace Platform
