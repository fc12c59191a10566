// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SOUND_SOUNDSETTINGS_H
#define KORVATH_SOUND_SOUNDSETTINGS_H

// What the player chose about sound: music or effects only, the loudness of
// each (0 to 100) and whether everything is muted for now.

struct SoundSettings {
    bool music = true;
    int effectsVolume = 100;
    int musicVolume = 100;
    bool muted = false;
};

#endif
