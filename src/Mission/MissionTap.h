// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_MISSION_MISSIONTAP_H
#define KORVATH_MISSION_MISSIONTAP_H

// The seams through which a mission is recorded and played again. A tap
// follows every mission frame by frame (the replay recorder); a source gives
// a recorded mission's frames in place of the player's controls.

#include "Control/ActionFrame.h"
#include "Mission/MissionFeatures.h"
#include "Mission/MissionWorld.h"

#include <SDL.h>

#include <string>

class MissionTap {
public:
    virtual ~MissionTap() = default;
    // A mission begins on the planet: the seed its random draws take, the
    // mission clock's reading at its start, and the features it is played with.
    virtual void missionBegins(const std::string& planet, unsigned seed, Uint32 clockStart,
                               const MissionFeatures& features) = 0;
    // One frame was played with these controls, the mission clock having
    // moved by step since the frame before (or since the start).
    virtual void framePlayed(const ActionFrame& controls, Uint32 step, MissionWorld& world) = 0;
    // The mission ended; won as the main cycle counts it (alive and complete).
    virtual void missionEnds(MissionWorld& world, bool won) = 0;
    // The file the mission just ended was kept in, if the tap keeps one.
    virtual std::string keptRecording() const { return std::string(); }
};

class MissionSource {
public:
    virtual ~MissionSource() = default;
    virtual unsigned seed() const = 0;
    virtual Uint32 clockStart() const = 0;
    // The features the mission was played with, to play it with the same.
    virtual MissionFeatures features() const = 0;
    // The next frame's controls and clock step; false once the recording ends.
    virtual bool nextFrame(ActionFrame& controls, Uint32& step) = 0;
    // Shown at the recorded pace (true), or played as fast as the machine
    // allows, drawing nothing worth showing (false).
    virtual bool paced() const = 0;
};

#endif
