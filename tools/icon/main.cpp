// SPDX-License-Identifier: GPL-3.0-or-later
// korvath-icon: paints the game's icon with the game's own drawing. The
// player's ship of the icon's shape file is drawn by SpaceShip::draw in the
// 8-pixel font on black, its armour worn on the side that took fire, and the
// picture is written out pixel for pixel as an SVG, and as a BMP from which
// ImageMagick makes the PNG sizes.

#include "SpaceShip.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {

constexpr int kCanvas = 64;
constexpr Sint16 kShipX = 10;
constexpr Sint16 kShipY = 12;

// Cells whose armour has been shot down, so that the ship shows the game's
// shading from white (whole) to red (nearly gone).
struct WornCell {
    Uint16 row;
    Uint16 col;
    Uint8 armour;
};

constexpr WornCell kWornCells[] = {
    {0, 3, 200}, {1, 2, 90}, {1, 3, 220}, {2, 3, 170}, {3, 2, 120}, {4, 3, 60},
};

void wear(SpaceShip& ship) {
    Uint8** solid = ship.getSolid();
    for (const WornCell& cell : kWornCells) {
        if (cell.row < ship.getShH() && cell.col < ship.getShW() &&
            solid[cell.row][cell.col] != 0) {
            solid[cell.row][cell.col] = cell.armour;
        }
    }
}

Uint32 pixelAt(SDL_Surface* surface, int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
}

std::string hexColour(SDL_Surface* surface, Uint32 pixel) {
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", r, g, b);
    return text;
}

// One rectangle per run of lit pixels of one colour along a row.
bool writeSvg(SDL_Surface* surface, const std::string& path) {
    std::ofstream out(path);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!-- Korvath: the player's ship as the game draws it, in its 8-pixel font. -->\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kCanvas << "\" height=\""
        << kCanvas << "\" viewBox=\"0 0 " << kCanvas << " " << kCanvas
        << "\" shape-rendering=\"crispEdges\">\n"
        << "<rect width=\"" << kCanvas << "\" height=\"" << kCanvas << "\" fill=\"#000000\"/>\n";
    const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
    for (int y = 0; y < surface->h; ++y) {
        int x = 0;
        while (x < surface->w) {
            const Uint32 pixel = pixelAt(surface, x, y);
            int end = x + 1;
            while (end < surface->w && pixelAt(surface, end, y) == pixel) {
                ++end;
            }
            if (pixel != black) {
                out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x
                    << "\" height=\"1\" fill=\"" << hexColour(surface, pixel) << "\"/>\n";
            }
            x = end;
        }
    }
    out << "</svg>\n";
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: korvath-icon SHAPE OUT.svg [OUT.bmp]\n";
        return 2;
    }
    SDL_Surface* canvas = SDL_CreateRGBSurface(SDL_SWSURFACE, kCanvas, kCanvas, 32, 0x00ff0000,
                                               0x0000ff00, 0x000000ff, 0);
    if (canvas == nullptr) {
        std::cerr << "korvath-icon: " << SDL_GetError() << "\n";
        return 1;
    }
    SDL_FillRect(canvas, nullptr, 0);
    {
        SpaceShip ship(true);
        ship.loadShape(argv[1]);
        ship.setPos(kShipX, kShipY);
        wear(ship);
        ship.draw(canvas);
    }
    bool written = writeSvg(canvas, argv[2]);
    if (argc > 3) {
        written = SDL_SaveBMP(canvas, argv[3]) == 0 && written;
    }
    SDL_FreeSurface(canvas);
    if (!written) {
        std::cerr << "korvath-icon: cannot write the icon\n";
        return 1;
    }
    return 0;
}
