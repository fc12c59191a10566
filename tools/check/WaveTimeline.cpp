// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveTimeline.h"

#include "CheckTables.h"
#include "Report.h"
#include "Rules/GameLimits.h"
#include "Text/Tr.h"

#include <algorithm>
#include <cstddef>

namespace {

// The findings name the pace in words.
static_assert(kFoeSpeed == 1 && kFrameMilliseconds == 16,
              "the findings speak of 1 pixel a frame, 62.5 frames a second");

// The start of a wave may stay empty this long, in milliseconds.
constexpr long kLongestEmptyScreen = 10000;
// Ships that lie on others past this many are counted in one finding.
constexpr std::size_t kMostOverlapFindings = 10;

std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

// When a ship is on screen, in frames from the wave's first: the wave's
// ships are placed in one frame and fly from the next.
struct Span {
    // Points into the caller's list of flights, so a span holds only while that list stands
    // unchanged.
    const WaveFlight* flight;
    // The first frame a column of it is inside the window.
    long enter;
    // The first frame it has gone past the right edge.
    long leave;
};

// After n frames the left edge is at x + n * speed. At speed 1, a right edge at -5 needs 6 frames
// to reach 1, the first place past 0, and enter is 5 / 1 + 1 = 6; an edge already inside gives 0.
Span spanOf(const WaveFlight& flight) {
    const long width = static_cast<long>(flight.info->width) * kCellPixels;
    const long x = flight.placement.x;
    const long speed = kFoeSpeed;
    // The right edge comes inside once it is past x 0; the ship is gone once
    // its left edge is at the window's width.
    const long enter = x + width > 0 ? 0 : (-(x + width)) / speed + 1;
    // Rounds up, so that a last partial step counts as a whole frame; at speed 1 it is just the
    // distance from x to the window's width.
    const long leave = (kWindowWidth - x + speed - 1) / speed;
    return {&flight, enter, leave};
}

// A ship that the player sees: some of its rows are inside the window.
bool onScreenRows(const WaveFlight& flight) {
    // An edge that only touches the window shows nothing: a ship whose bottom is at y 0, or whose
    // top is at the window's height, is left out.
    const long top = flight.placement.y;
    const long height = static_cast<long>(flight.info->height) * kCellPixels;
    return top < kWindowHeight && top + height > 0;
}

std::string shipOf(const WaveFlight& flight) {
    return trf("enemy ship %1", {quoted(flight.entry->record.shipName)});
}

// Rounds down, for b above 0, where C++'s own division rounds toward zero. With b = 8, -1 gives
// -((1 + 7) / 8) = -1 and -8 gives -(15 / 8) = -1; plain -1 / 8 is 0 and would put a pixel left of
// the ship in its first column.
long floorDiv(long a, long b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The cells of b that cover a cell of a, where the game places both.
std::size_t coveredCells(const WaveFlight& a, const WaveFlight& b) {
    const std::vector<std::string>& under = a.info->cells;
    const std::vector<std::string>& over = b.info->cells;
    // Positions are taken from a's top left corner, so that dividing them by the cell size gives
    // rows and columns of a.
    const long dx = static_cast<long>(b.placement.x) - a.placement.x;
    const long dy = static_cast<long>(b.placement.y) - a.placement.y;
    const long rows = static_cast<long>(under.size());
    const long columns = static_cast<long>(a.info->width);
    // The bounds come before the look-up, as the neighbours tried below may lie outside a. It
    // counts on every row of a being at least info->width characters long.
    const auto isCell = [&](long row, long column) {
        return row >= 0 && column >= 0 && row < rows && column < columns &&
               under[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] != ' ';
    };
    std::size_t covered = 0;
    for (std::size_t r = 0; r < over.size(); ++r) {
        const long py = dy + static_cast<long>(r) * kCellPixels;
        // A cell of b out of line with a's grid touches two rows of a: with 8-pixel cells and py =
        // 4, r0 is 0 and r1 is 11 / 8 = 1. In line, both are the same row.
        const long r0 = floorDiv(py, kCellPixels);
        const long r1 = floorDiv(py + kCellPixels - 1, kCellPixels);
        if (r1 < 0 || r0 >= rows) {
            continue;
        }
        for (std::size_t c = 0; c < over[r].size(); ++c) {
            if (over[r][c] == ' ') {
                continue;
            }
            const long px = dx + static_cast<long>(c) * kCellPixels;
            const long c0 = floorDiv(px, kCellPixels);
            const long c1 = floorDiv(px + kCellPixels - 1, kCellPixels);
            // Both ships have cells of one size, so the four corners find every cell touched. A
            // cell of b that touches several still counts once, which keeps covered at or below
            // the number of b's cells.
            if (isCell(r0, c0) || isCell(r0, c1) || isCell(r1, c0) || isCell(r1, c1)) {
                ++covered;
            }
        }
    }
    return covered;
}

// A cheap test that spares the cell by cell one. The comparisons are strict: boxes that only share
// an edge do not meet.
bool boxesMeet(const WaveFlight& a, const WaveFlight& b) {
    const auto meet = [](long startA, long lengthA, long startB, long lengthB) {
        return startA < startB + lengthB && startB < startA + lengthA;
    };
    const long cell = kCellPixels;
    return meet(a.placement.x, static_cast<long>(a.info->width) * cell, b.placement.x,
                static_cast<long>(b.info->width) * cell) &&
           meet(a.placement.y, static_cast<long>(a.info->height) * cell, b.placement.y,
                static_cast<long>(b.info->height) * cell);
}

} // namespace

std::string secondsOf(long frames) {
    // Whole numbers, rounded to the nearest hundredth: 30001 frames of 16 ms are 480016 ms, and
    // (480016 + 5) / 10 = 48002 gives 480 and 2, the 2 padded to "02". Frames must not be
    // negative.
    const long hundredths = (frames * kFrameMilliseconds + 5) / 10;
    const long cents = hundredths % 100;
    return trf("%1.%2 s",
               {std::to_string(hundredths / 100), (cents < 10 ? "0" : "") + std::to_string(cents)});
}

void checkTimeline(const std::string& wavePath, const std::vector<WaveFlight>& flights,
                   Report& report) {
    std::vector<Span> spans;
    for (const WaveFlight& flight : flights) {
        if (onScreenRows(flight)) {
            spans.push_back(spanOf(flight));
        }
    }
    if (spans.empty()) {
        return;
    }
    // The walk below needs the ships by their entry, not by their place in the file. Ships that
    // enter in the same frame keep the file's order, so the findings come out the same each time.
    std::stable_sort(spans.begin(), spans.end(),
                     [](const Span& a, const Span& b) { return a.enter < b.enter; });
    const Span& first = spans.front();
    const WaveEntry& firstEntry = *first.flight->entry;
    // 625 frames are exactly 10000 ms and pass; 626 frames, 10016 ms, are told.
    if (first.enter * kFrameMilliseconds > kLongestEmptyScreen) {
        report.add(Severity::Warning, wavePath, firstEntry.delayLine, firstEntry.delayColumn,
                   trf("%1, the first of its wave to come on screen, comes %2 after the wave "
                       "starts (its delay of %3 is in pixels, flown at 1 pixel a frame, 62.5 "
                       "frames a second): the screen stays empty that long",
                       {shipOf(*first.flight), secondsOf(first.enter),
                        std::to_string(firstEntry.record.shipLate)}));
    }
    // The ship that leaves last among those walked so far, which need not be the one just before:
    // a ship 80 pixels wide entering at frame 1 leaves after one 8 pixels wide entering at frame
    // 11. It points into spans, which must not grow from here on.
    const Span* lastOut = &first;
    for (std::size_t k = 1; k < spans.size(); ++k) {
        const Span& span = spans[k];
        // A ship that enters in the very frame the last one leaves gives no finding.
        if (span.enter > lastOut->leave) {
            const WaveEntry& entry = *span.flight->entry;
            report.add(Severity::Warning, wavePath, entry.delayLine, entry.delayColumn,
                       trf("%1 comes on screen %2 after the wave starts, when every ship before it "
                           "has left (the last to leave, %3 of line %4, at %5): the player must "
                           "shoot them all down before they get past the right edge, and then "
                           "faces an empty screen for at least %6",
                           {shipOf(*span.flight), secondsOf(span.enter), shipOf(*lastOut->flight),
                            std::to_string(lastOut->flight->entry->record.line),
                            secondsOf(lastOut->leave), secondsOf(span.enter - lastOut->leave)}));
        }
        if (span.leave > lastOut->leave) {
            lastOut = &span;
        }
    }
}

void checkOverlaps(const std::string& wavePath, const std::vector<WaveFlight>& flights,
                   Report& report) {
    std::size_t told = 0;
    std::size_t untold = 0;
    std::size_t firstUntold = 0;
    // Each ship is told once, for the first ship in the file that it lies on: with three ships in
    // one place, the second and the third are both told against the first.
    for (std::size_t b = 1; b < flights.size(); ++b) {
        for (std::size_t a = 0; a < b; ++a) {
            if (!boxesMeet(flights[a], flights[b])) {
                continue;
            }
            const std::size_t covered = coveredCells(flights[a], flights[b]);
            if (covered == 0) {
                continue;
            }
            const WaveRecord& record = flights[b].entry->record;
            // Past the limit the search goes on only to count. The break makes untold a number of
            // ships, not of pairs, and the line kept is that of the first ship left out.
            if (told == kMostOverlapFindings) {
                firstUntold = untold == 0 ? record.line : firstUntold;
                ++untold;
                break;
            }
            // Spaces are holes in the shape and not cells, so covered equals cells just when every
            // cell of the ship touches one of the other; that case gets the longer sentence.
            std::size_t cells = 0;
            for (const std::string& row : flights[b].info->cells) {
                cells += static_cast<std::size_t>(
                    std::count_if(row.begin(), row.end(), [](char c) { return c != ' '; }));
            }
            report.add(Severity::Warning, wavePath, record.line, record.column,
                       trf(covered == cells
                               ? N_("%1 lies on %2 of line %3: %4 of its %5 cells cover cells of "
                                    "that ship, and as every enemy flies at the same speed, they "
                                    "stay so for the whole flight: the game draws the later over "
                                    "the earlier, and the player sees one ship where there are two")
                               : N_("%1 lies on %2 of line %3: %4 of its %5 cells cover cells of "
                                    "that ship, and as every enemy flies at the same speed, they "
                                    "stay so for the whole flight: the game draws the later over "
                                    "the earlier"),
                           {shipOf(flights[b]), shipOf(flights[a]),
                            std::to_string(flights[a].entry->record.line), std::to_string(covered),
                            std::to_string(cells)}));
            ++told;
            break;
        }
    }
    if (untold > 0) {
        report.add(Severity::Warning, wavePath, firstUntold, 0,
                   trf(untold == 1 ? N_("%1 more ship from here on lie on a ship before them")
                                   : N_("%1 more ships from here on lie on a ship before them"),
                       {std::to_string(untold)}));
    }
}
