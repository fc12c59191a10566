// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SCREENS_TEXTCOLOUR_H
#define KORVATH_SCREENS_TEXTCOLOUR_H

// The colours of the game's screen texts, and the two calls every screen
// draws with: a text in the 8-pixel font, and a dark panel under an overlay.

#include "Text/Glyphs.h"

#include <SDL.h>
#include <SDL_gfxPrimitives.h>

#include <string>

struct TextColour {
    Uint8 r;
    Uint8 g;
    Uint8 b;
    Uint8 a;
};

constexpr TextColour kWhiteText = {255, 255, 255, 255};
constexpr TextColour kYellowText = {255, 255, 0, 255};
constexpr TextColour kRedText = {255, 0, 0, 255};

// With a language chosen, the text's accents as the font's own glyphs.
inline void drawText(SDL_Surface* screen, Sint16 x, Sint16 y, const std::string& text,
                     const TextColour& colour) {
    stringRGBA(screen, x, y, glyphsOf(text).c_str(), colour.r, colour.g, colour.b, colour.a);
}

// An opaque panel of the colour, so that the screen below does not show
// through the texts drawn over it.
inline void fillPanel(SDL_Surface* screen, SDL_Rect panel, const TextColour& colour) {
    SDL_FillRect(screen, &panel, SDL_MapRGB(screen->format, colour.r, colour.g, colour.b));
}

#endif
