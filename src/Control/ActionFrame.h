// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_CONTROL_ACTIONFRAME_H
#define KORVATH_CONTROL_ACTIONFRAME_H

// What the controls said in one frame, as plain data: every action held or
// pressed, the pointer, and the window's requests. A mission reads its
// controls from one of these, live or recorded, so that a recorded mission
// plays again exactly.

#include "Control/Action.h"

#include <bitset>

struct ActionFrame {
    std::bitset<kActionCount> held;
    std::bitset<kActionCount> pressed;
    // The pointer in the picture's pixels, and its motion in the frame.
    int x = 0;
    int y = 0;
    int xRel = 0;
    int yRel = 0;
    // The window asked to close (sticky), or lost the keyboard.
    bool close = false;
    bool focusLost = false;
    // Alt held, for Alt+Return.
    bool alt = false;

    bool operator==(const ActionFrame& other) const {
        return held == other.held && pressed == other.pressed && x == other.x && y == other.y &&
               xRel == other.xRel && yRel == other.yRel && close == other.close &&
               focusLost == other.focusLost && alt == other.alt;
    }
    bool operator!=(const ActionFrame& other) const { return !(*this == other); }
};

#endif
