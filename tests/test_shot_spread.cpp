// SPDX-License-Identifier: GPL-3.0-or-later
// The spread weapons: Disper sparks whose outer blast follows their age,
// Photo shots aimed with a lead at a target point, and the Hecto charge that
// burns its way through a ship up to six times.

#include "Shot/Disper.h"
#include "Shot/Hecto.h"
#include "Shot/Photo.h"
#include "ShotTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Checks flight, colour and damage of three weapons that differ in how they find and spend a hit.
// Disper and Photo search along their path and are used up by one strike, while Hecto burns the
// cell below it and survives until its life runs out. Disper's life falls with each update and
// Hecto's with each hit, and in both it also drives the colour. Tests therefore bring a shot to
// the wanted life first, by updates or by hits, and then draw it or strike a fresh grid.
class SpreadShotTest : public ShotFixture {};

// --- Disper ---

TEST_F(SpreadShotTest, TheSparksOfAVolleyFanOutAtAboutTwentyPixelsAFrame) {
    // The forward speed is 20 less the size of vy, indexed here by vy + 4: a vy of -4 gives 16, 0
    // gives 20 and 4 gives 16 again.
    const int expectedVx[] = {16, 17, 18, 19, 20, 19, 18, 17, 16};
    for (Sint16 vy = -4; vy <= 4; ++vy) {
        const int vx = expectedVx[vy + 4];
        Disper enemy(400, 300, vy, false);
        Disper player(400, 300, vy, true);
        EXPECT_EQ(enemy.getVx(), vx) << "vy " << vy;
        // The side mirrors the horizontal speed alone; vy keeps its sign for both.
        EXPECT_EQ(player.getVx(), -vx) << "vy " << vy;
        EXPECT_EQ(enemy.getVy(), vy);
        EXPECT_EQ(player.getVy(), vy);
        EXPECT_EQ(enemy.getLife(), 25);
        player.update();
        EXPECT_EQ(player.getX(), 400 - vx);
        EXPECT_EQ(player.getY(), 300 + vy);
    }
}

TEST_F(SpreadShotTest, ASparkLivesTwentyFiveFrames) {
    Disper spark(100, 300, 2, false);
    for (int frame = 1; frame <= 24; ++frame) {
        spark.update();
        ASSERT_TRUE(spark.getExist()) << "frame " << frame;
        EXPECT_EQ(spark.getLife(), 25 - frame);
    }
    // The update that uses up the last frame of life still moves the spark, so it ends 25 full
    // steps away, at 18 across for a vy of 2.
    spark.update();
    EXPECT_FALSE(spark.getExist());
    EXPECT_EQ(spark.getX(), 100 + 25 * 18);
    EXPECT_EQ(spark.getY(), 300 + 25 * 2);
}

TEST_F(SpreadShotTest, ASparkReddensAsItAges) {
    struct Case {
        int updates;
        Uint8 g;
        Uint8 b;
    };
    // Green and blue shrink with the life left out of 25, fractions dropped. After 12 updates 13
    // are left: 255 * 13 / 25 gives 132 and 128 * 13 / 25 gives 66. With one left they are 10 and
    // 5.
    const Case cases[] = {{0, 255, 128}, {12, 132, 66}, {24, 10, 5}};
    for (const Case& c : cases) {
        Disper spark(640, 360, 0, true);
        updateTimes(spark, c.updates);
        const std::vector<DrawCall> calls = drawn(spark);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text, "*");
        EXPECT_EQ(calls[0].x, spark.getX() - 4);
        EXPECT_EQ(calls[0].y, 356);
        EXPECT_EQ(calls[0].r, 255);
        EXPECT_EQ(calls[0].g, c.g) << c.updates << " updates";
        EXPECT_EQ(calls[0].b, c.b) << c.updates << " updates";
        EXPECT_EQ(calls[0].a, 255);
    }
    Disper spent(640, 360, 0, true);
    updateTimes(spent, 25);
    EXPECT_TRUE(drawn(spent).empty());
}

