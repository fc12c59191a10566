// SPDX-License-Identifier: GPL-3.0-or-later
// The guided weapons: the missile that flies to its aim column, turns a right
// angle and dives toward the aim row, and the Brexit pair flying diagonals.

#include "Shot/Brexit.h"
#include "Shot/Missile.h"
#include "ShotTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Checks steering, drawing and armour damage of two weapons on small hand-written grids. A shot is
// built at a chosen point, moved with update() or updateTimes(), then compared with exact pixel
// positions or handed to strike(), which returns whether it hit. A test that expects a hit
// compares the whole grid afterwards, so damage to a wrong cell shows up as well as missing
// damage. Missile tests that need a dive reach it by flying to the aim column or by calling turn()
// directly, since the leg decides whether a row or a column is searched.
class GuidedShotTest : public ShotFixture {};

// --- Missile ---

TEST_F(GuidedShotTest, APlayersMissileCorrectsItsTurnByTheFramesOfItsDive) {
    struct Case {
        Sint16 yMe, yHim;
        bool ally;
        Sint16 decay;
    };
    // The correction is the height difference divided by 22, the pixels a dive covers in a frame,
    // with the fraction dropped: 220 gives 10, 21 gives 0, 22 gives 1 and 700 gives 31. The sign
    // of the difference does not matter, and an enemy missile gets 0 at any height.
    const Case cases[] = {{100, 320, true, 10}, {320, 100, true, 10}, {300, 300, true, 0},
                          {300, 321, true, 0},  {300, 322, true, 1},  {100, 320, false, 0},
                          {600, 0, false, 0},   {700, 0, true, 31}};
    for (const Case& c : cases) {
        Missile missile(1000, c.yMe, 500, c.yHim, c.ally);
        EXPECT_EQ(missile.getDecay(), c.decay) << c.yMe << " to " << c.yHim;
        EXPECT_EQ(missile.getXHim(), 500);
        EXPECT_EQ(missile.getDir(), 0);
        EXPECT_EQ(missile.getX(), 1000);
        EXPECT_EQ(missile.getY(), c.yMe);
    }
}

// Level heights give a correction of 0, so this isolates the drift of a player's aim, which moves
// one pixel right each frame while the missile flies 28 left. After 17 frames they stand at 517
// and 524, so the missile has not yet arrived.
TEST_F(GuidedShotTest, APlayersMissileTurnsUpOnItsEighteenthUpdateWhenAimedAlongItsRow) {
    Missile missile(1000, 300, 500, 300, true);
    for (int frame = 1; frame <= 17; ++frame) {
        missile.update();
        ASSERT_EQ(missile.getDir(), 0) << "frame " << frame;
        EXPECT_EQ(missile.getX(), 1000 - 28 * frame) << "frame " << frame;
        EXPECT_EQ(missile.getXHim(), 500 + frame) << "frame " << frame;
        EXPECT_EQ(missile.getY(), 300);
    }
    missile.update(); // x 496 and aim 518: the aim column is reached
    // An aim on the missile's own row counts as up, because down needs an aim strictly below.
    EXPECT_EQ(missile.getDir(), -1);
    // The turn puts the missile on the aim column itself, not at the 496 its last step reached, so
    // it dives exactly along the column.
    EXPECT_EQ(missile.getX(), 518);
    EXPECT_EQ(missile.getY(), 300);
    // The frame of the turn leaves y alone; the dive starts one update later, at 22 pixels a
    // frame.
    missile.update();
    EXPECT_EQ(missile.getX(), 518);
    EXPECT_EQ(missile.getY(), 278);
}

