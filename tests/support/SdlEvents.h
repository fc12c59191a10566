// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_TESTS_SDLEVENTS_H
#define KORVATH_TESTS_SDLEVENTS_H

// Platform events as the scripted input of the tests and the benchmark feed
// them to the game.

#include <SDL.h>

// A key pressed (SDL_KEYDOWN) or released (SDL_KEYUP).
inline SDL_Event keyEvent(Uint8 type, int key) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.state = (type == SDL_KEYDOWN) ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = static_cast<SDLKey>(key);
    return e;
}

#endif
