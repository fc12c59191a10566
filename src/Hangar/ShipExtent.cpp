// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hangar/ShipExtent.h"

#include "Rules/GameLimits.h"
#include "SpaceShip.h"

#include <algorithm>
#include <iterator>

namespace {

// The ring's "+" stand one empty cell away from the hull, and are a cell wide.
constexpr int kRingReach = 2 * kCellPixels;
// A beam's first dash starts this far left of its laser cell, and the last
// one ends at this x: the beams reach the window's left edge.
constexpr int kBeamStart = 9;
constexpr int kBeamEnd = -7;

// The 16-bit coordinates a drawing call takes, from -32768 up; a character
// placed at the last of them still covers its eight pixels.
constexpr int kWrap = 65536;
constexpr int kLowest = -32768;
constexpr int kHighest = 32768 + kCellPixels;

struct Span {
    int from;
    int to;
};

// Where the pixels from..to land once cut to 16 bits: the span itself and
// the pieces of it that come round from either side.
std::vector<Span> wrapped(int from, int to) {
    std::vector<Span> images;
    for (int shift : {-kWrap, 0, kWrap}) {
        const int a = std::max(from + shift, kLowest);
        const int b = std::min(to + shift, kHighest);
        if (a < b) {
            images.push_back(Span{a, b});
        }
    }
    return images;
}

void addParts(std::vector<PixelBox>& parts, const std::vector<Span>& columns,
              const std::vector<Span>& rows) {
    for (const Span& x : columns) {
        std::transform(rows.begin(), rows.end(), std::back_inserter(parts), [&x](const Span& y) {
            return PixelBox{x.from, y.from, x.to, y.to};
        });
    }
}

} // namespace

ShipExtent ShipExtent::of(SpaceShip& ship) {
    if (!ship.getIsAlive()) {
        return ShipExtent();
    }
    return around(*ship.getPos(), ship.getShieldLeft() > 0, !ship.getLasers().empty());
}

ShipExtent ShipExtent::around(const SDL_Rect& hitBox, bool ring, bool beams) {
    ShipExtent extent;
    if (hitBox.w == 0 || hitBox.h == 0) {
        return extent;
    }
    const int reach = ring ? kRingReach : 0;
    const int left = hitBox.x;
    const int top = hitBox.y;
    const int right = left + hitBox.w;
    const int bottom = top + hitBox.h;
    addParts(extent.m_parts, wrapped(left - reach, right + reach),
             wrapped(top - reach, bottom + reach));
    if (beams) {
        // Each beam starts left of its own cell, as the cell's x once wrapped.
        std::vector<Span> dashes = wrapped(left - kBeamStart, right - kBeamStart);
        for (Span& span : dashes) {
            span.from = std::min(span.from, kBeamEnd);
        }
        dashes.erase(std::remove_if(dashes.begin(), dashes.end(),
                                    [](const Span& s) { return s.to <= kBeamEnd; }),
                     dashes.end());
        addParts(extent.m_parts, dashes, wrapped(top, bottom));
    }
    return extent;
}

bool ShipExtent::meets(const PixelBox& box) const {
    return std::any_of(m_parts.begin(), m_parts.end(),
                       [&box](const PixelBox& part) { return part.meets(box); });
}

int ShipExtent::rightEdgeAcross(int top, int bottom) const {
    int edge = kNowhere;
    for (const PixelBox& part : m_parts) {
        if (part.top < bottom && top < part.bottom) {
            edge = std::max(edge, part.right);
        }
    }
    return edge;
}

int ShipExtent::bottomEdgeAcross(int left, int right) const {
    int edge = kNowhere;
    for (const PixelBox& part : m_parts) {
        if (part.left < right && left < part.right) {
            edge = std::max(edge, part.bottom);
        }
    }
    return edge;
}
