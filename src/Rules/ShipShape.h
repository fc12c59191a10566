// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RULES_SHIPSHAPE_H
#define KORVATH_RULES_SHIPSHAPE_H

// A ship as its shape file draws it, read the one way the game reads it: the
// grid of characters, every line filled up with blanks to the widest, the
// heart cell, the mounts of each weapon identifier, the shield cells and the
// laser cells, each list in reading order, and the player's ships turned
// round to fly facing left. The ships build their grids from it and
// korvath-check tells what it makes of a modder's file, so the two never read
// a shape file differently.

#include "Rules/WeaponTable.h"

#include <cstdint>
#include <string>
#include <vector>

// One cell of the grid.
struct ShapeCell {
    std::uint16_t row;
    std::uint16_t column;
};

// One laser cell, the colour letter's, and the colour of its beam.
struct ShapeLaser {
    std::uint16_t row;
    std::uint16_t column;
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    std::uint8_t a;
};

struct ShipShape {
    // Reads the shape file at path; a missing file reads as an empty one.
    // facingLeft: the player's side, whose ships are mirrored once their
    // roles are found, so that their files face right like all others.
    static ShipShape read(const std::string& path, bool facingLeft);
    // The same reading of a file's lines (tempo), each row of the ship.
    static ShipShape fromLines(const std::vector<std::string>& tempo, bool facingLeft);

    // Cells of the shape: every character but the blank.
    std::uint32_t cellCount() const;
    // What the ship asks of a pilot's CPU capacity.
    std::uint32_t cpuNeed() const;
    // True when the heart is one of the ship's cells: a ship of this shape
    // is alive until that cell is shot away. False for an empty shape, and
    // for a shape without an 'm' whose stand-in heart is blank.
    bool heartStands() const;

    // False when the file is too large for the ship's sizes in 16-bit
    // pixels: the shape is then empty.
    bool fits = true;
    std::uint16_t rows = 0;
    std::uint16_t columns = 0;
    // rows strings of columns characters each; ' ' where there is no cell.
    std::vector<std::string> cells;
    // The last 'm' in reading order; without one, the top-left cell (the
    // top-right of a mirrored ship).
    std::uint16_t heartRow = 0;
    std::uint16_t heartColumn = 0;
    // By weapon identifier: the mount code cells that fire it. Entry 0, the
    // debris piece, stays empty.
    std::vector<ShapeCell> mounts[kWeaponIdCount];
    // The '(' of every "()".
    std::vector<ShapeCell> shields;
    std::vector<ShapeLaser> lasers;
};

#endif
