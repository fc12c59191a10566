// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_HANGAR_SHIPEXTENT_H
#define KORVATH_HANGAR_SHIPEXTENT_H

// Where a ship's drawing lies on the window: its hit box, the ring of "+" one
// empty cell around it while its shield holds, and the beams that run from
// its laser cells to the window's left edge. The hangar keeps the texts it
// adds out of it. A ship's cells are placed in 16-bit pixels, so a shape
// longer than they reach comes round again from the other side of the
// window: the extent is the box and each of its wrapped images.

#include <SDL.h>

#include <vector>

class SpaceShip;

// A rectangle of window pixels, right and bottom excluded.
struct PixelBox {
    int left;
    int top;
    int right;
    int bottom;

    bool empty() const { return left >= right || top >= bottom; }
    bool meets(const PixelBox& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

class ShipExtent {
public:
    // What the ship's draw call covers: nothing for a ship whose heart is gone.
    static ShipExtent of(SpaceShip& ship);
    // The drawing of a ship with this hit box, with or without the shield's
    // ring and laser beams.
    static ShipExtent around(const SDL_Rect& hitBox, bool ring, bool beams);

    // Whether any part of the drawing lies inside the box.
    bool meets(const PixelBox& box) const;
    // The rightmost edge of the parts that cross the rows from top to bottom,
    // or `kNowhere` when none does.
    int rightEdgeAcross(int top, int bottom) const;
    // The lowest edge of the parts that cross the columns from left to right,
    // or `kNowhere` when none does.
    int bottomEdgeAcross(int left, int right) const;

    const std::vector<PixelBox>& parts() const { return m_parts; }

    static constexpr int kNowhere = -65536;

private:
    std::vector<PixelBox> m_parts;
};

#endif
