// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sound/SoundBank.h"

#include "Common/Log.h"
#include "Platform/Platform.h"
#include "Rules/ModFiles.h"
#include "Text/Tr.h"

#include <sys/stat.h>

namespace {

bool isFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The folder the sound is read from: a mod's, when one of its files stands
// for one of the sound's (the same name, any of its endings), else the
// campaign's own.
std::string folderOf(const std::string& folder, const SoundName& sound, const ModFiles* files) {
    if (files == nullptr) {
        return folder;
    }
    for (const char* ending : kSoundEndings) {
        const std::string own = folder + "/" + sound.name + ending;
        const std::string path = files->pathOf(own);
        if (path != own && isFile(path)) {
            return path.substr(0, path.rfind('/'));
        }
    }
    return folder;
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
            loadOne(folder, sound);
        }
    }
}

void SoundBank::release() {
    for (std::vector<Sint16>& sound : m_sounds) {
        std::vector<Sint16>().swap(sound);
    }
}

void SoundBank::loadOne(const std::string& folder, const SoundName& sound) {
    std::vector<Sint16>& frames = m_sounds[static_cast<std::size_t>(sound.id)];
    std::string error;
    if (!Platform::loadSound(folderOf(folder, sound, m_files), sound.name, frames, error)) {
        frames.clear();
        Log::line(trf("Sound: %1; that sound stays silent.", {error}));
    }
}

SampleView SoundBank::samples(SoundId id) const {
    const std::vector<Sint16>& frames = m_sounds[static_cast<std::size_t>(id)];
    if (frames.empty()) {
        return SampleView();
    }
    // The frames are in the mixer's format, which Sound opens as 16-bit stereo.
    return SampleView{frames.data(), frames.size() / 2};
}
