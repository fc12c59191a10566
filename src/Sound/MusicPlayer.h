// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SOUND_MUSICPLAYER_H
#define KORVATH_SOUND_MUSICPLAYER_H

// The music track of the mixer: one track at a time, looped or played once.
// A new track waits for the one playing to fade out, then comes in with a
// short fade of its own, so a change of track never clicks; a loop goes
// round from its last frame straight to its first. While held (the mission
// paused), the track playing goes on and a change waits for the hold to end.

#include "Sound/SampleView.h"

#include <cstddef>

class MusicPlayer {
public:
    explicit MusicPlayer(int rate = 44100);
    // Plays `track` (any number naming it) after the current one has faded
    // out over `fadeMs`; the same track already playing goes on untouched.
    void play(int track, SampleView samples, bool loop, int fadeMs);
    // Fades the current track out over `fadeMs` and plays nothing after it.
    void stop(int fadeMs);
    // Holds the track playing, or lets it change again.
    void hold(bool held);
    // The track playing or waiting to play; -1 for none.
    int track() const;
    // Adds `frames` stereo frames of music, scaled by `volume`, to the mix.
    void addTo(float* mix, std::size_t frames, float volume);

private:
    struct Playing {
        int track = -1;
        SampleView samples;
        bool loop = false;
        std::size_t position = 0;
    };

    void fadeOut(int fadeMs);
    void startNext();
    void advanceFade();
    void endOfTrack();

    int m_rate;
    Playing m_now;
    Playing m_next;
    bool m_hasNext = false;
    bool m_held = false;
    float m_fade = 0.0f;
    float m_fadeStep = 0.0f;
};

#endif
