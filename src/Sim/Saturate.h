// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SIM_SATURATE_H
#define KORVATH_SIM_SATURATE_H

// 16-bit sums that stop at the limits of their type instead of wrapping: a
// ship that flies off for good stays off, and shield points that cannot be
// held stay at the most there can be.

#include <SDL.h>

#include <algorithm>
#include <limits>

inline Uint16 addSaturated(Uint16 value, Uint16 add) {
    const int sum = value + add;
    return static_cast<Uint16>(std::min(sum, static_cast<int>(std::numeric_limits<Uint16>::max())));
}

inline Sint16 moveSaturated(Sint16 value, int delta) {
    const long sum = static_cast<long>(value) + delta;
    const long low = std::numeric_limits<Sint16>::min();
    const long high = std::numeric_limits<Sint16>::max();
    return static_cast<Sint16>(std::clamp(sum, low, high));
}

#endif
