// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sound/SoundBank.h"

#include "Common/Log.h"
#include "Text/Tr.h"

#include <SDL_mixer.h>
#include <sys/stat.h>

namespace {

bool isFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

} // namespace

SoundBank::~SoundBank() {
    release();
}

void SoundBank::load(const std::string& folder, bool withMusic) {
    release();
    if (!isFolder(folder)) {
        Log::line(trf("Sound: no %1 folder in the working directory; the game plays without its "
                      "sounds.",
                      {folder}));
        return;
    }
    for (const SoundName& sound : kSoundNames) {
        if (withMusic || !sound.music) {
            m_chunks[static_cast<std::size_t>(sound.id)] = loadOne(folder, sound);
        }
    }
}

Mix_Chunk* SoundBank::loadOne(const std::string& folder, const SoundName& sound) const {
    std::string path;
    for (const char* ending : kSoundEndings) {
        path = folder + "/" + sound.name + ending;
        if (exists(path)) {
            break;
        }
        path.clear();
    }
    if (path.empty()) {
        Log::line(trf("Sound: %1 is missing; that sound stays silent.",
                      {folder + "/" + sound.name + kSoundEndings[0]}));
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    if (chunk == nullptr) {
        Log::line(
            trf("Sound: %1 cannot be read (%2); that sound stays silent.", {path, Mix_GetError()}));
        return nullptr;
    }
    // Stereo 16-bit frames of four bytes: anything shorter than one is nothing to play.
    if (chunk->alen < 8) {
        Mix_FreeChunk(chunk);
        Log::line(trf("Sound: %1 holds no sound; that sound stays silent.", {path}));
        return nullptr;
    }
    return chunk;
}

void SoundBank::release() {
    for (Mix_Chunk*& chunk : m_chunks) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
            chunk = nullptr;
        }
    }
}

SampleView SoundBank::samples(SoundId id) const {
    const Mix_Chunk* chunk = m_chunks[static_cast<std::size_t>(id)];
    if (chunk == nullptr) {
        return SampleView();
    }
    // The chunk is in the mixer's format, which Sound opens as 16-bit stereo.
    return SampleView{reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / 4};
}
