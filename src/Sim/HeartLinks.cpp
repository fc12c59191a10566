// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sim/HeartLinks.h"

#include "Rules/CellJoins.h"

#include <algorithm>
#include <iterator>

namespace {

using Step = CellStep;

// The heart sends its search out in this order...
constexpr Step heartOrder[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
// ...and every cell examined afterwards looks at and queues its neighbours
// in the order of the joins themselves.
constexpr const Step (&cellOrder)[4] = kCellJoins;

} // namespace

HeartLinks::HeartLinks(Uint8** solid, Uint16 dimH, Uint16 dimW, Uint16 heartY, Uint16 heartX)
    : m_solid(solid), m_dimH(dimH), m_dimW(dimW),
      m_network(static_cast<std::size_t>(dimH) * dimW, unvisited) {
    // Without an armoured heart inside the grid the search is skipped and every entry stays
    // unvisited, so isCutOff() then holds for each armoured cell.
    if (m_solid != nullptr && inside(heartY, heartX) && m_solid[heartY][heartX] != 0) {
        search(heartY, heartX);
    }
}

Sint8 HeartLinks::entry(Uint16 row, Uint16 col) const {
    return inside(row, col) ? at(row, col) : unvisited;
}

// Testing for unvisited is enough: a cell is queued only from a linked neighbour, so an armoured
// one ends up linked, and notLinked is left only on empty cells.
bool HeartLinks::isCutOff(Uint16 row, Uint16 col) const {
    return m_solid != nullptr && inside(row, col) && m_solid[row][col] != 0 &&
           at(row, col) == unvisited;
}

bool HeartLinks::inside(int row, int col) const {
    return row >= 0 && col >= 0 && row < m_dimH && col < m_dimW;
}

// Cells are stored row by row: in a grid 5 wide, row 2, column 3 is entry 13. The index is not
// checked, so callers test inside() first.
Sint8& HeartLinks::at(int row, int col) {
    return m_network[static_cast<std::size_t>(row) * m_dimW + static_cast<std::size_t>(col)];
}

Sint8 HeartLinks::at(int row, int col) const {
    return m_network[static_cast<std::size_t>(row) * m_dimW + static_cast<std::size_t>(col)];
}

void HeartLinks::search(Uint16 heartY, Uint16 heartX) {
    // Marked before the queue runs, since the first cells examined can be linked only by touching
    // the heart.
    at(heartY, heartX) = linked;
    for (const Step& step : heartOrder) {
        if (inside(heartY + step.dy, heartX + step.dx)) {
            push(heartY + step.dy, heartX + step.dx);
        }
    }
    while (!m_q.empty()) {
        const Actor cell = m_q.front();
        m_q.pop_front();
        ++m_queueSteps;
        examine(cell);
    }
}

void HeartLinks::examine(const Actor& cell) {
    const int row = cell.idY;
    const int col = cell.idX;
    // A cell without armour, or one that no linked cell touches, holds nothing.
    if (m_solid[row][col] == 0 || !touchesLinked(row, col)) {
        // The mark keeps the cell from being queued again; its neighbours are not queued from
        // here, so the search does not cross gaps.
        at(row, col) = notLinked;
        return;
    }
    at(row, col) = linked;
    for (const Step& step : cellOrder) {
        pushUnvisited(row + step.dy, col + step.dx);
    }
}

bool HeartLinks::touchesLinked(int row, int col) const {
    return std::any_of(std::begin(cellOrder), std::end(cellOrder), [&](const Step& step) {
        return inside(row + step.dy, col + step.dx) && at(row + step.dy, col + step.dx) == linked;
    });
}

void HeartLinks::push(int row, int col) {
    // Marked on entering the queue, not on leaving it; otherwise two linked neighbours could both
    // queue the same cell.
    at(row, col) = waiting;
    m_q.push_back(Actor{static_cast<Uint16>(row), static_cast<Uint16>(col)});
}

void HeartLinks::pushUnvisited(int row, int col) {
    if (inside(row, col) && at(row, col) == unvisited) {
        push(row, col);
    }
}
