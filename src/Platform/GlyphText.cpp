// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/GlyphText.h"

#include <SDL_gfxPrimitives_font.h>

#include <algorithm>

namespace {

constexpr int kGlyphSize = 8;

// Where a channel of a 32-bit pixel lies, from its mask alone (the browser's
// surfaces fill in their masks but not their shifts).
int shiftOf(Uint32 mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1U) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

struct Channels {
    int r;
    int g;
    int b;
};

// A blend as SDL's blit of a glyph with per-pixel alpha works it out, with
// its rounding: the picture must match SDL_gfx's to the bit.
int blend(int source, int target, int alpha) {
    return (((source - target) * alpha + 255) >> 8) + target;
}

class Painter {
public:
    Painter(SDL_Surface* surface, Uint8 r, Uint8 g, Uint8 b, Uint8 a)
        : m_pixels(static_cast<Uint8*>(surface->pixels)), m_pitch(surface->pitch),
          m_rShift(shiftOf(surface->format->Rmask)), m_gShift(shiftOf(surface->format->Gmask)),
          m_bShift(shiftOf(surface->format->Bmask)), m_colour{r, g, b}, m_alpha(a) {}

    void paint(int x, int y) const {
        auto* pixel = reinterpret_cast<Uint32*>(m_pixels + y * m_pitch) + x;
        const Uint32 old = *pixel;
        const Channels was{static_cast<int>((old >> m_rShift) & 0xFFU),
                           static_cast<int>((old >> m_gShift) & 0xFFU),
                           static_cast<int>((old >> m_bShift) & 0xFFU)};
        const Uint32 keep =
            old & ~((0xFFU << m_rShift) | (0xFFU << m_gShift) | (0xFFU << m_bShift));
        *pixel = keep | (static_cast<Uint32>(blend(m_colour.r, was.r, m_alpha)) << m_rShift) |
                 (static_cast<Uint32>(blend(m_colour.g, was.g, m_alpha)) << m_gShift) |
                 (static_cast<Uint32>(blend(m_colour.b, was.b, m_alpha)) << m_bShift);
    }

private:
    Uint8* m_pixels;
    int m_pitch;
    int m_rShift;
    int m_gShift;
    int m_bShift;
    Channels m_colour;
    int m_alpha;
};

// The part of the surface drawing may touch: its clip rectangle, within it.
SDL_Rect drawable(const SDL_Surface* surface) {
    SDL_Rect area = surface->clip_rect;
    if (area.w == 0 && area.h == 0) {
        area = SDL_Rect{0, 0, static_cast<Uint16>(surface->w), static_cast<Uint16>(surface->h)};
    }
    return area;
}

void drawGlyph(const Painter& painter, const SDL_Rect& area, int x, int y, unsigned char c) {
    const unsigned char* rows = gfxPrimitivesFontdata + c * kGlyphSize;
    const int top = std::max<int>(y, area.y);
    const int bottom = std::min<int>(y + kGlyphSize, area.y + area.h);
    const int left = std::max<int>(x, area.x);
    const int right = std::min<int>(x + kGlyphSize, area.x + area.w);
    for (int py = top; py < bottom; ++py) {
        const unsigned row = rows[py - y];
        for (int px = left; px < right; ++px) {
            if ((row & (0x80U >> (px - x))) != 0) {
                painter.paint(px, py);
            }
        }
    }
}

} // namespace

namespace GlyphText {

int draw(SDL_Surface* surface, Sint16 x, Sint16 y, const char* text, Uint8 r, Uint8 g, Uint8 b,
         Uint8 a) {
    if (surface == nullptr || surface->pixels == nullptr || text == nullptr ||
        surface->format->BytesPerPixel != 4) {
        return 0;
    }
    const Painter painter(surface, r, g, b, a);
    const SDL_Rect area = drawable(surface);
    int left = x;
    for (const char* c = text; *c != '\0'; ++c, left += kGlyphSize) {
        drawGlyph(painter, area, left, y, static_cast<unsigned char>(*c));
    }
    return 0;
}

} // namespace GlyphText
