// SPDX-License-Identifier: GPL-3.0-or-later
// The straight weapons: Gun bursts on the first armour of its row, Cutter cuts
// the whole column it strikes, Sniper pierces along its row with a power that
// grows with its speed.

#include "Shot/Cutter.h"
#include "Shot/Gun.h"
#include "Shot/Sniper.h"
#include "ShotTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Checks three weapons that fly level and are used up by a single strike. A strike finds the first
// armoured cell of the shot's row from the side it enters, the left for an enemy and the right for
// a player, and each weapon then spreads its damage differently. Positions inside the ship
// therefore choose the row but not the impact column. Sniper tests set the speed first through a
// number of updates, because its colour, its power and the length of its run all depend on it.
class StraightShotTest : public ShotFixture {};

TEST_F(StraightShotTest, GunAndCutterFlyAlongTheirRowAtAFixedSpeed) {
    struct Case {
        const char* name;
        // It returns a new shot through the base pointer, so one loop can cover several classes;
        // the loop takes ownership in a unique_ptr.
        std::function<Shot*()> make;
        int perFrame;
    };
    const Case cases[] = {
        {"enemy Gun", [] { return new Gun(500, 300, false); }, 18},
        {"player Gun", [] { return new Gun(500, 300, true); }, -18},
        {"enemy Cutter", [] { return new Cutter(500, 300, false); }, 16},
        {"player Cutter", [] { return new Cutter(500, 300, true); }, -16},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Shot> shot(c.make());
        for (int frame = 1; frame <= 5; ++frame) {
            shot->update();
            EXPECT_EQ(shot->getX(), 500 + frame * c.perFrame) << c.name << " frame " << frame;
            EXPECT_EQ(shot->getY(), 300) << c.name;
        }
    }
}

TEST_F(StraightShotTest, SniperAcceleratesByOneAFrameUpToForty) {
    struct Case {
        int updates;
        int moved;
        int speed;
    };
    // The shot moves at its current speed and then gains one, so n updates cover 1 + 2 + ... + n
    // pixels: 10 give 55 and 39 give 780. Speed 40 is reached after 39 updates, and from there
    // each frame adds 40, as from 780 to 820.
    const Case cases[] = {{0, 0, 1},     {1, 1, 2},     {2, 3, 3},     {10, 55, 11},
                          {38, 741, 39}, {39, 780, 40}, {40, 820, 40}, {45, 1020, 40}};
    for (const Case& c : cases) {
        Sniper enemy(0, 50, false);
        Sniper player(1200, 50, true);
        updateTimes(enemy, c.updates);
        updateTimes(player, c.updates);
        EXPECT_EQ(enemy.getX(), c.moved) << c.updates << " updates";
        EXPECT_EQ(enemy.getVelocity(), c.speed) << c.updates << " updates";
        EXPECT_EQ(player.getX(), 1200 - c.moved) << c.updates << " updates";
        EXPECT_EQ(player.getVelocity(), -c.speed) << c.updates << " updates";
        EXPECT_EQ(player.getY(), 50);
    }
}

TEST_F(StraightShotTest, EachStraightShotDrawsItsCharacterCentredOnItself) {
    struct Case {
        const char* name;
        std::function<Shot*()> make;
        const char* text;
        Uint8 r, g, b;
    };
    // The fresh Sniper has speed 1, and its blue is 255 * 1 / 40, which is 6 with the fraction
    // dropped.
    const Case cases[] = {
        {"Gun", [] { return new Gun(300, 200, true); }, "+", 255, 255, 255},
        {"Cutter", [] { return new Cutter(300, 200, false); }, "|", 255, 255, 0},
        {"fresh Sniper", [] { return new Sniper(300, 200, true); }, "=", 255, 0, 6},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Shot> shot(c.make());
        const std::vector<DrawCall> calls = drawn(*shot);
        ASSERT_EQ(calls.size(), 1u) << c.name;
        EXPECT_EQ(calls[0].text, c.text) << c.name;
        EXPECT_EQ(calls[0].x, 296) << c.name;
        EXPECT_EQ(calls[0].y, 196) << c.name;
        EXPECT_EQ(calls[0].r, c.r) << c.name;
        EXPECT_EQ(calls[0].g, c.g) << c.name;
        EXPECT_EQ(calls[0].b, c.b) << c.name;
        EXPECT_EQ(calls[0].a, 255) << c.name;
        shot->setExist(false);
        EXPECT_TRUE(drawn(*shot).empty()) << c.name << " drawn while dead";
    }
}