TEST_F(GuidedShotTest, APlayersMissileLaunchedAboveItsAimTurnsDownPastTheAimColumn) {
    Missile missile(1000, 100, 500, 320, true);
    updateTimes(missile, 18);
    EXPECT_EQ(missile.getDir(), 1);
    // The aim has drifted to 518 after 18 frames, and the correction of 10 for a height of 220 is
    // added at the turn. That allows for the target's drift during the dive too.
    EXPECT_EQ(missile.getX(), 528);
    // Ten frames of 22 pixels end at y 320, the aim row, which is the dive length that the
    // correction of 10 was worked out for.
    for (int frame = 1; frame <= 10; ++frame) {
        missile.update();
        EXPECT_EQ(missile.getY(), 100 + 22 * frame);
        EXPECT_EQ(missile.getX(), 528) << "it never turns again";
        EXPECT_EQ(missile.getDir(), 1);
    }
}

TEST_F(GuidedShotTest, AnEnemyMissileKeepsItsAimPointAndHasNoCorrection) {
    struct Case {
        Sint16 yHim;
        Sint8 dir;
    };
    // The three aims lie level with, one pixel above and one pixel below the missile's row of 300,
    // so they pin the exact point where the choice between up and down changes.
    for (const Case& c : {Case{300, -1}, Case{299, -1}, Case{301, 1}}) {
        Missile missile(100, 300, 400, c.yHim, false);
        // Ten steps of 28 bring the missile to 380, still short of 400. The eleventh would reach
        // 408 and is pulled back to the aim column.
        for (int frame = 1; frame <= 10; ++frame) {
            missile.update();
            ASSERT_EQ(missile.getDir(), 0);
            EXPECT_EQ(missile.getX(), 100 + 28 * frame);
            EXPECT_EQ(missile.getXHim(), 400);
        }
        missile.update(); // x 408 has passed the aim column
        EXPECT_EQ(missile.getX(), 400);
        EXPECT_EQ(missile.getDir(), c.dir) << "aim y " << c.yHim;
        EXPECT_EQ(missile.getXHim(), 400);
    }
}

// The constructor without a target must leave a missile on its first leg for the whole crossing.
// Forty frames take the player's from 1200 to 80 and the enemy's from 50 to 1170, with the
// direction checked at each step.
TEST_F(GuidedShotTest, AMissileWithoutTargetFliesStraightOn) {
    Missile player(1200, 300, true);
    Missile enemy(50, 300, false);
    EXPECT_EQ(player.getXHim(), 0);
    EXPECT_EQ(player.getDecay(), 0);
    for (int frame = 1; frame <= 40; ++frame) {
        player.update();
        enemy.update();
        ASSERT_EQ(player.getDir(), 0);
        ASSERT_EQ(enemy.getDir(), 0);
    }
    EXPECT_EQ(player.getX(), 1200 - 40 * 28);
    EXPECT_EQ(enemy.getX(), 50 + 40 * 28);
    EXPECT_EQ(enemy.getY(), 300);
}

TEST_F(GuidedShotTest, AMissileAimedFarLeftOfTheWindowLeavesItBeforeTurning) {
    Missile missile(1200, 300, -10000, 0, true);
    // The loop ends on the 43rd update, when x goes from 24 to -4. The assertion inside it also
    // covers that last step, and the aim is still thousands of pixels further left.
    while (missile.getX() > 0) {
        missile.update();
        ASSERT_EQ(missile.getDir(), 0);
    }
}

