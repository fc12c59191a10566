// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CHECK_SHAPECHECK_H
#define KORVATH_CHECK_SHAPECHECK_H

// Checks one ship's shape file: measures it byte by byte as the game reads
// it, then, when it fits the ship model, reads it for a ship of the given
// side with the game's own shape reader and tells what the game will make of
// it: its size, heart, mounts, shield cells and CPU need, the cells that are
// not joined to the heart, the necks whose loss cuts parts off, and the blank
// lines that split the ship.

#include "CheckTables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Report;

// What the game makes of a shape file.
struct ShapeInfo {
    bool found = false;
    // Read as a ship: the file fits the 16-bit ship model.
    bool loaded = false;
    bool alive = false;
    std::size_t width = 0;
    std::size_t height = 0;
    std::uint32_t cpu = 0;
    std::array<std::size_t, kWeaponCount> mounts{};
    std::size_t shieldCells = 0;
    std::size_t lasers = 0;
    // 1-based line of the first mount of each weapon identifier (0: none).
    std::array<std::size_t, kWeaponCount> firstMountLine{};
    // The grid as the game fills it, facing the way the ship flies; ' '
    // where there is no cell.
    std::vector<std::string> cells;
};

class ShapeCheck {
public:
    // ally: the player's side, whose ships are mirrored when read.
    ShapeCheck(std::string path, bool ally);

    // Reports what is wrong with the file; a missing file is left to the
    // caller, which knows who asked for it (found stays false).
    ShapeInfo check(Report& report) const;

private:
    void readAsTheGame(ShapeInfo& info, bool hasHeartMark, Report& report) const;

    std::string m_path;
    bool m_ally;
};

#endif
