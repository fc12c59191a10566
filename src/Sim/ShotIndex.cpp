// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sim/ShotIndex.h"

#include <algorithm>
#include <cstddef>

namespace {

// Buckets are 32 pixels square: a few cells of a ship, a few frames of a
// shot's flight.
constexpr int bucketShift = 5;
constexpr int bucketSize = 1 << bucketShift;

int sideOf(bool ally) {
    return ally ? 1 : 0;
}

} // namespace

ShotIndex::ShotIndex(const SDL_Rect& area)
    : m_area(area), m_columns(std::max(1, (area.w + bucketSize - 1) / bucketSize)),
      m_rows(std::max(1, (area.h + bucketSize - 1) / bucketSize)) {
    const std::size_t buckets = static_cast<std::size_t>(m_columns) * m_rows;
    for (Side& side : m_sides) {
        side.bucketStart.assign(buckets + 1, 0);
        side.cursor.assign(buckets, 0);
    }
}

void ShotIndex::clear() {
    for (Side& side : m_sides) {
        side.added.clear();
        side.sorted.clear();
        side.appended.clear();
        std::fill(side.bucketStart.begin(), side.bucketStart.end(), 0);
    }
}

void ShotIndex::add(bool ally, Sint16 x, Sint16 y, Uint32 place) {
    m_sides[sideOf(ally)].added.push_back(Entry{x, y, place});
}

void ShotIndex::addAppended(bool ally, Sint16 x, Sint16 y, Uint32 place) {
    m_sides[sideOf(ally)].appended.push_back(Entry{x, y, place});
}

std::size_t ShotIndex::appended() const {
    return m_sides[0].appended.size() + m_sides[1].appended.size();
}

void ShotIndex::finish() {
    for (Side& side : m_sides) {
        sortIntoBuckets(side);
    }
}

// Positions are clamped onto the area before they are cut into buckets, so a
// point outside it, and a box reaching out of it, meet in the border buckets:
// the bucket of a point inside a box always lies within the box's buckets.
int ShotIndex::column(int x) const {
    return std::clamp(x - m_area.x, 0, std::max(0, m_area.w - 1)) >> bucketShift;
}

int ShotIndex::row(int y) const {
    return std::clamp(y - m_area.y, 0, std::max(0, m_area.h - 1)) >> bucketShift;
}

int ShotIndex::bucketOf(const Entry& e) const {
    return row(e.y) * m_columns + column(e.x);
}

// A counting sort: the entries keep their order within a bucket, so each
// bucket lists its shots by increasing place.
void ShotIndex::sortIntoBuckets(Side& side) {
    std::fill(side.bucketStart.begin(), side.bucketStart.end(), 0);
    for (const Entry& e : side.added) {
        ++side.bucketStart[static_cast<std::size_t>(bucketOf(e)) + 1];
    }
    for (std::size_t b = 1; b < side.bucketStart.size(); ++b) {
        side.bucketStart[b] += side.bucketStart[b - 1];
    }
    std::copy(side.bucketStart.begin(), side.bucketStart.end() - 1, side.cursor.begin());
    side.sorted.resize(side.added.size());
    for (const Entry& e : side.added) {
        side.sorted[side.cursor[static_cast<std::size_t>(bucketOf(e))]++] = e;
    }
    side.added.clear();
}

void ShotIndex::collect(bool ally, const SDL_Rect& box, std::vector<Uint32>& places) const {
    // Strictly inside: from one pixel past the left and top edges to one
    // pixel before the right and bottom ones.
    const int left = box.x;
    const int top = box.y;
    const int right = left + static_cast<int>(box.w);
    const int bottom = top + static_cast<int>(box.h);
    if (right - left < 2 || bottom - top < 2) {
        return;
    }
    const auto inside = [=](const Entry& e) {
        return left < e.x && e.x < right && top < e.y && e.y < bottom;
    };
    const Side& side = m_sides[sideOf(ally)];
    const std::size_t first = places.size();
    const int firstColumn = column(left + 1);
    const int lastColumn = column(right - 1);
    for (int r = row(top + 1); r <= row(bottom - 1); ++r) {
        // The buckets of one row of the box lie side by side in the list.
        const std::size_t rowStart = static_cast<std::size_t>(r) * m_columns;
        const Uint32 begin = side.bucketStart[rowStart + static_cast<std::size_t>(firstColumn)];
        const Uint32 end = side.bucketStart[rowStart + static_cast<std::size_t>(lastColumn) + 1];
        for (Uint32 i = begin; i < end; ++i) {
            if (inside(side.sorted[i])) {
                places.push_back(side.sorted[i].place);
            }
        }
    }
    std::sort(places.begin() + static_cast<std::ptrdiff_t>(first), places.end());
    // Appended later, they come later in the list.
    for (const Entry& e : side.appended) {
        if (inside(e)) {
            places.push_back(e.place);
        }
    }
}
