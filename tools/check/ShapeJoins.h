// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CHECK_SHAPEJOINS_H
#define KORVATH_CHECK_SHAPEJOINS_H

// How a shape holds together, followed along the joins the ship's break-up
// follows (side by side, never by a corner) from its heart: the cells never
// joined to it, which the ship loses at its first hit, and the necks, the
// cells whose loss cuts others off the heart, with how many go with each.

#include "Rules/ShipShape.h"

#include <cstddef>
#include <vector>

struct ShapeNeck {
    ShapeCell cell;
    // The cells that break away with the neck, the neck not counted.
    std::size_t cutOff;
};

struct ShapeJoins {
    // In reading order.
    std::vector<ShapeCell> loose;
    // The necks nearest the heart, each with a piece of its own (a neck
    // inside another's piece goes with it): biggest pieces first, then in
    // reading order; empty when the shape is too large to look for them.
    std::vector<ShapeNeck> necks;
};

// The joins of a shape whose heart stands; grid coordinates as read, so a
// mirrored shape gives mirrored columns.
ShapeJoins joinsOf(const ShipShape& shape);

#endif
