// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RULES_CELLJOINS_H
#define KORVATH_RULES_CELLJOINS_H

// How the cells of a ship hold together: side by side. A cell is joined to
// the four cells that share a side with it, above, below, left and right;
// cells that touch only at a corner are not joined. The ship's break-up
// searches its armour along these joins from the heart, and korvath-check
// follows the same joins through a modder's shape.

// A step from a cell to one it is joined to, in rows and columns.
struct CellStep {
    int dy;
    int dx;
};

// The joins of a cell, in the order the break-up looks at them.
constexpr CellStep kCellJoins[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

#endif