TEST_F(StraightShotTest, SniperTurnsMagentaAsItSpeedsUp) {
    Sniper sniper(600, 200, false);
    // Half the top speed gives half the blue: 255 * 20 / 40 is 127.
    updateTimes(sniper, 19); // speed 20
    std::vector<DrawCall> calls = drawn(sniper);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].b, 127);
    // The updates add up to 39 with the 19 before, exactly enough to reach the top speed and full
    // blue.
    updateTimes(sniper, 20); // speed 40
    calls = drawn(sniper);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].x, sniper.getX() - 4);
    EXPECT_EQ(calls[0].r, 255);
    EXPECT_EQ(calls[0].g, 0);
    EXPECT_EQ(calls[0].b, 255);
}

TEST_F(StraightShotTest, GunBurstsOnTheFirstArmourOfItsRow) {
    ArmourGrid grid(blastTarget);
    Gun gun(grid.centreX(4), grid.centreY(2), false);
    EXPECT_TRUE(strike(gun, grid));
    EXPECT_FALSE(gun.getExist());
    // The damage falls with distance: 200 at the impact, 130 on the cells directly beside it and
    // 60 on the corners and tips.
    EXPECT_EQ(grid.cells(),
              afterBlow(blastTarget, blastMap, {{'I', 200}, {'S', 130}, {'C', 60}, {'F', 60}}));
}

TEST_F(StraightShotTest, GunOnTheTopRowHitsNothingAboveIt) {
    const Cells full = ArmourGrid::filled(3, 5, 255).cells();
    ArmourGrid grid(full);
    // The shot stands over column 3, but an enemy's search starts at the left edge, so the impact
    // is the corner cell (0, 0).
    Gun gun(grid.centreX(3), grid.centreY(0), false);
    ASSERT_TRUE(strike(gun, grid));
    // In the corner only six of the thirteen blast cells exist. From 255 they keep 55 at the
    // impact, 125 beside it and 195 on the corner and the tips; nothing may wrap round to another
    // row or edge.
    const Cells expected = {
        {55, 125, 195, 255, 255},
        {125, 195, 255, 255, 255},
        {195, 255, 255, 255, 255},
    };
    EXPECT_EQ(grid.cells(), expected);
}

TEST_F(StraightShotTest, APlayerShotStrikesTheLeftmostCellWhenOnlyItIsArmoured) {
    const Cells before = {
        {255, 255, 255, 255},
        {255, 0, 0, 0},
        {255, 255, 255, 255},
    };
    ArmourGrid grid(before);
    // The search from the right passes three empty cells and must still look at column 0. A loop
    // that stopped one cell early would miss this hit.
    Gun gun(grid.centreX(2), grid.centreY(1), true);
    ASSERT_TRUE(strike(gun, grid));
    // The empty cells beside the impact stay at 0 instead of dropping below it, while the rows
    // above and below lose 130 and 60.
    const Cells expected = {
        {125, 195, 255, 255},
        {55, 0, 0, 0},
        {125, 195, 255, 255},
    };
    EXPECT_EQ(grid.cells(), expected);
}

