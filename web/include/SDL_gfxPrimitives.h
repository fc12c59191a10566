// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_WEB_SDL_GFXPRIMITIVES_H
#define KORVATH_WEB_SDL_GFXPRIMITIVES_H

// The one call of SDL_gfx the game makes, for the browser page, where there
// is no SDL_gfx: its text, drawn by the game's glyph renderer (WebGfx.cpp)
// from SDL_gfx's own font, to the same pixels.

#include <SDL.h>

#ifdef __cplusplus
extern "C" {
#endif

int stringRGBA(SDL_Surface* dst, Sint16 x, Sint16 y, const char* s, Uint8 r, Uint8 g, Uint8 b,
               Uint8 a);

#ifdef __cplusplus
}
#endif

#endif
