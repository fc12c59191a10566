// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SYNTH_SOUNDCLASS_H
#define KORVATH_SYNTH_SOUNDCLASS_H

// The kinds of sound the game plays and how loud each is rendered, in LUFS
// as one channel: every sound of a kind equally loud to the ear, whatever its
// peak, and the kinds balanced against each other. A recipe names its kind
// with "class"; the mixer's own gains then only place the kinds in the fight.

#include <algorithm>
#include <iterator>
#include <string>

struct SoundClass {
    const char* name;
    double lufs;
};

inline constexpr SoundClass kSoundClasses[] = {
    // Heard many times a second: under everything that tells the player news.
    {"weapon", -21.0},
    {"hit", -24.0},
    {"death", -19.0},
    // What the player must hear: a wave, a win, a loss, an escape.
    {"cue", -17.0},
    {"interface", -24.0},
    {"music", -21.0},
};

// The loudest a classed sound may be between its samples, in dB of full
// scale: room for the conversion of the player's device.
inline constexpr double kClassTruePeakDb = -1.0;

// The class of this name; nullptr for none.
inline const SoundClass* soundClassNamed(const std::string& name) {
    const SoundClass* found = std::find_if(std::begin(kSoundClasses), std::end(kSoundClasses),
                                           [&name](const SoundClass& c) { return name == c.name; });
    return found != std::end(kSoundClasses) ? found : nullptr;
}

#endif