TEST_F(StraightShotTest, AStraightShotCrossingAnEmptyRowFliesOn) {
    const Cells before = {
        {90, 90, 90},
        {0, 0, 0},
        {90, 90, 90},
    };
    struct Case {
        const char* name;
        // The shot's place depends on the grid's layout, so the maker receives the grid that the
        // shot is to cross.
        std::function<Shot*(const ArmourGrid&)> make;
    };
    const Case cases[] = {
        {"player Gun",
         [](const ArmourGrid& g) { return new Gun(g.centreX(1), g.centreY(1), true); }},
        {"enemy Gun",
         [](const ArmourGrid& g) { return new Gun(g.centreX(1), g.centreY(1), false); }},
        {"Cutter",
         [](const ArmourGrid& g) { return new Cutter(g.centreX(1), g.centreY(1), true); }},
        {"Sniper",
         [](const ArmourGrid& g) { return new Sniper(g.centreX(1), g.centreY(1), false); }},
    };
    for (const Case& c : cases) {
        ArmourGrid grid(before);
        std::unique_ptr<Shot> shot(c.make(grid));
        EXPECT_FALSE(strike(*shot, grid)) << c.name;
        EXPECT_TRUE(shot->getExist()) << c.name;
        EXPECT_EQ(grid.cells(), before) << c.name;
        const Sint16 x = shot->getX();
        // A miss must leave the motion intact as well as the alive flag, so one more update has to
        // change x.
        shot->update();
        EXPECT_NE(shot->getX(), x) << c.name << " still flies";
    }
}

TEST_F(StraightShotTest, CutterCutsThroughTheWholeColumnItStrikes) {
    // Row 1 has armour in column 0 alone, so both sides strike there. Row 0 has it at both ends,
    // which lets the player's shot from the right pick column 2.
    const Cells before = {
        {200, 0, 100},
        {50, 0, 0},
        {0, 9, 255},
        {130, 0, 128},
    };
    struct Case {
        const char* name;
        bool ally;
        int row;
        Cells after;
    };
    // Each cell of the struck column loses 128 and stops at zero: 200 leaves 72, 130 leaves 2, and
    // 50 and 100 are used up. A gap in the column does not stop the cut, so the cell in row 3 is
    // hit past the empty one in row 2.
    const Case cases[] = {
        {"enemy shot on row 1 strikes column 0",
         false,
         1,
         {{72, 0, 100}, {0, 0, 0}, {0, 9, 255}, {2, 0, 128}}},
        {"player shot on row 1 also strikes column 0",
         true,
         1,
         {{72, 0, 100}, {0, 0, 0}, {0, 9, 255}, {2, 0, 128}}},
        {"player shot on row 0 strikes column 2",
         true,
         0,
         {{200, 0, 0}, {50, 0, 0}, {0, 9, 127}, {130, 0, 0}}},
        {"enemy shot on row 2 strikes column 1",
         false,
         2,
         {{200, 0, 100}, {50, 0, 0}, {0, 0, 255}, {130, 0, 128}}},
    };
    for (const Case& c : cases) {
        ArmourGrid grid(before);
        Cutter cutter(grid.centreX(1), grid.centreY(c.row), c.ally);
        EXPECT_TRUE(strike(cutter, grid)) << c.name;
        EXPECT_FALSE(cutter.getExist()) << c.name;
        EXPECT_EQ(grid.cells(), c.after) << c.name;
    }
}

TEST_F(StraightShotTest, CutterOnAOneRowShipDamagesOnlyTheImpactCell) {
    ArmourGrid grid({{0, 200, 200}});
    Cutter cutter(grid.centreX(2), grid.centreY(0), false);
    ASSERT_TRUE(strike(cutter, grid));
    // With no rows above or below, the cut is a single hit of 128 on the first armour from the
    // left, and the armour behind it stays at 200.
    EXPECT_EQ(grid.cells(), (Cells{{0, 72, 200}}));
}

