// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the shape file reader: any bytes load into a ship of either side,
// which then draws, fires, takes a volley of every weapon over its whole hit
// box, lets its shield come back and breaks up, without a single access
// outside its grids. The fake platform's clock makes every run the same and
// records the drawing instead of painting it.

#include "FakePlatform.h"
#include "FuzzSupport.h"
#include "HitManager.h"
#include "SpaceShip.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>

namespace {

SDL_Surface* screen() {
    static SDL_Surface* surface = [] {
        SDL_Init(0);
        return SDL_CreateRGBSurface(SDL_SWSURFACE, 1280, 720, 32, 0, 0, 0, 0);
    }();
    return surface;
}

// Shots of the other side at a grid of points over and around the hit box,
// every weapon, then a few frames of hits and break-up.
void bombard(SpaceShip& ship, HitManager& hits) {
    const SDL_Rect box = *ship.getHitBox();
    const int stepX = box.w / 3 + 3;
    const int stepY = box.h / 3 + 3;
    for (int y = box.y - 8; y <= box.y + box.h + 8; y += stepY) {
        for (int x = box.x - 8; x <= box.x + box.w + 8; x += stepX) {
            for (int weapId = 0; weapId <= 9; ++weapId) {
                hits.triggerWeapon(weapId, static_cast<Sint16>(x), static_cast<Sint16>(y),
                                   !ship.isAllySide());
            }
        }
    }
    for (int frame = 0; frame < 8; ++frame) {
        // Long frames: reloads pass and a shield left alone comes back.
        FakePlatform::advance(frame < 4 ? 16 : 1500);
        ship.update();
        hits.update();
        ship.draw(screen());
        SDL_Flip(screen());
    }
}

void exercise(bool ally) {
    HitManager hits;
    SpaceShip ship(ally);
    ship.giveHitManager(&hits);
    ship.loadShape("shape.txt");
    ship.setPos(200, 200);
    ship.draw(screen());
    (void)ship.countCPU();
    (void)ship.hasShield();
    FakePlatform::advance(1000);
    for (int weapId = -1; weapId <= 9; ++weapId) {
        (void)ship.hasWeapon(weapId);
        ship.fire(weapId);
    }
    bombard(ship, hits);
    ship.integrity();
    hits.clean();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    enterFuzzDir("shape");
    writeBytes("shape.txt", data, size);
    FakePlatform::reset();
    exercise(false);
    exercise(true);
    return 0;
}
