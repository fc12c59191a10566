// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_MISSION_FRAMESOURCE_H
#define KORVATH_MISSION_FRAMESOURCE_H

// Where a mission's frames come from: the player at the keyboard, the mouse
// and the pad, or a recording. The mission asks its source for each frame's
// controls and the step of its clock, and plays the frame the same way
// whichever it is; the source alone knows how a mission begins (its seed,
// its clock), whether its frames are shown and how they are paced.

#include <SDL.h>

#include <string>

class Controls;
class MissionClock;
struct MissionFeatures;

class FrameSource {
public:
    virtual ~FrameSource() = default;
    // The mission on the planet begins, its waves set: the source seeds the
    // random draws and sets the clock as it needs, and may change the
    // features that a recording keeps.
    virtual void begin(const std::string& planet, MissionClock& clock,
                       MissionFeatures& features) = 0;
    // One frame's controls, read into controls, and the clock moved; the
    // clock's step since the frame before in step. False once the source
    // has no more frames (the recording ended, or its viewer left).
    virtual bool read(Controls& controls, MissionClock& clock, Uint32& step) = 0;
    // Whether the frames are drawn and shown.
    virtual bool showsFrames() const = 0;
    // The pace a recording is watched at (1, or 2 while hurried); 0 for the
    // player's frames and for a recording checked unseen.
    virtual int watchedPace() const = 0;
    // Waits out the frame begun at lastFresh; the time the next begins.
    virtual Uint32 pace(Uint32 lastFresh) = 0;
};

#endif
