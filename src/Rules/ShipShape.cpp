// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rules/ShipShape.h"

#include "Common/TextFile.h"
#include "Rules/CpuCosts.h"
#include "Rules/GameLimits.h"
#include "Rules/LaserColours.h"
#include "Rules/MountCodes.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// Characters that face the other way once the player's ship is turned round.
constexpr std::pair<char, char> mirrorPairs[] = {
    {'(', ')'}, {'/', '\\'}, {'<', '>'}, {'[', ']'}, {'{', '}'},
};

char mirrored(char c) {
    for (const std::pair<char, char>& pair : mirrorPairs) {
        if (c == pair.first) {
            return pair.second;
        }
        if (c == pair.second) {
            return pair.first;
        }
    }
    return c;
}

// Wraps round in 16 bits like the ship's own columns: the heart of an empty
// mirrored shape lies outside any grid.
std::uint16_t mirroredColumn(std::uint16_t col, std::uint16_t width) {
    return static_cast<std::uint16_t>(width - 1 - col);
}

std::size_t widestLine(const std::vector<std::string>& lines) {
    std::size_t widest = 0;
    for (const std::string& line : lines) {
        widest = std::max(widest, line.size());
    }
    return widest;
}

// Every line becomes a row as wide as the widest; the last 'm' is the heart.
void fillCells(ShipShape& shape, const std::vector<std::string>& tempo) {
    shape.cells.reserve(shape.rows);
    for (std::uint16_t i = 0; i < shape.rows; ++i) {
        std::string row = tempo[i];
        row.resize(shape.columns, ' ');
        for (std::uint16_t j = 0; j < shape.columns; ++j) {
            if (row[j] == 'm') {
                shape.heartRow = i;
                shape.heartColumn = j;
            }
        }
        shape.cells.push_back(std::move(row));
    }
}

// Every cell is tested on its own, so groups may overlap: "[{r}" is a mount
// on the '{' and a laser on the 'r'.
void findRoleAt(ShipShape& shape, std::uint16_t i, std::uint16_t j) {
    const std::string& row = shape.cells[i];
    const char c = row[j];
    const char next = row[j + 1];
    const std::uint16_t nextColumn = static_cast<std::uint16_t>(j + 1);
    if (c == '[') {
        const int weapId = mountWeapon(next);
        if (weapId > 0 && weapId < kWeaponIdCount) {
            shape.mounts[weapId].push_back(ShapeCell{i, nextColumn});
        }
    } else if (c == '(' && next == ')') {
        shape.shields.push_back(ShapeCell{i, j});
    } else if (j + 2 < shape.columns && c == '{' && row[j + 2] == '}') {
        const LaserColour& colour = laserColour(next);
        shape.lasers.push_back(
            ShapeLaser{i, nextColumn, colour.r, colour.g, colour.b, kLaserAlpha});
    }
}

void findRoles(ShipShape& shape) {
    for (std::uint16_t i = 0; i < shape.rows; ++i) {
        for (std::uint16_t j = 0; j + 1 < shape.columns; ++j) {
            findRoleAt(shape, i, j);
        }
    }
}

// Every row turned round, the roles following their cells, and the
// characters that point one way turned too.
void mirror(ShipShape& shape) {
    for (std::string& row : shape.cells) {
        std::reverse(row.begin(), row.end());
        std::transform(row.begin(), row.end(), row.begin(), mirrored);
    }
    shape.heartColumn = mirroredColumn(shape.heartColumn, shape.columns);
    for (std::vector<ShapeCell>& mounts : shape.mounts) {
        for (ShapeCell& mount : mounts) {
            mount.column = mirroredColumn(mount.column, shape.columns);
        }
    }
    for (ShapeCell& shield : shape.shields) {
        shield.column = mirroredColumn(shield.column, shape.columns);
    }
    for (ShapeLaser& laser : shape.lasers) {
        laser.column = mirroredColumn(laser.column, shape.columns);
    }
}

} // namespace

ShipShape ShipShape::read(const std::string& path, bool facingLeft) {
    std::vector<std::string> tempo;
    if (!readLinesWithin(path, kMaxShapeSide, kMaxShapeSide, tempo)) {
        ShipShape tooLarge;
        tooLarge.fits = false;
        return tooLarge;
    }
    return fromLines(tempo, facingLeft);
}

ShipShape ShipShape::fromLines(const std::vector<std::string>& tempo, bool facingLeft) {
    ShipShape shape;
    const std::size_t width = widestLine(tempo);
    if (tempo.size() > kMaxShapeSide || width > kMaxShapeSide) {
        shape.fits = false;
        return shape;
    }
    shape.rows = static_cast<std::uint16_t>(tempo.size());
    shape.columns = static_cast<std::uint16_t>(width);
    fillCells(shape, tempo);
    // Roles are found on the shape as drawn, facing right, before any mirroring.
    findRoles(shape);
    if (facingLeft) {
        mirror(shape);
    }
    return shape;
}

std::uint32_t ShipShape::cellCount() const {
    std::uint32_t count = 0;
    for (const std::string& row : cells) {
        count += static_cast<std::uint32_t>(row.size() - std::count(row.begin(), row.end(), ' '));
    }
    return count;
}

std::uint32_t ShipShape::cpuNeed() const {
    MountCounts counts{};
    for (std::size_t weapId = 0; weapId < counts.size(); ++weapId) {
        counts[weapId] = static_cast<std::uint32_t>(mounts[weapId].size());
    }
    return ::cpuNeed(cellCount(), counts, static_cast<std::uint32_t>(shields.size()));
}

bool ShipShape::heartStands() const {
    return heartRow < rows && heartColumn < columns && cells[heartRow][heartColumn] != ' ';
}