TEST_F(GuidedShotTest, AMissileIsDrawnHeadFirstOnEachLeg) {
    struct Piece {
        const char* text;
        int x, y;
    };
    // One row of the drawing table: the aim height and the number of updates put the missile on a
    // given leg, and the pieces are the text calls expected there, in order.
    struct Case {
        const char* name;
        Sint16 yHim;
        bool ally;
        int updates;
        std::vector<Piece> pieces; // relative to the missile's centre
    };
    // A level missile is a single two-character text, while a diving one takes two calls stacked
    // eight pixels apart, with the arrow on the leading end. Eleven updates are just enough to
    // turn: 100 plus 11 times 28 passes the aim at 400, and y is still 300.
    const std::vector<Case> cases = {
        {"player's, flying left", 300, true, 0, {{"<-", -8, -4}}},
        {"enemy's, flying right", 300, false, 0, {{"->", -8, -4}}},
        {"diving down", 500, false, 11, {{"|", -4, -8}, {"v", -4, 0}}},
        {"climbing up", 100, false, 11, {{"^", -4, -8}, {"|", -4, 0}}},
    };
    for (const Case& c : cases) {
        Missile missile(100, 300, 400, c.yHim, c.ally);
        updateTimes(missile, c.updates);
        const std::vector<DrawCall> calls = drawn(missile);
        // The count is asserted before the loop because the loop indexes both lists with the same
        // i.
        ASSERT_EQ(calls.size(), c.pieces.size()) << c.name;
        for (size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].text, c.pieces[i].text) << c.name;
            EXPECT_EQ(calls[i].x, missile.getX() + c.pieces[i].x) << c.name;
            EXPECT_EQ(calls[i].y, missile.getY() + c.pieces[i].y) << c.name;
            EXPECT_EQ(calls[i].r, 255) << c.name;
            EXPECT_EQ(calls[i].g, 120) << c.name;
            EXPECT_EQ(calls[i].b, 0) << c.name;
            EXPECT_EQ(calls[i].a, 255) << c.name;
        }
        missile.setExist(false);
        EXPECT_TRUE(drawn(missile).empty()) << c.name;
    }
}

TEST_F(GuidedShotTest, AMissileOnItsRowBlowsUpOnTheFirstArmourOfTheRow) {
    const Cells before = {
        {255, 255, 255, 255, 255}, {255, 255, 255, 255, 255}, {0, 0, 255, 255, 255},
        {255, 255, 255, 255, 255}, {255, 255, 255, 255, 255},
    };
    ArmourGrid grid(before);
    // The missile stands over column 3, but the blast must centre on column 2. An enemy shot's row
    // is searched from the left, and columns 0 and 1 are empty there, so its own column does not
    // choose the impact.
    Missile missile(grid.centreX(3), grid.centreY(2), 1000, 0, false);
    EXPECT_TRUE(strike(missile, grid));
    EXPECT_FALSE(missile.getExist());
    // The map places the damage by letter: 255 at the impact, 250 on the eight cells around it and
    // 200 on the four tips two cells away.
    EXPECT_EQ(grid.cells(), afterBlow(before,
                                      {
                                          "..F..",
                                          ".CSC.",
                                          "FSISF",
                                          ".CSC.",
                                          "..F..",
                                      },
                                      {{'I', 255}, {'S', 250}, {'C', 250}, {'F', 200}}));
}

// Column 2 is armoured in rows 1 and 3 only.
const Cells diveTarget = {
    {255, 255, 0, 255, 255},   {255, 255, 255, 255, 255}, {255, 255, 0, 255, 255},
    {255, 255, 255, 255, 255}, {255, 255, 0, 255, 255},
};

TEST_F(GuidedShotTest, ADivingMissileEntersItsColumnFromTheTopOrTheBottom) {
    struct Case {
        const char* name;
        // It only sets the direction of the dive. The cell struck is in row 1 or row 3, not in the
        // aim row.
        int aimRow; // the aim point's row, below or above the missile's row 2
        std::vector<std::string> map;
    };
    const Case cases[] = {
        {"diving down", 4, {".CSC.", "FSISF", ".CSC.", "..F..", "....."}},
        {"climbing up", 0, {".....", "..F..", ".CSC.", "FSISF", ".CSC."}},
    };
    for (const Case& c : cases) {
        ArmourGrid grid(diveTarget);
        Missile missile(0, grid.centreY(2), grid.centreX(2), grid.centreY(c.aimRow), false);
        // Turning by hand skips the flight: it moves the missile from x 0 to the aim column and
        // picks the direction, while y stays on row 2. Being an enemy's, it has no correction that
        // would shift the column.
        missile.turn();
        ASSERT_EQ(missile.getX(), grid.centreX(2));
        EXPECT_TRUE(strike(missile, grid)) << c.name;
        // Going down, the search starts at the top and meets row 1; going up, it starts at the
        // bottom and meets row 3. Tips that would fall outside the grid are left off the map.
        EXPECT_EQ(grid.cells(),
                  afterBlow(diveTarget, c.map, {{'I', 255}, {'S', 250}, {'C', 250}, {'F', 200}}))
            << c.name;
    }
}