// The outer damage is 8 bits wide: it climbs by 50 a frame of life left and
// falls back past 255.
TEST_F(SpreadShotTest, TheSparksOuterDamageFollowsItsLifeLeftModulo256) {
    struct Case {
        int life;
        int nearBam;
    };
    // The values follow 50 * life + 5, kept to 8 bits. Life 5 gives exactly 255, life 6 gives 305
    // and wraps to 49, and life 25 gives 1255, which wraps to 231. The pairs 5 and 6, and 10 and
    // 11, sit on either side of a wrap.
    const Case cases[] = {{1, 55}, {2, 105},  {3, 155}, {4, 205},  {5, 255},
                          {6, 49}, {10, 249}, {11, 43}, {24, 181}, {25, 231}};
    for (const Case& c : cases) {
        ArmourGrid grid(blastTarget);
        Disper spark(grid.centreX(0), grid.centreY(2), 0, false);
        // Ageing also moves the spark, but a vy of 0 keeps it on row 2, so the same row is
        // searched for each life.
        updateTimes(spark, 25 - c.life);
        ASSERT_EQ(spark.getLife(), c.life);
        EXPECT_TRUE(strike(spark, grid)) << "life " << c.life;
        EXPECT_FALSE(spark.getExist());
        EXPECT_EQ(grid.cells(),
                  afterBlow(blastTarget, blastMap,
                            {{'I', 255}, {'S', 255}, {'C', c.nearBam}, {'F', c.nearBam}}))
            << "life " << c.life;
    }
}

TEST_F(SpreadShotTest, ASparkWithFiveFramesLeftClearsAllThirteenCells) {
    ArmourGrid grid(blastTarget);
    Disper spark(grid.centreX(4), grid.centreY(2), 0, false);
    // Twenty updates leave a life of 5, where the outer damage reaches its peak of 255 and so
    // matches the inner damage.
    updateTimes(spark, 20);
    ASSERT_TRUE(strike(spark, grid));
    const Cells expected = {
        {255, 255, 0, 255, 255}, {255, 0, 0, 0, 255},     {0, 0, 0, 0, 0},
        {255, 0, 0, 0, 255},     {255, 255, 0, 255, 255},
    };
    EXPECT_EQ(grid.cells(), expected);
}

TEST_F(SpreadShotTest, ASparkOverAnEmptyRowFliesOn) {
    // Armour above and below must not be found: the search stays on the spark's own row even
    // though its vy of 3 points downward.
    const Cells before = {{9, 9}, {0, 0}, {9, 9}};
    ArmourGrid grid(before);
    Disper spark(grid.centreX(1), grid.centreY(1), 3, true);
    EXPECT_FALSE(strike(spark, grid));
    EXPECT_TRUE(spark.getExist());
    EXPECT_EQ(grid.cells(), before);
}

// --- Photo ---

TEST_F(SpreadShotTest, APhotoWithoutTargetFliesStraightAlongItsRow) {
    Photo enemy(100, 200, false);
    Photo player(900, 200, true);
    EXPECT_EQ(enemy.getVx(), 22);
    EXPECT_EQ(player.getVx(), -22);
    EXPECT_EQ(enemy.getVy(), 0);
    EXPECT_EQ(player.getVy(), 0);
    player.update();
    EXPECT_EQ(player.getX(), 878);
    EXPECT_EQ(player.getY(), 200);
}

