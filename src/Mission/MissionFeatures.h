// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_MISSION_MISSIONFEATURES_H
#define KORVATH_MISSION_MISSIONFEATURES_H

// What a game offers beyond its designed screens and keys, chosen once: the
// game program turns every feature on, a game never configured has none. A
// mission's frames ask for a feature, never whether the game was configured,
// so a recorded mission played again with the features it was played with
// goes exactly the same way. Those that change what a mission does (the
// pause, the help, the pad, the invulnerable ship, a test flight's first
// wave, the player's assists) are kept in its recording; the others only
// change what is shown, what the hangar lets go or how the frames are paced.

#include <string>

struct MissionFeatures {
    // P, Pause or the window losing the keyboard pause the mission; O then
    // opens the options over the pause.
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

    // The player's assists, from the settings. An enemy that gets past the
    // right edge leaves the wave and wears the heart cell's armour down
    // instead of losing the mission.
    bool assistEscapes = false;
    // The mission's pace in percent, 50 to 100: the simulation plays that
    // share of the frames, on a fixed pattern, its clock standing still in
    // the others.
    int gameSpeed = kFullSpeed;
    // Every weapon fires in every frame, as if the fire-all key were held.
    bool autofire = false;
    // A frame drawn around the player's heart cell.
    bool heartMarker = false;
    // Whether any assist above, or the invulnerable ship, is in play: such
    // a mission enters no high score and says so in its result.
    bool anyAssist() const {
        return invulnerable || assistEscapes || gameSpeed != kFullSpeed || autofire || heartMarker;
    }
    static constexpr int kFullSpeed = 100;
    static constexpr int kSlowestSpeed = 50;

    // C, while "GAME OVER" shows and the mission is not complete, plays the
    // wave again with the ship whole. Not kept in a recording: a recording
    // presses Continue only where its game offered it, so a replay plays
    // every continue it holds.
    bool continues = false;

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
    // The mods of mods/ beside the campaign, in the order of mods/mods.txt:
    // their entries listed after the campaign's, their files standing for
    // the campaign's, their planets' shared enemies and loot lines.
    bool mods = false;
    // A results panel once a mission is complete or lost, the score of each
    // mission, the hangar's marks of the planets won with their best score
    // and time, and each pilot's ten best missions per planet kept in
    // Records/ with their recordings.
    bool results = false;

    // O in the hangar opens the options screen (in a mission, it comes with
    // the pause).
    bool options = false;
    // With the remember_selection setting, the hangar opens on the pilot,
    // ship and level it was left on, kept in the settings.
    bool rememberedSelection = false;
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
        features.mods = true;
        features.results = true;
        features.continues = true;
        features.options = true;
        features.rememberedSelection = true;
        features.languages = true;
        return features;
    }

    // The features a recording keeps, as the words of its "features" line
    // ("-" for none); a first wave past the first is the word
    // "start-wave=N", a slowed game "game-speed=N".
    std::string recordedText() const;
    // Takes the recorded features of such words; false, with the word it
    // does not know, for any other.
    bool readRecorded(const std::string& text, std::string& unknown);
    // The features a recording keeps, taken from another: a replay plays
    // with the recorded ones, whatever the game offers.
    void takeRecorded(const MissionFeatures& recorded);
};

#endif