TEST_F(GuidedShotTest, AMissileFindingNoArmourOnItsPathFliesOn) {
    // The only armour is in column 1, above and below the middle row. The first missile searches
    // row 1 and the second column 0, so neither may find it.
    const Cells before = {{0, 7, 0}, {0, 0, 0}, {0, 7, 0}};
    ArmourGrid grid(before);
    Missile along(grid.centreX(1), grid.centreY(1), true);
    EXPECT_FALSE(strike(along, grid));
    EXPECT_TRUE(along.getExist());
    Missile diving(0, grid.centreY(1), grid.centreX(0), 1000, false);
    diving.turn();
    EXPECT_FALSE(strike(diving, grid));
    EXPECT_TRUE(diving.getExist());
    EXPECT_EQ(grid.cells(), before);
}

// --- Brexit ---

TEST_F(GuidedShotTest, ABrexitPairFliesTwoDiagonalsFromOnePoint) {
    struct Case {
        bool up;
        bool ally;
        int vx, vy;
    };
    // The side sets the sign of vx and the flag sets the sign of vy, independently: 18 across and
    // 9 up or down, so the path drops or climbs one pixel for two across.
    const Case cases[] = {
        {true, false, 18, -9}, {false, false, 18, 9}, {true, true, -18, -9}, {false, true, -18, 9}};
    for (const Case& c : cases) {
        Brexit shot(640, 360, c.up, c.ally);
        EXPECT_EQ(shot.getVx(), c.vx);
        EXPECT_EQ(shot.getVy(), c.vy);
        updateTimes(shot, 3);
        EXPECT_EQ(shot.getX(), 640 + 3 * c.vx);
        EXPECT_EQ(shot.getY(), 360 + 3 * c.vy);
    }
}

TEST_F(GuidedShotTest, ABrexitShotIsAGreenCross) {
    Brexit shot(640, 360, true, true);
    const std::vector<DrawCall> calls = drawn(shot);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "X");
    EXPECT_EQ(calls[0].x, 636);
    EXPECT_EQ(calls[0].y, 356);
    EXPECT_EQ(calls[0].r, 0);
    EXPECT_EQ(calls[0].g, 255);
    EXPECT_EQ(calls[0].b, 0);
    EXPECT_EQ(calls[0].a, 255);
    shot.setExist(false);
    EXPECT_TRUE(drawn(shot).empty());
}

TEST_F(GuidedShotTest, ABrexitShotStrikesTheFirstArmourWhereItsDiagonalEntered) {
    // The enemy's downward shot stands over (3, 3), past the armour at (1, 1)
    // on its diagonal: it goes back to (0, 0) and strikes (1, 1), the cell
    // after it and the cell below it; (4, 4) ahead is spared.
    const Cells before = {
        {0, 0, 0, 0, 0, 0}, {0, 200, 100, 0, 0, 0}, {0, 255, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 200, 0},   {0, 0, 0, 0, 0, 0},
    };
    ArmourGrid grid(before);
    Brexit shot(grid.centreX(3), grid.centreY(3), false, false);
    EXPECT_TRUE(strike(shot, grid));
    EXPECT_FALSE(shot.getExist());
    Cells expected = before;
    // Each of the three cells loses 150 and stops at zero: 200 leaves 50, 100 leaves 0 and 255
    // leaves 105.
    expected[1][1] = 50;
    expected[1][2] = 0;
    expected[2][1] = 105;
    EXPECT_EQ(grid.cells(), expected);
}

