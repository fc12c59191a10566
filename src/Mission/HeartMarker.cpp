// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mission/HeartMarker.h"

#include "Rules/GameLimits.h"
#include "SpaceShip.h"

#include <SDL_gfxPrimitives.h>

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
    const SDL_Rect frame = frameOf(ship);
    rectangleRGBA(screen, frame.x, frame.y, static_cast<Sint16>(frame.x + frame.w - 1),
                  static_cast<Sint16>(frame.y + frame.h - 1), 255, 255, 0, 255);
}
