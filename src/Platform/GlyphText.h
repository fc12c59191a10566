// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_PLATFORM_GLYPHTEXT_H
#define KORVATH_PLATFORM_GLYPHTEXT_H

// Text drawn from SDL_gfx's 8x8 font straight into a 32-bit surface's pixels,
// the same pixels as SDL_gfx's stringRGBA: where a platform has no SDL_gfx
// (the browser page), its text goes through this. Each character is 8 pixels
// wide, clipped by the surface's clip rectangle, blended by alpha as SDL's
// blit blends a glyph onto the surface.

#include <SDL.h>

namespace GlyphText {

// Draws `text` with its top left corner at (x, y); the surface is locked by
// the caller where it needs locking. Always 0, as stringRGBA answers.
int draw(SDL_Surface* surface, Sint16 x, Sint16 y, const char* text, Uint8 r, Uint8 g, Uint8 b,
         Uint8 a);

} // namespace GlyphText

#endif
