// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mission/HeartMarker.h"

#include "Rules/GameLimits.h"
#include "SpaceShip.h"

// The heart's position is taken as the centre of its cell, so half a cell is subtracted to reach
// the top-left corner. Were a cell 20 pixels wide, a centre at 100 would give a frame from 90 to
// 109.
SDL_Rect HeartMarker::frameOf(SpaceShip& ship) {
    const SDL_Rect centre = ship.getHeartPos();
    SDL_Rect frame{};
    frame.x = static_cast<Sint16>(centre.x - kCellPixels / 2);
    frame.y = static_cast<Sint16>(centre.y - kCellPixels / 2);
    frame.w = static_cast<Uint16>(kCellPixels);
    frame.h = static_cast<Uint16>(kCellPixels);
    return frame;
}

void HeartMarker::draw(SDL_Surface* screen, SpaceShip& ship) {
    if (!ship.getIsAlive()) {
        return;
    }
    // Four one-pixel fills, opaque: the same on every platform, the
    // browser page's included, which has no SDL_gfx.
    const SDL_Rect frame = frameOf(ship);
    const Uint32 yellow = SDL_MapRGB(screen->format, 255, 255, 0);
    // The last column inside the frame; without the -1 this edge would fall one pixel outside the
    // cell.
    const auto right = static_cast<Sint16>(frame.x + frame.w - 1);
    const auto bottom = static_cast<Sint16>(frame.y + frame.h - 1);
    const SDL_Rect edges[] = {{frame.x, frame.y, frame.w, 1},
                              {frame.x, bottom, frame.w, 1},
                              {frame.x, frame.y, 1, frame.h},
                              {right, frame.y, 1, frame.h}};
    // Each edge is a copy because SDL_FillRect takes a non-const rectangle and may write the
    // clipped area back into it.
    for (SDL_Rect edge : edges) {
        SDL_FillRect(screen, &edge, yellow);
    }
}
