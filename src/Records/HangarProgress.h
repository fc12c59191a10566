// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RECORDS_HANGARPROGRESS_H
#define KORVATH_RECORDS_HANGARPROGRESS_H

// The pilot's progress in the hangar: a row per planet of the level index,
// marked "[X]" once the pilot has won it, with its best score and fastest
// win. In the level panel's half, below the chosen entry's lines and the
// two rows of why a planet is refused, down to the row above the bottom
// hint's; when they do not all fit there, the rows around the chosen planet.

#include "Records/PilotRecords.h"
#include "Screens/TextColour.h"

#include <SDL.h>

#include <cstddef>
#include <string>
#include <vector>

class HangarProgress {
public:
    struct Line {
        Sint16 x;
        Sint16 y;
        std::string text;
        TextColour colour;
    };

    // The rows for the planets, on a screen of that size, the chosen entry
    // (planets[selected]) holding entryLines lines.
    static std::vector<Line> lines(const std::vector<std::string>& planets,
                                   const PilotRecords& records, std::size_t entryLines,
                                   std::size_t selected, int screenWidth, int screenHeight);
    static void draw(SDL_Surface* screen, const std::vector<std::string>& planets,
                     const PilotRecords& records, std::size_t entryLines, std::size_t selected);

    static const char* const kHeading;
    // One planet's row: mark, name, best score (six digits) and fastest win.
    static std::string row(const std::string& planet, const PilotRecords& records);
};

#endif
