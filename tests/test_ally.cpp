// SPDX-License-Identifier: GPL-3.0-or-later
// The player's ship: loaded turned round beyond the right edge, it glides in
// to its entry position, moves up and down inside the window under the
// player's hand and, with the thruster on, flies off to the left for good.

#include "Ally.h"
#include "FakePlatform.h"
#include "TestSupport.h"
#include "ships/ShipTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

class AllyTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        // With 0, reading the clock does not move it; only delays, flips and the test itself do.
        FakePlatform::setSpinReads(0);
    }
    // A ship 5 cells wide (40 pixels) and 5 high.
    void loadFiveByFive(Ally& ally) {
        // The m sits at row 2, column 2, the cell the dead ship test clears. At 8 pixels a cell
        // the ship is 40 pixels each way, from which the entry at 1160 and the lowest place at 680
        // follow.
        loadRows(ally, {"#####", "#####", "##m##", "#####", "#####"});
        ally.giveHitManager(&m_hits);
    }
    ScratchDir m_dir;
    ScriptedHits m_hits;
};

TEST_F(AllyTest, ANewPlayersShipIsOfThePlayersSideWithTheThrusterOff) {
    Ally ally;
    EXPECT_TRUE(ally.isAllySide());
    EXPECT_EQ(ally.getXFront(), 0);
    EXPECT_FALSE(ally.getThruster());
    EXPECT_EQ(ally.getPos()->x, 1100);
    EXPECT_EQ(ally.getPos()->y, 300);
}

TEST_F(AllyTest, LoadingPlacesTheShipBeyondTheRightEdgeTurnedRound) {
    Ally ally;
    // Starts somewhere else, so that the checks below prove loading resets both coordinates.
    ally.setPos(50, 100);
    loadRows(ally, {"[-m", "###"});
    // Turning round reverses each row and also flips the bracket, so [ becomes ].
    EXPECT_EQ(shapeRows(ally), (Rows{"m-]", "###"}));
    EXPECT_EQ(ally.getPos()->x, 1280);
    // Three columns of 8 pixels make 24, so the entry is 1176.
    EXPECT_EQ(ally.getPos()->y, 300);
    // Its right edge comes to rest at 1200.
    EXPECT_EQ(ally.getXFront(), 1200 - 24);
}

TEST_F(AllyTest, LoadingSwitchesTheThrusterOff) {
    Ally ally;
    loadFiveByFive(ally);
    ally.enableThruster(true);
    EXPECT_TRUE(ally.getThruster());
    loadFiveByFive(ally);
    EXPECT_FALSE(ally.getThruster());
}

TEST_F(AllyTest, TheShipGlidesInTwoPixelsAFrameThenStays) {
    Ally ally;
    loadFiveByFive(ally);
    ASSERT_EQ(ally.getXFront(), 1160);
    // From 1280 to 1160 is 120 pixels, which takes exactly 60 frames at 2 each; the 30 frames
    // after them must change nothing.
    for (int frame = 1; frame <= 60; ++frame) {
        ally.update();
        ASSERT_EQ(ally.getPos()->x, 1280 - 2 * frame) << "frame " << frame;
    }
    for (int frame = 0; frame < 30; ++frame) {
        ally.update();
    }
    EXPECT_EQ(ally.getPos()->x, 1160);
}

TEST_F(AllyTest, AnOddDistanceLeavesTheShipOnePixelLeftOfItsEntry) {
    Ally ally;
    loadFiveByFive(ally);
    // The glide takes whole steps of 2 while the ship is right of 1160: 1165, 1163, 1161, 1159. It
    // is not pulled back to the entry afterwards.
    ally.setPos(1165, 300);
    for (int frame = 0; frame < 10; ++frame) {
        ally.update();
    }
    EXPECT_EQ(ally.getPos()->x, 1159);
}

TEST_F(AllyTest, TheThrusterAddsThreePixelsAFrameToTheLeft) {
    Ally ally;
    loadFiveByFive(ally);
    // Placed on its entry the ship no longer glides, so the thruster's 3 pixels are seen alone.
    ally.setPos(1160, 300);
    ally.enableThruster(true);
    for (int frame = 1; frame <= 5; ++frame) {
        ally.update();
        EXPECT_EQ(ally.getPos()->x, 1160 - 3 * frame);
    }
    // Right of the entry position it moves 5 a frame.
    ally.setPos(1200, 300);
    ally.update();
    EXPECT_EQ(ally.getPos()->x, 1195);
    ally.enableThruster(false);
    // With the thruster off, a ship left of its entry stays put: the glide works only leftwards.
    ally.setPos(1000, 300);
    ally.update();
    EXPECT_EQ(ally.getPos()->x, 1000);
}