TEST_F(SpreadShotTest, AnAimedPhotoLeadsItsTargetAndFliesAtAboutTwentyTwo) {
    struct Case {
        const char* name;
        Sint16 xMe, yMe, xHim, yHim;
        bool ally;
        Sint16 vx, vy;
    };
    // The aim is led to the right by the distance divided by 22, and the new offset is then scaled
    // to a speed of 22 with fractions dropped. For (-278, -400) that gives 22 * 278 / 487 = 12 and
    // 22 * 400 / 487 = 18, both negative. In the last case 200 away gives a lead of 9.
    const Case cases[] = {
        // 220 away: the aim point moves 10 to the right, to 210 away.
        {"220 pixels straight left", 1000, 300, 780, 300, true, -22, 0},
        // 500 away: 22 to the right, then (-278, -400) of length 487.
        {"up and to the left", 1000, 400, 700, 0, true, -12, -18},
        // 220 below: the aim point moves to (110, 320), 220 away.
        {"straight down", 100, 100, 100, 320, false, 1, 22},
        // 220 away: the lead gives (230, 15), of length 230.
        {"almost straight right", 0, 0, 220, 15, false, 22, 1},
        {"to the right", 100, 360, 300, 360, false, 22, 0},
    };
    for (const Case& c : cases) {
        Photo photo(c.xMe, c.yMe, c.xHim, c.yHim, c.ally);
        EXPECT_EQ(photo.getVx(), c.vx) << c.name;
        EXPECT_EQ(photo.getVy(), c.vy) << c.name;
        EXPECT_EQ(photo.getX(), c.xMe) << c.name;
        EXPECT_EQ(photo.getY(), c.yMe) << c.name;
        photo.update();
        EXPECT_EQ(photo.getX(), c.xMe + c.vx) << c.name;
        EXPECT_EQ(photo.getY(), c.yMe + c.vy) << c.name;
    }
}

// The distance is zero here, so there is no direction to scale. The shot takes the straight speed
// of its side, as if it had no target.
TEST_F(SpreadShotTest, APhotoAimedAtItsOwnPositionFliesStraightOnItsSide) {
    Photo player(500, 300, 500, 300, true);
    Photo enemy(500, 300, 500, 300, false);
    EXPECT_EQ(player.getVx(), -22);
    EXPECT_EQ(player.getVy(), 0);
    EXPECT_EQ(enemy.getVx(), 22);
    EXPECT_EQ(enemy.getVy(), 0);
}

TEST_F(SpreadShotTest, APhotoAimedAtTheFarLeftWhenNoEnemyLivesLeavesToTheLeft) {
    Photo photo(1200, 360, -10000, 0, true);
    // The led offset is about (-10691, -360), of length 10697. Scaling to 22 and dropping
    // fractions gives 21 rather than 22, and the small vertical part disappears.
    EXPECT_EQ(photo.getVx(), -21);
    EXPECT_EQ(photo.getVy(), -0);
    EXPECT_LT(photo.getVx(), 0);
}

TEST_F(SpreadShotTest, APhotoIsABlueDot) {
    Photo photo(40, 50, true);
    const std::vector<DrawCall> calls = drawn(photo);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "o");
    EXPECT_EQ(calls[0].x, 36);
    EXPECT_EQ(calls[0].y, 46);
    EXPECT_EQ(calls[0].r, 0);
    EXPECT_EQ(calls[0].g, 100);
    EXPECT_EQ(calls[0].b, 255);
    EXPECT_EQ(calls[0].a, 255);
    photo.setExist(false);
    EXPECT_TRUE(drawn(photo).empty());
}

// Column 1 of this ship is armoured in rows 1 and 3 only; row 2 from column 2.
const Cells photoTarget = {
    {0, 0, 0, 0}, {0, 200, 0, 0}, {0, 0, 200, 200}, {0, 200, 0, 0}, {0, 0, 0, 0},
};

