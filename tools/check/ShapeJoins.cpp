// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShapeJoins.h"

#include "Rules/CellJoins.h"

#include <algorithm>
#include <cstdint>
#include <deque>

namespace {

// Necks are looked for in shapes of up to this many grid cells: a ship many
// times the window's size has other findings enough.
constexpr std::size_t kMostNeckGrid = std::size_t{1} << 20;
constexpr std::uint32_t kNone = UINT32_MAX;

class Grid {
public:
    explicit Grid(const ShipShape& shape)
        : m_shape(shape), m_rows(shape.rows), m_columns(shape.columns) {}

    std::size_t size() const { return m_rows * m_columns; }
    std::size_t indexOf(std::size_t row, std::size_t column) const {
        return row * m_columns + column;
    }
    ShapeCell cellOf(std::size_t index) const {
        return {static_cast<std::uint16_t>(index / m_columns),
                static_cast<std::uint16_t>(index % m_columns)};
    }
    bool isCell(std::size_t index) const {
        return m_shape.cells[index / m_columns][index % m_columns] != ' ';
    }
    // The index of the cell joined to index by the step, or kNone.
    std::uint32_t joined(std::size_t index, const CellStep& step) const {
        const long row = static_cast<long>(index / m_columns) + step.dy;
        const long column = static_cast<long>(index % m_columns) + step.dx;
        if (row < 0 || column < 0 || row >= static_cast<long>(m_rows) ||
            column >= static_cast<long>(m_columns)) {
            return kNone;
        }
        const std::size_t next =
            indexOf(static_cast<std::size_t>(row), static_cast<std::size_t>(column));
        return isCell(next) ? static_cast<std::uint32_t>(next) : kNone;
    }

private:
    const ShipShape& m_shape;
    std::size_t m_rows;
    std::size_t m_columns;
};

std::vector<bool> reachedFrom(const Grid& grid, std::size_t heart) {
    std::vector<bool> reached(grid.size(), false);
    std::deque<std::size_t> queue{heart};
    reached[heart] = true;
    while (!queue.empty()) {
        const std::size_t at = queue.front();
        queue.pop_front();
        for (const CellStep& step : kCellJoins) {
            const std::uint32_t next = grid.joined(at, step);
            if (next != kNone && !reached[next]) {
                reached[next] = true;
                queue.push_back(next);
            }
        }
    }
    return reached;
}

// A depth-first walk from the heart that keeps, for every cell, the earliest
// cell its part of the walk reaches back to: a cell is a neck for each of
// its branches that reaches back no further than the cell itself. Only the
// necks nearest the heart are kept: a neck inside another's piece goes with
// that piece.
std::vector<ShapeNeck> necksFrom(const Grid& grid, std::size_t heart) {
    std::vector<std::uint32_t> order(grid.size(), 0);
    std::vector<std::uint32_t> low(grid.size(), 0);
    std::vector<std::uint32_t> parent(grid.size(), kNone);
    std::vector<std::uint32_t> size(grid.size(), 0);
    std::vector<std::size_t> cutOff(grid.size(), 0);
    struct Visit {
        std::size_t cell;
        std::size_t step;
    };
    std::vector<Visit> walk{{heart, 0}};
    std::vector<std::size_t> found{heart};
    std::uint32_t clock = 1;
    order[heart] = low[heart] = clock;
    size[heart] = 1;
    while (!walk.empty()) {
        Visit& top = walk.back();
        const std::size_t at = top.cell;
        if (top.step < std::size(kCellJoins)) {
            const std::uint32_t next = grid.joined(at, kCellJoins[top.step++]);
            if (next == kNone) {
                continue;
            }
            if (order[next] == 0) {
                parent[next] = static_cast<std::uint32_t>(at);
                order[next] = low[next] = ++clock;
                size[next] = 1;
                walk.push_back({next, 0});
                found.push_back(next);
            } else if (next != parent[at]) {
                low[at] = std::min(low[at], order[next]);
            }
            continue;
        }
        walk.pop_back();
        const std::uint32_t up = parent[at];
        if (up == kNone) {
            continue;
        }
        low[up] = std::min(low[up], low[at]);
        size[up] += size[at];
        if (up != heart && low[at] >= order[up]) {
            cutOff[up] += size[at];
        }
    }
    // Parents are found before their children: the neck whose piece holds a
    // cell is known when the cell comes.
    std::vector<bool> inPiece(grid.size(), false);
    for (const std::size_t cell : found) {
        const std::uint32_t up = parent[cell];
        if (up != kNone) {
            inPiece[cell] =
                inPiece[up] || (up != heart && cutOff[up] > 0 && low[cell] >= order[up]);
        }
    }
    std::vector<ShapeNeck> necks;
    for (std::size_t k = 0; k < grid.size(); ++k) {
        if (cutOff[k] > 0 && !inPiece[k]) {
            necks.push_back({grid.cellOf(k), cutOff[k]});
        }
    }
    std::stable_sort(necks.begin(), necks.end(),
                     [](const ShapeNeck& a, const ShapeNeck& b) { return a.cutOff > b.cutOff; });
    return necks;
}

} // namespace

ShapeJoins joinsOf(const ShipShape& shape) {
    ShapeJoins joins;
    if (!shape.heartStands()) {
        return joins;
    }
    const Grid grid(shape);
    const std::size_t heart = grid.indexOf(shape.heartRow, shape.heartColumn);
    const std::vector<bool> reached = reachedFrom(grid, heart);
    for (std::size_t k = 0; k < grid.size(); ++k) {
        if (grid.isCell(k) && !reached[k]) {
            joins.loose.push_back(grid.cellOf(k));
        }
    }
    if (grid.size() <= kMostNeckGrid) {
        joins.necks = necksFrom(grid, heart);
    }
    return joins;
}
