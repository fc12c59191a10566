// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CHECK_SOUNDCHECK_H
#define KORVATH_CHECK_SOUNDCHECK_H

// Checks a data folder's Sounds/ against the game's table of sound names:
// files whose name is no sound of the game, files the game cannot read as
// WAV or OGG, an OGG hidden by a WAV of the same name, and the sounds that
// have no file and stay silent. No Sounds/ at all, or one holding no sound
// file, is a note: the game plays silently then, and says so.

#include <string>

class Report;

class SoundCheck {
public:
    // folder: the Sounds folder of the data folder, which need not exist.
    explicit SoundCheck(std::string folder);

    void check(Report& report) const;

private:
    std::string m_folder;
};

#endif