// The starting cell (2, 1) is empty, so the expected cell shows which line was searched and from
// which end. A vy of 0 means the row; any other vy means the column, even when vx is far larger.
TEST_F(SpreadShotTest, APhotoStrikesOneCellFoundAlongItsRowOrItsColumn) {
    struct Case {
        const char* name;
        Sint16 dx, dy; // offset of the aim point from the shot, over cell (2, 1)
        bool ally;
        int row, col;
    };
    // An offset of 15 in 220 gives a vy of just 1 after the lead, the smallest speed that switches
    // the search from the row to the column.
    const Case cases[] = {
        {"flying right enters row 2 from the left", 220, 0, false, 2, 2},
        {"flying left enters row 2 from the right", -220, 0, true, 2, 3},
        {"with the least downward speed it enters column 1 from the top", 220, 15, false, 1, 1},
        {"with any upward speed it enters column 1 from the bottom", 220, -15, false, 3, 1},
    };
    for (const Case& c : cases) {
        ArmourGrid grid(photoTarget);
        const Sint16 x = grid.centreX(1);
        const Sint16 y = grid.centreY(2);
        Photo photo(x, y, static_cast<Sint16>(x + c.dx), static_cast<Sint16>(y + c.dy), c.ally);
        // This makes sure that dropping the fraction has not turned a slanted shot into a level
        // one, which would test the wrong search.
        ASSERT_EQ(photo.getVy() == 0, c.dy == 0) << c.name;
        EXPECT_TRUE(strike(photo, grid)) << c.name;
        EXPECT_FALSE(photo.getExist()) << c.name;
        Cells expected = photoTarget;
        // A photo takes 123 from a single cell, leaving 77 of 200; its neighbours stay whole.
        expected[c.row][c.col] = 200 - 123;
        EXPECT_EQ(grid.cells(), expected) << c.name;
    }
}

TEST_F(SpreadShotTest, APhotoFindingNoArmourOnItsPathFliesOn) {
    ArmourGrid grid(photoTarget);
    // Column 0 is empty in all rows, and row 0, used by the second shot, is empty too, though
    // armour lies close to both.
    Photo down(grid.centreX(0), grid.centreY(2), static_cast<Sint16>(grid.centreX(0) + 220),
               static_cast<Sint16>(grid.centreY(2) + 15), false);
    ASSERT_GT(down.getVy(), 0);
    EXPECT_FALSE(strike(down, grid));
    EXPECT_TRUE(down.getExist());
    Photo along(grid.centreX(2), grid.centreY(0), true);
    EXPECT_FALSE(strike(along, grid));
    EXPECT_TRUE(along.getExist());
    EXPECT_EQ(grid.cells(), photoTarget);
}

// --- Hecto ---

TEST_F(SpreadShotTest, AHectoChargeCreepsAtSevenPixelsAFrame) {
    Hecto enemy(100, 50, false);
    Hecto player(900, 50, true);
    updateTimes(enemy, 3);
    updateTimes(player, 3);
    EXPECT_EQ(enemy.getX(), 121);
    EXPECT_EQ(player.getX(), 879);
    EXPECT_EQ(player.getY(), 50);
    EXPECT_EQ(enemy.getLife(), 6);
}

TEST_F(SpreadShotTest, AHectoChargeBurnsTheCellUnderItInABlast) {
    ArmourGrid grid(blastTarget);
    Hecto hecto(grid.centreX(2), grid.centreY(2), true);
    EXPECT_TRUE(strike(hecto, grid));
    // Unlike the other two weapons, the charge outlives its hit and pays for it with one life.
    EXPECT_TRUE(hecto.getExist());
    EXPECT_EQ(hecto.getLife(), 5);
    EXPECT_EQ(grid.cells(),
              afterBlow(blastTarget, blastMap, {{'I', 255}, {'S', 200}, {'C', 200}, {'F', 60}}));
}

TEST_F(SpreadShotTest, AHectoChargeOverAGapFliesOnWithoutScanning) {
    ArmourGrid grid(blastTarget);
    // Armour in column 2 lies right beside the charge, on the same row. It is not struck, and no
    // life is spent.
    Hecto hecto(grid.centreX(1), grid.centreY(2), false);
    EXPECT_FALSE(strike(hecto, grid));
    EXPECT_TRUE(hecto.getExist());
    EXPECT_EQ(hecto.getLife(), 6);
    EXPECT_EQ(grid.cells(), blastTarget);
}

