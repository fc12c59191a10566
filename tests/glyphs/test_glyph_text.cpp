// SPDX-License-Identifier: GPL-3.0-or-later
// The glyph renderer draws what SDL_gfx's stringRGBA draws, pixel for pixel:
// every character of the font, over a busy background, opaque and blended,
// and cut off at each edge of the surface and of its clip rectangle. This
// program links no seam, so stringRGBA here is SDL_gfx's own.

#include "Platform/GlyphText.h"
#include "Platform/KeyNames.h"

#include <SDL.h>
#include <SDL_gfxPrimitives.h>
#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 40;

// A surface in the window's format, each pixel a different colour so that a
// blend with the wrong rounding or the wrong channel shows.
SDL_Surface* busySurface() {
    SDL_Surface* surface =
        SDL_CreateRGBSurface(SDL_SWSURFACE, kWidth, kHeight, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    for (int y = 0; y < kHeight; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < kWidth; ++x) {
            row[x] =
                SDL_MapRGB(surface->format, static_cast<Uint8>(x * 37 + y * 11),
                           static_cast<Uint8>(x * 5 + y * 71), static_cast<Uint8>(x * y * 3 + 128));
        }
    }
    return surface;
}

struct Pair {
    SDL_Surface* library;
    SDL_Surface* ours;
};

Pair twoSurfaces() {
    return Pair{busySurface(), busySurface()};
}

void release(Pair pair) {
    SDL_FreeSurface(pair.library);
    SDL_FreeSurface(pair.ours);
}

// The first pixel whose colour differs, as text; empty when none does.
std::string firstDifference(const Pair& pair) {
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Uint32 a = static_cast<const Uint32*>(pair.library->pixels)[y * kWidth + x];
            const Uint32 b = static_cast<const Uint32*>(pair.ours->pixels)[y * kWidth + x];
            if ((a & 0xFFFFFF) != (b & 0xFFFFFF)) {
                return "(" + std::to_string(x) + ", " + std::to_string(y) + "): SDL_gfx " +
                       std::to_string(a & 0xFFFFFF) + ", ours " + std::to_string(b & 0xFFFFFF);
            }
        }
    }
    return std::string();
}

void drawBoth(const Pair& pair, int x, int y, const std::string& text, Uint8 r, Uint8 g, Uint8 b,
              Uint8 a) {
    stringRGBA(pair.library, static_cast<Sint16>(x), static_cast<Sint16>(y), text.c_str(), r, g, b,
               a);
    GlyphText::draw(pair.ours, static_cast<Sint16>(x), static_cast<Sint16>(y), text.c_str(), r, g,
                    b, a);
}

// Eight characters of the font a line, from `first`.
std::string charactersFrom(int first) {
    std::string text;
    for (int c = first; c < first + 8; ++c) {
        text.push_back(static_cast<char>(c == 0 ? ' ' : c));
    }
    return text;
}

struct Colour {
    Uint8 r;
    Uint8 g;
    Uint8 b;
    Uint8 a;
};

const Colour kColours[] = {
    {255, 255, 255, 255}, // the hangar's white
    {0, 0, 0, 255},       // black over colour: the blend's rounding shows
    {255, 64, 0, 200},    // a fading shot
    {10, 200, 90, 128},   // half seen
    {200, 100, 250, 1},   // all but gone
    {200, 100, 250, 0},   // gone
};

} // namespace

TEST(GlyphText, DrawsEveryCharacterOfTheFontAsSdlGfxInEveryAlpha) {
    for (const Colour& colour : kColours) {
        for (int first = 0; first < 256; first += 32) {
            const Pair pair = twoSurfaces();
            for (int line = 0; line < 4; ++line) {
                drawBoth(pair, 3 + line * 5, 2 + line * 9, charactersFrom(first + line * 8),
                         colour.r, colour.g, colour.b, colour.a);
            }
            EXPECT_EQ(firstDifference(pair), "")
                << "characters from " << first << ", alpha " << int(colour.a);
            release(pair);
        }
    }
}

TEST(GlyphText, ClipsAtEachEdgeOfTheSurfaceAsSdlGfx) {
    struct Place {
        int x;
        int y;
        const char* edge;
    };
    const Place places[] = {
        {-5, 10, "left"},
        {kWidth - 13, 10, "right"},
        {20, -3, "top"},
        {20, kHeight - 4, "bottom"},
        {-3, -6, "top left corner"},
        {kWidth - 2, kHeight - 2, "bottom right corner"},
        {-80, 10, "wholly left"},
        {kWidth + 4, 10, "wholly right"},
        {20, kHeight + 1, "wholly below"},
    };
    for (const Place& place : places) {
        for (const Colour& colour : kColours) {
            const Pair pair = twoSurfaces();
            drawBoth(pair, place.x, place.y, "#Ab@\xdb", colour.r, colour.g, colour.b, colour.a);
            EXPECT_EQ(firstDifference(pair), "") << place.edge << ", alpha " << int(colour.a);
            release(pair);
        }
    }
}

TEST(GlyphText, KeepsToTheClipRectangleAsSdlGfx) {
    const SDL_Rect clip{30, 12, 25, 14};
    const Pair pair = twoSurfaces();
    SDL_SetClipRect(pair.library, &clip);
    SDL_SetClipRect(pair.ours, &clip);
    for (int y = 4; y < 30; y += 7) {
        drawBoth(pair, 22 + y, y, "Korvath", 250, 200, 20, 255);
        drawBoth(pair, 40 - y, y + 2, "x_x", 20, 90, 240, 150);
    }
    EXPECT_EQ(firstDifference(pair), "");
    release(pair);
}

// On the desktop the names come from SDL; the game's own table, which the
// browser page uses, must give the same name for each key it holds.
TEST(KeyNames, NameEachKeyAsSdlDoes) {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    int named = 0;
    for (int key = SDLK_FIRST; key < SDLK_LAST; ++key) {
        const std::string ours = KeyNames::of(key);
        if (ours != "unknown key") {
            EXPECT_EQ(ours, SDL_GetKeyName(static_cast<SDLKey>(key))) << "key " << key;
            ++named;
        }
    }
    // Every key a player binds by default, and the rest of a keyboard.
    EXPECT_GE(named, 130);
    for (const int key :
         {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN, SDLK_RETURN, SDLK_ESCAPE, SDLK_SPACE,
          SDLK_LCTRL, SDLK_LSHIFT, SDLK_F1, SDLK_F11, SDLK_p, SDLK_KP4}) {
        EXPECT_STRNE(KeyNames::of(key), "unknown key") << "key " << key;
    }
    EXPECT_STREQ(KeyNames::of(SDLK_UNKNOWN), "unknown key");
    SDL_Quit();
}
