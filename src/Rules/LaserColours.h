// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RULES_LASERCOLOURS_H
#define KORVATH_RULES_LASERCOLOURS_H

// The beam colours of the laser cells "{x}", by the letter between the
// braces. Ships colour their lasers with it, and the data checker names the
// letters a shape file may use.

#include <algorithm>
#include <cstdint>
#include <iterator>

struct LaserColour {
    char letter;
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
};

constexpr LaserColour kLaserColours[] = {
    {'y', 0, 255, 255},
    {'r', 255, 0, 0},
    {'g', 0, 255, 0},
    {'b', 0, 0, 255},
};
// Any other letter draws a white beam, which the half-transparent laser
// shows as grey.
constexpr LaserColour kOtherLaserColour = {'\0', 255, 255, 255};
// Every beam is half transparent.
constexpr std::uint8_t kLaserAlpha = 128;

// The colour of the letter's beam, kOtherLaserColour when it names none.
inline const LaserColour& laserColour(char letter) {
    const LaserColour* end = std::end(kLaserColours);
    const LaserColour* found =
        std::find_if(std::begin(kLaserColours), end,
                     [letter](const LaserColour& c) { return c.letter == letter; });
    return found == end ? kOtherLaserColour : *found;
}

// True when the letter is one of the table's.
inline bool isLaserColourLetter(char letter) {
    return &laserColour(letter) != &kOtherLaserColour;
}

#endif