TEST_F(SpreadShotTest, AHectoChargeDoesNotBurnTheSameCellTwice) {
    ArmourGrid grid(blastTarget);
    Hecto hecto(grid.centreX(2), grid.centreY(2), false);
    ASSERT_TRUE(strike(hecto, grid));
    const Cells afterFirst = grid.cells();
    // The first blast took 255 from the cell, so the charge now hovers over a gap. This is what
    // keeps it from spending its whole life on one spot.
    EXPECT_FALSE(strike(hecto, grid));
    EXPECT_EQ(grid.cells(), afterFirst);
    EXPECT_EQ(hecto.getLife(), 5);
}

TEST_F(SpreadShotTest, AHectoChargeLosesASixthOfItsGreenWithEachHit) {
    // Green is 255 times the life left, divided by 6 with the fraction dropped: 5 lives give 212,
    // 3 give 127 and 1 gives 42.
    const Uint8 green[] = {255, 212, 170, 127, 85, 42};
    Hecto hecto(300, 204, false);
    for (int hits = 0; hits < 6; ++hits) {
        ASSERT_EQ(hecto.getLife(), 6 - hits);
        ASSERT_TRUE(hecto.getExist()) << hits << " hits";
        const std::vector<DrawCall> calls = drawn(hecto);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text, "H");
        EXPECT_EQ(calls[0].x, 296);
        EXPECT_EQ(calls[0].y, 200);
        EXPECT_EQ(calls[0].r, 128);
        EXPECT_EQ(calls[0].g, green[hits]) << hits << " hits";
        EXPECT_EQ(calls[0].b, 0);
        EXPECT_EQ(calls[0].a, 255);
        // A new one-cell ship is needed for each hit, because the previous cell is burnt out. The
        // charge is never updated, so it stays over the same spot.
        ArmourGrid grid = ArmourGrid::filled(1, 1, 255, 296, 200);
        EXPECT_TRUE(strike(hecto, grid));
    }
    EXPECT_FALSE(hecto.getExist());
    EXPECT_TRUE(drawn(hecto).empty());
}

TEST_F(SpreadShotTest, AHectoChargeThatHitThreeTimesIsStillBurning) {
    Hecto hecto(100, 100, true);
    for (int hit = 0; hit < 3; ++hit) {
        ArmourGrid grid = ArmourGrid::filled(3, 3, 255, 92, 92);
        ASSERT_TRUE(strike(hecto, grid));
    }
    EXPECT_EQ(hecto.getLife(), 3);
    EXPECT_TRUE(hecto.getExist());
    const std::vector<DrawCall> calls = drawn(hecto);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].g, 127);
}

TEST_F(SpreadShotTest, AHectoChargeCrossingAShipBurnsWhereverArmourIsLeftUnderIt) {
    // One row of four cells; the charge enters from the left and creeps
    // through. Its first blast leaves 55 in the second cell and 195 in the
    // third; the second blast clears the third cell too, so it burns over the
    // first, second and fourth cells only.
    ArmourGrid grid({{255, 255, 255, 255}}, 100, 200);
    Hecto hecto(101, 204, false);
    int hits = 0;
    // Cells are 8 pixels wide, so the ship ends at 132. In steps of 7 the charge stands at 101,
    // 108, 115, 122 and 129, which means twice over the second cell; by the second visit that cell
    // is empty.
    while (hecto.getX() < 132) {
        // The hitbox test comes first, so strike() is only tried while the charge is over the
        // ship. A hit does not stop the flight, and the update follows either way.
        if (hecto.isIn(grid.hitbox()) && strike(hecto, grid)) {
            ++hits;
        }
        hecto.update();
    }
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(hecto.getLife(), 3);
    EXPECT_EQ(grid.cells(), (Cells{{0, 0, 0, 0}}));
}

} // namespace
