// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_TESTS_ARMOURGRID_H
#define KORVATH_TESTS_ARMOURGRID_H

// A ship's armour grid for the shot tests: written as a table of armour
// values, one row per line, laid out like a ship's grid (rows allocated one by
// one, each exactly as wide as the grid, so the address sanitizer reports any
// step outside it), with the hit box of a ship at a given pixel position.

#include <SDL.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using Cells = std::vector<std::vector<int>>;

class ArmourGrid {
public:
    explicit ArmourGrid(const Cells& cells, Sint16 left = 100, Sint16 top = 200)
        : m_left(left), m_top(top) {
        for (const std::vector<int>& line : cells) {
            m_rows.emplace_back(line.begin(), line.end());
        }
        m_dimH = static_cast<Uint16>(m_rows.size());
        m_dimW = m_rows.empty() ? 0 : static_cast<Uint16>(m_rows.front().size());
        for (std::vector<Uint8>& row : m_rows) {
            m_pointers.push_back(row.data());
        }
    }

    // A grid of dimH rows by dimW columns, every cell at the same armour.
    static ArmourGrid filled(Uint16 dimH, Uint16 dimW, int armour, Sint16 left = 100,
                             Sint16 top = 200) {
        return ArmourGrid(Cells(dimH, std::vector<int>(dimW, armour)), left, top);
    }

    ArmourGrid(ArmourGrid&& other) noexcept = default;
    ArmourGrid(const ArmourGrid&) = delete;
    ArmourGrid& operator=(const ArmourGrid&) = delete;

    Uint8** solid() { return m_pointers.empty() ? nullptr : m_pointers.data(); }
    Uint16 dimH() const { return m_dimH; }
    Uint16 dimW() const { return m_dimW; }
    // The ship's hit box: the grid's top-left pixel, 8 pixels a cell.
    SDL_Rect hitbox() const {
        return SDL_Rect{m_left, m_top, static_cast<Uint16>(8 * m_dimW),
                        static_cast<Uint16>(8 * m_dimH)};
    }
    // Centre of a cell in window pixels, where a mount fires from and where a
    // shot over that cell may stand.
    Sint16 centreX(int col) const { return static_cast<Sint16>(m_left + 8 * col + 4); }
    Sint16 centreY(int row) const { return static_cast<Sint16>(m_top + 8 * row + 4); }

    int at(int row, int col) const { return m_rows[row][col]; }
    void set(int row, int col, int armour) { m_rows[row][col] = static_cast<Uint8>(armour); }
    Cells cells() const {
        Cells out;
        for (const std::vector<Uint8>& row : m_rows) {
            out.emplace_back(row.begin(), row.end());
        }
        return out;
    }

private:
    Sint16 m_left;
    Sint16 m_top;
    Uint16 m_dimH = 0;
    Uint16 m_dimW = 0;
    std::vector<std::vector<Uint8>> m_rows;
    std::vector<Uint8*> m_pointers;
};

// What a grid keeps after a blow drawn as a map over it: each letter of the
// map names the damage its cell takes ('.' for none); armour stops at 0.
inline Cells afterBlow(const Cells& before, const std::vector<std::string>& map,
                       const std::map<char, int>& damage) {
    Cells after = before;
    for (size_t row = 0; row < after.size(); ++row) {
        for (size_t col = 0; col < after[row].size(); ++col) {
            const auto found = damage.find(map[row][col]);
            if (found != damage.end()) {
                after[row][col] = std::max(0, after[row][col] - found->second);
            }
        }
    }
    return after;
}

#endif
