// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_MISSION_GAMEPACE_H
#define KORVATH_MISSION_GAMEPACE_H

// Which frames of a slowed mission play its simulation: at a pace of p
// percent, p frames of every hundred, spread as evenly as whole frames
// allow, the first frame always among them. The pattern hangs on the count
// of frames alone, so a recording of the mission plays the same frames.

class GamePace {
public:
    // A mission begins at that pace (100 plays every frame).
    void start(int percent);
    // Whether the next frame plays the simulation; counts it.
    bool playsNext();
    int percent() const { return m_percent; }

private:
    int m_percent = 100;
    // The share of a frame earned and not yet played, in hundredths.
    int m_credit = 0;
};

#endif