TEST_F(GuidedShotTest, APlayersUpwardBrexitShotWalksItsDiagonalFromTheBottomRight) {
    // Over (2, 2), flying up and left: back to (4, 4), then forward to the
    // armour at (1, 1); the cell after it is (1, 0), the next row up (0, 1).
    const Cells before = {
        {0, 160, 0, 0, 0}, {90, 200, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0},
    };
    ArmourGrid grid(before);
    Brexit shot(grid.centreX(2), grid.centreY(2), true, true);
    ASSERT_TRUE(strike(shot, grid));
    // The same 150 applies to the mirrored pattern: 160 leaves 10, 200 leaves 50 and 90 is used
    // up. The neighbours follow the direction of flight, left and up instead of right and down.
    const Cells expected = {
        {0, 10, 0, 0, 0}, {0, 50, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0},
    };
    EXPECT_EQ(grid.cells(), expected);
}

TEST_F(GuidedShotTest, ABrexitShotOnAnEdgeCellDoesNotBackTrack) {
    // The enemy's upward shot over (0, 2) is on the top edge already: it
    // strikes there, though (1, 1) behind it on its diagonal has armour.
    const Cells before = {
        {0, 0, 200, 200, 0},
        {0, 200, 0, 0, 0},
        {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},
    };
    ArmourGrid grid(before);
    Brexit shot(grid.centreX(2), grid.centreY(0), true, false);
    ASSERT_TRUE(strike(shot, grid));
    // The impact cell and the one to its right drop from 200 to 50. The third cell of the pattern
    // would lie above the top row, so it is skipped.
    const Cells expected = {
        {0, 0, 50, 50, 0},
        {0, 200, 0, 0, 0},
        {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},
    };
    EXPECT_EQ(grid.cells(), expected);
}

TEST_F(GuidedShotTest, ABrexitShotWhoseDiagonalHoldsNoArmourFliesOn) {
    struct Case {
        const char* name;
        Cells before;
        int row, col;
        bool up, ally;
    };
    // The first two grids hold armour beside the diagonal but none on it, so a search that strayed
    // by a cell would report a hit. The last two have a single row or column, where a diagonal
    // step leaves the grid at once.
    const Case cases[] = {
        {"down and right, off the bottom", {{0, 0, 0}, {0, 0, 0}, {9, 9, 0}}, 1, 1, false, false},
        {"up and left, off the top", {{0, 0, 9}, {0, 0, 9}, {0, 0, 0}}, 1, 1, true, true},
        {"one row, off the far side", {{0, 0, 0, 0}}, 0, 1, false, false},
        {"one column, off the side", {{0}, {0}, {0}}, 1, 0, false, true},
    };
    for (const Case& c : cases) {
        ArmourGrid grid(c.before);
        Brexit shot(grid.centreX(c.col), grid.centreY(c.row), c.up, c.ally);
        EXPECT_FALSE(strike(shot, grid)) << c.name;
        EXPECT_TRUE(shot.getExist()) << c.name;
        EXPECT_EQ(grid.cells(), c.before) << c.name;
    }
}

// On a ship of one row every diagonal leaves the grid after one cell: the
// shot strikes only armour right under it.
TEST_F(GuidedShotTest, ABrexitShotOnAOneRowShipStrikesOnlyTheCellUnderIt) {
    const Cells before = {{0, 0, 200, 200}};
    ArmourGrid grid(before);
    // Armour starts in the very next column, so a hit here would mean that the shot searched along
    // the row.
    Brexit overGap(grid.centreX(1), grid.centreY(0), false, false);
    EXPECT_FALSE(strike(overGap, grid));
    EXPECT_EQ(grid.cells(), before);
    Brexit overArmour(grid.centreX(2), grid.centreY(0), true, false);
    ASSERT_TRUE(strike(overArmour, grid));
    EXPECT_EQ(grid.cells(), (Cells{{0, 0, 50, 50}}));
}

} // namespace
