// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_MISSION_FRAMEPACING_H
#define KORVATH_MISSION_FRAMEPACING_H

// How a mission waits out its frames: at most one frame every 16 ms, sleeping
// in 2 ms steps while at most 11 ms have passed, then watching the clock.

#include "Rules/GameLimits.h"

#include <SDL.h>

// The spans of a frame at the mission's pace.
// A frame is over once more than this span has passed.
constexpr Uint32 kFrameSpan = kFrameMilliseconds - 1;
constexpr Uint32 kSleepSpan = 11;
// A recording watched at double pace.
constexpr Uint32 kFastFrameSpan = 7;
constexpr Uint32 kFastSleepSpan = 3;

// Waits out the rest of a frame begun at lastFresh; returns the time at which
// the next frame begins. Each turn reads the clock once, and that one reading
// decides both whether to go on and whether to sleep.
Uint32 waitForNextFrame(Uint32 lastFresh, Uint32 frameSpan = kFrameSpan,
                        Uint32 sleepSpan = kSleepSpan);

#endif
