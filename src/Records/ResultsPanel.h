// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RECORDS_RESULTSPANEL_H
#define KORVATH_RECORDS_RESULTSPANEL_H

// The results of a mission on the mission screen, right of the overlay's
// texts (the wave, the planet, "Mission accomplie !" or "GAME OVER" and the
// rows under them, which end by x 340) where nothing else is drawn: on a
// dark backdrop once the mission is complete; larger, framed in red and
// with its cause once it is lost, beside the "GAME OVER" banner.

#include "Records/MissionReport.h"
#include "Screens/TextColour.h"

#include <SDL.h>

#include <string>
#include <vector>

class ResultsPanel {
public:
    struct Line {
        Sint16 x;
        Sint16 y;
        std::string text;
        TextColour colour;
    };

    // The panel's texts, top to bottom.
    static std::vector<Line> lines(const MissionReport& result);
    // The backdrop under them (the frame's outer edge for a lost mission).
    static SDL_Rect backdrop(const MissionReport& result);
    static void draw(SDL_Surface* screen, const MissionReport& result);

    static const char* const kWonTitle;
    static const char* const kLostTitle;
    static const char* const kHeartCause;
    static const char* const kEnemyCause;
    static const char* const kAssisted;
    static const char* const kEnding[3];
};

#endif
