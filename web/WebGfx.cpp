// SPDX-License-Identifier: GPL-3.0-or-later
// The page's drawing into the window's pixels, which it keeps in the
// module's memory (see WebPlatform.cpp): SDL_gfx's text over the glyph
// renderer, and rectangle fills that write those pixels instead of the
// browser library's canvas, which the next frame would paint over.

#include "Platform/GlyphText.h"

#include <SDL.h>
#include <SDL_gfxPrimitives.h>

#include <algorithm>

extern "C" int stringRGBA(SDL_Surface* dst, Sint16 x, Sint16 y, const char* s, Uint8 r, Uint8 g,
                          Uint8 b, Uint8 a) {
    return GlyphText::draw(dst, x, y, s, r, g, b, a);
}

extern "C" int SDL_FillRect(SDL_Surface* dst, const SDL_Rect* rect, Uint32 color) {
    if (dst == nullptr || dst->pixels == nullptr || dst->format->BytesPerPixel != 4) {
        return -1;
    }
    int left = 0;
    int top = 0;
    int right = dst->w;
    int bottom = dst->h;
    if (rect != nullptr) {
        left = std::max(0, static_cast<int>(rect->x));
        top = std::max(0, static_cast<int>(rect->y));
        right = std::min(dst->w, rect->x + static_cast<int>(rect->w));
        bottom = std::min(dst->h, rect->y + static_cast<int>(rect->h));
    }
    for (int y = top; y < bottom; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + y * dst->pitch);
        std::fill(row + left, row + std::max(left, right), color);
    }
    return 0;
}
