// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_MISSION_MISSIONFEATURES_H
#define KORVATH_MISSION_MISSIONFEATURES_H

// What a game offers beyond its designed screens and keys, chosen once: the
// game program turns every feature on, a game never configured has none. A
// mission's frames ask for a feature, never whether the game was configured,
// so a recorded mission played again with the features it was played with
// goes exactly the same way. Those that change what a mission does (the
// pause, the help, the pad, a test flight's invulnerable ship and first
// wave) are kept in its recording; the others only change what is shown,
// what the hangar lets go or how the frames are paced.

#include <string>

struct MissionFeatures {
    // P, Pause or the window losing the keyboard pause the mission.
    bool pause = false;
    // F1 or H open the help, in the hangar and in a mission.
    bool help = false;
    // A pad took part in the controls.
    bool pad = false;
    // A test flight's ship that takes no damage, and enemies that get past
    // the right edge leave the wave rather than end the mission. Such a
    // mission counts no victory, grants no loot and saves nothing.
    bool invulnerable = false;
    // The wave a mission starts at; a test flight may skip the earlier ones.
    unsigned firstWave = 1;

    // N opens the new pilot's prompt in the hangar.
    bool newPilot = false;
    // F5 in the hangar reads every index, and the files they name, again.
    bool reload = false;
    // The hangar's refusal reason, equipment and hint line; the game-over
    // prompt under "GAME OVER".
    bool hints = false;
    // F11, Alt+Return and M: the window's mode and the sound.
    bool desktopKeys = false;
    // The wait for Escape's release after a mission goes on showing frames
    // at the mission's pace, instead of polling as fast as it can.
    bool pacedRelease = false;
    // A pilot's save the game cannot read is refused in the hangar and never
    // written over, nor is a link to anything but a save; a save keeps what
    // another game saved for the pilot meanwhile; counts stop at their
    // largest value.
    bool safeSaves = false;
    // Up/Down and W/S (or the keys bound to steering) move the ship in a
    // mission. A recording keeps the motion they gave in its frames, not
    // the feature.
    bool keySteering = false;
    // A mark in the bottom-right corner while a recording is watched (and
    // at which pace) and while the sound is muted.
    bool marks = false;
    // The hangar refuses, saying why, a ship that cannot fly (no heart, its
    // shape file missing or unreadable) and a planet whose first wave cannot
    // be read; a mission that read no wave is never won.
    bool flightChecks = false;
    // The ship and level indexes lose a carriage return at the end of a
    // line, as a file saved with Windows line ends has.
    bool windowsLineEnds = false;
    // The texts in the language of the settings (French or English), laid
    // out for it; without, the game's own texts as they always were.
    bool languages = false;

    // Everything the game program offers.
    static MissionFeatures program() {
        MissionFeatures features;
        features.pause = true;
        features.help = true;
        features.newPilot = true;
        features.reload = true;
        features.hints = true;
        features.desktopKeys = true;
        features.pacedRelease = true;
        features.safeSaves = true;
        features.keySteering = true;
        features.marks = true;
        features.flightChecks = true;
        features.windowsLineEnds = true;
        features.languages = true;
        return features;
    }

    // The features a recording keeps, as the words of its "features" line
    // ("-" for none); a first wave past the first is the word
    // "start-wave=N".
    std::string recordedText() const;
    // Takes the recorded features of such words; false, with the word it
    // does not know, for any other.
    bool readRecorded(const std::string& text, std::string& unknown);
};

#endif
