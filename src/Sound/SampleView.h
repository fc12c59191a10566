// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SOUND_SAMPLEVIEW_H
#define KORVATH_SOUND_SAMPLEVIEW_H

// A loaded sound as the mixer reads it: 16-bit stereo frames (left, right),
// owned elsewhere (the sound bank).

#include <SDL.h>

#include <cstddef>

struct SampleView {
    const Sint16* frames = nullptr;
    std::size_t count = 0; // frames, each a left and a right sample

    bool empty() const { return frames == nullptr || count == 0; }
};

#endif
