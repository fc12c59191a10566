// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CHECK_WAVETIMELINE_H
#define KORVATH_CHECK_WAVETIMELINE_H

// A wave as it flies: every enemy ship starts its width and its delay left of
// the window and flies right at the same speed, one pixel a frame, so its
// delay is the frame at which it comes on screen, and the ships keep their
// places to one another for the whole flight. The checker tells where the
// screen stays empty, a ship that comes only after all the ships before it
// have left, and two ships that lie on one another.

#include "Rules/FoePlacement.h"
#include "ShapeCheck.h"
#include "WaveFile.h"

#include <string>
#include <vector>

class Report;

// A ship of a wave that flies: its shape has a heart that stands.
struct WaveFlight {
    const WaveEntry* entry;
    const ShapeInfo* info;
    FoePlacement placement;
};

// "480.02 s": a number of frames at the mission's pace, in seconds.
std::string secondsOf(long frames);

// The screen empty for more than kLongestEmptyScreen at the start of the
// wave, and each ship that comes after every earlier one has left.
void checkTimeline(const std::string& wavePath, const std::vector<WaveFlight>& flights,
                   Report& report);
// Each ship whose cells lie on cells of a ship before it in the wave file.
void checkOverlaps(const std::string& wavePath, const std::vector<WaveFlight>& flights,
                   Report& report);

#endif
