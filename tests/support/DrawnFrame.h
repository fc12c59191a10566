// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_TESTS_DRAWNFRAME_H
#define KORVATH_TESTS_DRAWNFRAME_H

// One frame of drawing as the player sees it: whatever the callable draws,
// then the flip; returns the texts of that frame.

#include "FakePlatform.h"

#include <SDL.h>

#include <vector>

template <class Drawing> std::vector<DrawCall> drawnFrame(Drawing&& drawing) {
    FakePlatform::clearDraws();
    drawing();
    SDL_Flip(nullptr);
    return FakePlatform::lastFrame();
}

#endif
