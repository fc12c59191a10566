// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SCREENS_SCREENMARKS_H
#define KORVATH_SCREENS_SCREENMARKS_H

// The marks of the bottom-right corner, over the hangar and the mission where
// none of their texts lies: "REPLAY x1" (or x2 while hurried) while a
// recording is watched, so that nobody takes it for a mission of their own,
// and "SON COUPE" while the sound is muted, so that a silent game is not
// taken for a broken one. Each keeps its own place, whether the other shows
// or not.

#include <SDL.h>

#include <string>

class ScreenMarks {
public:
    static const char* const kMuted;
    // The row of both marks, under the help's panel and the hangar's hint.
    static constexpr Sint16 kY = 704;

    // The recording's mark at its pace (1 or 2 frames a frame's time).
    static std::string replayText(int pace);
    static void drawReplay(SDL_Surface* screen, int pace);
    static void drawMuted(SDL_Surface* screen);
};

#endif