TEST_F(StraightShotTest, SniperAtFullSpeedPiercesSevenCellsLosingTenEach) {
    const Cells before = {
        {200, 200, 200, 200, 200, 200, 200},
        {255, 255, 255, 255, 255, 255, 255},
        {200, 200, 200, 200, 200, 200, 200},
    };
    // Struck by 255, 245, ..., 195; the rows beside take half the power left
    // after each cell (122, 117, ..., 92); the run ends at the far edge with
    // 185 unspent.
    const std::vector<int> beside = {78, 83, 88, 93, 98, 103, 108};
    // What is left of 255 after each hit: the first cell takes the full 255 and each later one ten
    // less, so the remainder grows by ten.
    const std::vector<int> pierced = {0, 10, 20, 30, 40, 50, 60};
    for (bool ally : {false, true}) {
        ArmourGrid grid(before);
        Sniper sniper(grid.centreX(3), grid.centreY(1), ally);
        // The 39 updates bring full speed and full power. They also carry the shot 780 pixels
        // along, but its row is unchanged, and the search still starts at the ship's edge.
        updateTimes(sniper, 39);
        ASSERT_EQ(sniper.getVelocity(), ally ? -40 : 40);
        EXPECT_TRUE(strike(sniper, grid));
        EXPECT_FALSE(sniper.getExist());
        Cells expected = {beside, pierced, beside};
        if (ally) { // the player's shot enters from the right
            // The same run starts at the other end, so the expected rows are simply mirrored.
            for (std::vector<int>& row : expected) {
                std::reverse(row.begin(), row.end());
            }
        }
        EXPECT_EQ(grid.cells(), expected) << (ally ? "player" : "enemy");
    }
}

TEST_F(StraightShotTest, SniperSpendsWhatIsLeftOnTheCellWhereTheRunStops) {
    const Cells before = {
        {100, 100, 100, 100, 100},
        {255, 255, 255, 255, 255},
        {100, 100, 100, 100, 100},
    };
    ArmourGrid grid(before);
    Sniper sniper(grid.centreX(0), grid.centreY(1), false);
    // Power is 255 * speed / 40 with the fraction dropped, so speed 5 gives 31.
    updateTimes(sniper, 4); // speed 5, power 31
    ASSERT_TRUE(strike(sniper, grid));
    // 31, 21 and 11 pierce; 1 is left for the fourth cell.
    const Cells expected = {
        {90, 95, 100, 100, 100},
        {224, 234, 244, 254, 255},
        {90, 95, 100, 100, 100},
    };
    EXPECT_EQ(grid.cells(), expected);
}

TEST_F(StraightShotTest, SniperCrossesGapsWithoutLosingPower) {
    const Cells before = {
        {200, 200, 200, 200},
        {255, 0, 0, 255},
        {200, 200, 200, 200},
    };
    ArmourGrid grid(before);
    Sniper sniper(grid.centreX(0), grid.centreY(1), false);
    updateTimes(sniper, 39);
    ASSERT_TRUE(strike(sniper, grid));
    // The first cell takes 255 and leaves 245. That carries unchanged over both gaps, where the
    // side rows still lose 122 each, and it takes the last cell down to 10. Then 235 is left, and
    // half of it, 117, brings the side cells there to 83.
    const Cells expected = {
        {78, 78, 78, 83},
        {0, 0, 0, 10},
        {78, 78, 78, 83},
    };
    EXPECT_EQ(grid.cells(), expected);
}

TEST_F(StraightShotTest, SniperBeforeItsFirstUpdateHitsOnlyTheImpactCellBySix) {
    const Cells before = ArmourGrid::filled(3, 3, 100).cells();
    ArmourGrid grid(before);
    Sniper sniper(grid.centreX(2), grid.centreY(1), false);
    EXPECT_TRUE(strike(sniper, grid));
    EXPECT_FALSE(sniper.getExist());
    Cells expected = before;
    // Speed 1 gives a power of 6, less than the ten a cell costs, so the run ends at the first
    // cell and nothing is left for the side rows. The impact is at the left edge, not under the
    // shot in column 2.
    expected[1][0] = 94;
    EXPECT_EQ(grid.cells(), expected);
}

TEST_F(StraightShotTest, SniperOnAOneRowShipPiercesWithoutTouchingRowsThatAreNotThere) {
    ArmourGrid grid({{255, 255}});
    Sniper sniper(grid.centreX(1), grid.centreY(0), true);
    updateTimes(sniper, 39);
    ASSERT_TRUE(strike(sniper, grid));
    // The player's shot enters from the right: the last cell takes 255 and the first takes the
    // remaining 245, which leaves 10.
    EXPECT_EQ(grid.cells(), (Cells{{10, 0}}));
}

} // namespace
