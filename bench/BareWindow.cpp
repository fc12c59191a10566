// SPDX-License-Identifier: GPL-3.0-or-later
// The least a program can do to show the game's window: start the video,
// open a 1280 by 720 window at 32 bits per pixel, double-buffered, and flip
// it once. The yardstick of the game's start-up.

#include <SDL.h>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        return 1;
    }
    SDL_Surface* screen = SDL_SetVideoMode(1280, 720, 32, SDL_HWSURFACE | SDL_DOUBLEBUF);
    if (screen == nullptr) {
        SDL_Quit();
        return 1;
    }
    const int flipped = SDL_Flip(screen);
    SDL_Quit();
    return flipped == 0 ? 0 : 1;
}
