// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_MISSION_PLAYERFRAMES_H
#define KORVATH_MISSION_PLAYERFRAMES_H

// The player's frames: one poll of the input a frame, the mission clock's
// step read as the frame begins, the mission's pace. A mission followed by a
// recorder draws its random numbers from a seed of its own, which the
// recorder keeps, and its clock holds still through each frame, so that
// every timer of the frame reads the same time as when it is played again.

#include "Mission/FrameSource.h"

#include <functional>
#include <utility>

class MissionTap;

class PlayerFrames : public FrameSource {
public:
    // poll reads the input once into the game's controls.
    explicit PlayerFrames(std::function<void()> poll) : m_poll(std::move(poll)) {}

    // The recorder following the missions (not owned), nullptr for none.
    void follow(MissionTap* tap) { m_tap = tap; }

    void begin(const std::string& planet, MissionClock& clock, MissionFeatures& features) override;
    bool read(Controls& controls, MissionClock& clock, Uint32& step) override;
    bool showsFrames() const override { return true; }
    int watchedPace() const override { return 0; }
    Uint32 pace(Uint32 lastFresh) override;

private:
    std::function<void()> m_poll;
    MissionTap* m_tap = nullptr;
    Uint32 m_lastClock = 0;
};

#endif
