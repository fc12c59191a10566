// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SCREENS_OVERLAY_H
#define KORVATH_SCREENS_OVERLAY_H

// A screen shown over the hangar or the mission (the pause, the help): while
// it is open it takes the controls and the mission under it stands still.

#include <SDL.h>

class Controls;

class Overlay {
public:
    virtual ~Overlay() = default;
    // Reads one frame's controls; false once the overlay closes.
    virtual bool update(const Controls& controls) = 0;
    // Drawn over the frame of the screen below.
    virtual void draw(SDL_Surface* screen) const = 0;
    // Whether Escape closes it (rather than leaving the screen below).
    virtual bool closesOnLeave() const = 0;
    // Whether it takes typed text, so that letter keys mean nothing else.
    virtual bool takesText() const { return false; }
    // Whether it waits for any key, button or pad control, so that none of
    // them means anything else (Escape, the window's and the sound's keys).
    virtual bool takesEveryKey() const { return false; }
};

#endif
