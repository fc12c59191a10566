// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_TESTS_SHOTTESTSUPPORT_H
#define KORVATH_TESTS_SHOTTESTSUPPORT_H

// What the tests of the weapons share: a fixture on a fresh fake platform
// that sees the frame a shot draws and strikes an armour grid with a shot, a
// shot aged by a number of frames, and the target of the thirteen-cell blast.

#include "ArmourGrid.h"
#include "DrawnFrame.h"
#include "FakePlatform.h"
#include "Shot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ShotFixture : public ::testing::Test {
protected:
    void SetUp() override { FakePlatform::reset(); }

    // The texts a shot draws in one frame.
    static std::vector<DrawCall> drawn(Shot& shot) {
        return drawnFrame([&shot] { shot.draw(nullptr); });
    }

    // The shot against the grid, as a ship hands its armour to it.
    static bool strike(Shot& shot, ArmourGrid& grid) {
        return shot.damageSolid(grid.solid(), grid.dimH(), grid.dimW(), grid.hitbox());
    }
};

inline void updateTimes(Shot& shot, int frames) {
    for (int i = 0; i < frames; ++i) {
        shot.update();
    }
}

// The impact cell is (2, 2) for a shot coming from the left along row 2. The
// map names the cells of the blast: I the impact cell, S the four beside it,
// C the four diagonal to it, F the four two cells away.
inline const Cells blastTarget = {
    {255, 255, 255, 255, 255}, {255, 255, 255, 255, 255}, {0, 0, 255, 255, 255},
    {255, 255, 255, 255, 255}, {255, 255, 255, 255, 255},
};
inline const std::vector<std::string> blastMap = {
    "..F..", ".CSC.", "FSISF", ".CSC.", "..F..",
};

#endif