TEST_F(AllyTest, AShipFlyingOffToTheLeftStaysOffAndNeverWrapsRound) {
    Ally ally;
    loadFiveByFive(ally);
    // Positions are 16-bit, with -32768 the lowest. Two steps of 3 reach -32766; a third would
    // pass the limit and wrap to the far right, so the ship must stop at -32768.
    ally.setPos(-32760, 300);
    ally.enableThruster(true);
    for (int frame = 0; frame < 5; ++frame) {
        ally.update();
    }
    EXPECT_EQ(ally.getPos()->x, -32768);
    // Minutes of thrust later it is still far off on the left.
    ally.setPos(1160, 300);
    // The 33928 pixels from 1160 down to the limit take 11310 frames at 3 each, so the ship spends
    // the rest of the loop held there.
    for (int frame = 0; frame < 20000; ++frame) {
        ally.update();
    }
    EXPECT_EQ(ally.getPos()->x, -32768);
}

TEST_F(AllyTest, AGlideFromFarRightStopsAtTheEntry) {
    Ally ally;
    loadFiveByFive(ally);
    ally.setPos(32767, 300);
    // From 32767 the glide needs 15804 steps of 2, well within the loop, and the odd start ends it
    // at 1159.
    for (int frame = 0; frame < 20000; ++frame) {
        ally.update();
    }
    EXPECT_EQ(ally.getPos()->x, 1159);
}

TEST_F(AllyTest, ADeadShipStillGlidesAndThrusts) {
    Ally ally;
    loadFiveByFive(ally);
    // Clearing the m cell is what kills the ship. It still moves 2 + 3 = 5 pixels, but its hits
    // are no longer asked for.
    ally.getSolid()[2][2] = 0;
    ASSERT_FALSE(ally.getIsAlive());
    ally.enableThruster(true);
    ally.update();
    EXPECT_EQ(ally.getPos()->x, 1275);
    EXPECT_EQ(m_hits.colideCalls, 0);
}

TEST_F(AllyTest, TheShipTakesItsHitsBeforeMoving) {
    Ally ally;
    loadFiveByFive(ally);
    // The blow lands only on a box still at 1280. The frame's glide would take it to 1278, so a
    // ship that moved first would show a different box.
    m_hits.blow = [](Uint8**, Uint16, Uint16, const SDL_Rect& box) { return box.x == 1280; };
    ally.update();
    EXPECT_EQ(m_hits.colideCalls, 1);
    EXPECT_TRUE(m_hits.lastSide);
    EXPECT_EQ(m_hits.lastBox.x, 1280);
}

// One scroll: the starting height, the motion given (negative is up) and the height expected after
// it.
struct ScrollCase {
    const char* what;
    Sint16 y;
    int rel;
    Sint16 after;
};

TEST_F(AllyTest, ScrollingKeepsTheShipInsideTheWindow) {
    // 40 pixels high: the lowest place is 680.
    const ScrollCase cases[] = {
        {"up past the top", 5, -10, 0},
        {"down past the bottom", 670, 30, 680},
        {"within the window", 300, -25, 275},
        {"exactly to the top", 10, -10, 0},
        {"exactly to the bottom", 670, 10, 680},
        {"no motion", 123, 0, 123},
        {"far up", 300, -5000, 0},
        {"far down", 300, 5000, 680},
    };
    // A new ship for each case, so no position carries over. For example 670 + 30 = 700 is held at
    // 680, and 5 - 10 = -5 at 0, while x must not change.
    for (const ScrollCase& c : cases) {
        Ally ally;
        loadFiveByFive(ally);
        ally.setPos(1160, c.y);
        ally.scroll(c.rel);
        EXPECT_EQ(ally.getPos()->y, c.after) << c.what;
        EXPECT_EQ(ally.getPos()->x, 1160) << c.what;
    }
}

} // namespace
