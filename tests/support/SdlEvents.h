// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_TESTS_SDLEVENTS_H
#define KORVATH_TESTS_SDLEVENTS_H

// Platform events as the scripted input of the tests and the benchmark feed
// them to the game.

#include <SDL.h>

// A key pressed (SDL_KEYDOWN) or released (SDL_KEYUP); a press may carry the
// character it types, as the platform gives it while it translates keys.
inline SDL_Event keyEvent(Uint8 type, int key, Uint16 character = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.state = (type == SDL_KEYDOWN) ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = static_cast<SDLKey>(key);
    e.key.keysym.unicode = character;
    return e;
}

#endif
