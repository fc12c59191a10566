// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SOUND_SOUNDBANK_H
#define KORVATH_SOUND_SOUNDBANK_H

// Every sound of the game, read once when the audio opens from the working
// directory's Sounds/ in the device's format, through the platform's loading. A
// sound that cannot be read stays silent with one line on standard error
// naming its file; the others play.

#include "Rules/SoundNames.h"
#include "Sound/SampleView.h"

#include <SDL.h>

#include <string>
#include <vector>

class ModFiles;

class SoundBank {
public:
    SoundBank() = default;
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // Reads the sounds from `folder`, the music too when `withMusic`. Needs
    // the audio open. A folder that is not there is one line, not one a sound.
    void load(const std::string& folder, bool withMusic);
    // The mods' files to read in place of the campaign's sounds of the same
    // name; not owned, nullptr (the default) for the folder's own.
    void lookUpFilesIn(const ModFiles* files) { m_files = files; }
    // Lets go of every sound.
    void release();
    // The frames of a sound; empty when it is silent.
    SampleView samples(SoundId id) const;

private:
    void loadOne(const std::string& folder, const SoundName& sound);

    std::vector<Sint16> m_sounds[kSoundCount];
    const ModFiles* m_files = nullptr;
};

#endif
