// SPDX-License-Identifier: GPL-3.0-or-later
// How a ship looks on screen, call by call: its standing cells coloured by
// their armour and the shield, the ring of "+" while the shield holds, and the
// dashes of its laser beams running to the left edge of the window.

#include "FakePlatform.h"
#include "SpaceShip.h"
#include "TestSupport.h"
#include "ships/ShipTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An expected draw call: position, text, then red, green, blue and alpha. The tests fill it by
// position in braces, so changing the order of the fields would silently change what they expect.
struct Drawn {
    int x;
    int y;
    std::string text;
    int r;
    int g;
    int b;
    int a;
};

// Compares across two types, so the expected value has to stand on the left.
bool operator==(const Drawn& d, const DrawCall& c) {
    return d.x == c.x && d.y == c.y && d.text == c.text && d.r == c.r && d.g == c.g && d.b == c.b &&
           d.a == c.a;
}

// Spells a call out for the failure message, in the same order as the fields of Drawn, so that it
// can be compared with the expected list by eye.
std::string describe(const DrawCall& c) {
    return "\"" + c.text + "\" at (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ") in (" +
           std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

// Compares the calls in order, since what is drawn later lies on top. The size check comes first
// because the loop indexes both lists; when it fails it leaves this helper only, and the calling
// test goes on.
void expectCalls(const std::vector<DrawCall>& calls, const std::vector<Drawn>& expected) {
    ASSERT_EQ(calls.size(), expected.size());
    for (size_t n = 0; n < calls.size(); ++n) {
        EXPECT_TRUE(expected[n] == calls[n]) << "call " << n << " was " << describe(calls[n]);
    }
}

// Clears the record before drawing, so the result holds the calls of this one draw() even when a
// test draws the same ship several times. It is returned by value and survives the next clearing.
std::vector<DrawCall> drawOnce(SpaceShip& ship) {
    FakePlatform::clearDraws();
    ship.draw(nullptr);
    return FakePlatform::draws();
}

// The platform's record of draws is shared by all tests, so it is reset before each one.
class ShipDrawTest : public ::testing::Test {
protected:
    void SetUp() override { FakePlatform::reset(); }
    ScratchDir m_dir;
};

TEST_F(ShipDrawTest, ADeadShipDrawsNothing) {
    // The same ship is drawn in three states: never loaded, loaded with its heart destroyed, and
    // after an attempt to load a file that was not written.
    Probe<SpaceShip> ship;
    EXPECT_TRUE(drawOnce(ship).empty());
    // Cells, a shield and a laser still there, but no armour on the heart.
    loadRows(ship, {"#m(){r}", "#####"});
    ship.getSolid()[0][1] = 0;
    EXPECT_TRUE(drawOnce(ship).empty());
    ship.loadShape("missing.txt");
    EXPECT_TRUE(drawOnce(ship).empty());
}

TEST_F(ShipDrawTest, WithoutShieldCellsAreWhiteAndRedderAsArmourGoes) {
    SpaceShip ship;
    loadRows(ship, {"ab", " m"});
    ship.setPos(100, 200);
    // With no shield, red stays at 255 while green and blue follow the cell's armour: 100 left
    // gives (255, 100, 100). The space before the heart is no cell and gives no call.
    ship.getSolid()[0][1] = 100;
    expectCalls(drawOnce(ship), {
                                    {100, 200, "a", 255, 255, 255, 255},
                                    {108, 200, "b", 255, 100, 100, 255},
                                    {108, 208, "m", 255, 255, 255, 255},
                                });
}

TEST_F(ShipDrawTest, ADestroyedCellIsNotDrawnButKeepsItsCharacter) {
    SpaceShip ship;
    loadRows(ship, {"xm"});
    ship.setPos(0, 0);
    // Only the armour is cleared. The heart keeps its place at x 8, as cells are placed by column
    // and do not close up over a gap.
    ship.getSolid()[0][0] = 0;
    expectCalls(drawOnce(ship), {{8, 0, "m", 255, 255, 255, 255}});
    EXPECT_EQ(ship.cellAt(0, 0), 'x');
}

TEST_F(ShipDrawTest, TabsAndCarriageReturnsAreDrawnAsTheirOwnByte) {
    // The '\r' before the line end is not stripped: it becomes the third cell, at 10 + 2 * 8 = 26,
    // and a tab takes one cell like any other character.
    writeFile("ship.txt", "m\t\r\n");
    SpaceShip ship;
    ship.loadShape("ship.txt");
    ship.setPos(10, 20);
    expectCalls(drawOnce(ship), {
                                    {10, 20, "m", 255, 255, 255, 255},
                                    {18, 20, "\t", 255, 255, 255, 255},
                                    {26, 20, "\r", 255, 255, 255, 255},
                                });
}

// A 2 by 3 ship at (100, 200) with shield points left.
TEST_F(ShipDrawTest, TheShieldRingLeavesOneEmptyCellOnEverySide) {
    SpaceShip ship;
    loadRows(ship, {"()m", "###"});
    ship.setPos(100, 200);
    const std::vector<DrawCall> calls = drawOnce(ship);
    std::vector<Drawn> ring;
    // The ship covers x 100 to 124 and y 200 to 216. The ring lies two cells before it, at 84 and
    // 184, and one cell past its far edges, at 132 and 224. The side columns come first, in left
    // and right pairs, and include the corners: 6 rows give 12 calls.
    for (int y = 184; y <= 224; y += 8) {
        ring.push_back({84, y, "+", 0, 255, 255, 255});
        ring.push_back({132, y, "+", 0, 255, 255, 255});
    }
    // The top and bottom rows start one cell in, so no corner is drawn twice: 5 columns give 10
    // calls, 22 in all.
    for (int x = 92; x <= 124; x += 8) {
        ring.push_back({x, 184, "+", 0, 255, 255, 255});
        ring.push_back({x, 224, "+", 0, 255, 255, 255});
    }
    ASSERT_EQ(ring.size(), 22u);
    ASSERT_EQ(calls.size(), 22u + 6u);
    expectCalls(std::vector<DrawCall>(calls.begin(), calls.begin() + 22), ring);
    // Then the cells, tinted by the full shield.
    expectCalls(std::vector<DrawCall>(calls.begin() + 22, calls.end()),
                {
                    {100, 200, "(", 0, 255, 255, 255},
                    {108, 200, ")", 0, 255, 255, 255},
                    {116, 200, "m", 0, 255, 255, 255},
                    {100, 208, "#", 0, 255, 255, 255},
                    {108, 208, "#", 0, 255, 255, 255},
                    {116, 208, "#", 0, 255, 255, 255},
                });
}

TEST_F(ShipDrawTest, AHalfShieldShiftsTheColoursTowardsRed) {
    Probe<SpaceShip> ship;
    loadRows(ship, {"()()m"});
    ship.setPos(300, 300);
    // Half of 6000 gives level 3000 * 255 / 6000 = 127, rounded down. The ring takes it for green
    // and blue; a cell gets 255 - 127 = 128 for red, its own armour for green and 127 for blue.
    ship.m_shieldLeft = 3000;
    ship.getSolid()[0][0] = 90;
    const std::vector<DrawCall> calls = drawOnce(ship);
    const std::vector<DrawCall> rings = drawsWithText(calls, "+");
    // The ship is 5 cells wide and 1 high, so each side of the ring has 1 + 4 = 5 signs and the
    // top and bottom 5 + 2 = 7 each.
    ASSERT_EQ(rings.size(), 2u * 5 + 2u * 7);
    for (const DrawCall& c : rings) {
        EXPECT_TRUE((Drawn{c.x, c.y, "+", 0, 127, 127, 255} == c)) << describe(c);
    }
    const DrawCall* heart = findText(calls, "m");
    ASSERT_NE(heart, nullptr);
    EXPECT_TRUE((Drawn{332, 300, "m", 128, 255, 127, 255} == *heart)) << describe(*heart);
    // There are two '(' cells; the search has to return the first one drawn, the one whose armour
    // was set to 90.
    const DrawCall* worn = findText(calls, "(");
    ASSERT_NE(worn, nullptr);
    EXPECT_TRUE((Drawn{300, 300, "(", 128, 90, 127, 255} == *worn)) << describe(*worn);
}

// Shield points left, their maximum, and the colour level from 0 to 255 they should give.
struct LevelCase {
    Uint16 left;
    Uint16 max;
    int lvl;
};

TEST_F(ShipDrawTest, TheShieldLevelIsThePointsLeftOutOf255) {
    // The division rounds down: 23 * 255 / 6000 is just under 1 and gives 0, while 24 gives 1. The
    // last case needs more than 16 bits for its product, 65535 * 255.
    const LevelCase cases[] = {
        {6000, 6000, 255}, {3000, 6000, 127}, {1, 6000, 0},
        {23, 6000, 0},     {24, 6000, 1},     {65535, 65535, 255},
    };
    for (const LevelCase& c : cases) {
        Probe<SpaceShip> ship;
        loadRows(ship, {"m"});
        // Both values are set by hand, so the shape needs no shield cells. Even at level 0 a
        // single point keeps the shield colours: the heart is drawn (255, 255, 0), not white.
        ship.m_shieldMax = c.max;
        ship.m_shieldLeft = c.left;
        const std::vector<DrawCall> calls = drawOnce(ship);
        const DrawCall* heart = findText(calls, "m");
        ASSERT_NE(heart, nullptr);
        EXPECT_EQ(heart->r, 255 - c.lvl) << c.left << " of " << c.max;
        EXPECT_EQ(heart->b, c.lvl) << c.left << " of " << c.max;
        EXPECT_EQ(heart->g, 255);
    }
}

TEST_F(ShipDrawTest, WithNoShieldPointsLeftTheRingIsGone) {
    Probe<SpaceShip> ship;
    loadRows(ship, {"()m"});
    // The maximum is still 3000, so it is the points left, not the presence of shield cells, that
    // decide on the ring and the tint.
    ship.m_shieldLeft = 0;
    const std::vector<DrawCall> calls = drawOnce(ship);
    EXPECT_FALSE(hasText(calls, "+"));
    ASSERT_EQ(calls.size(), 3u);
    for (const DrawCall& c : calls) {
        EXPECT_EQ(c.r, 255);
        EXPECT_EQ(c.g, 255);
        EXPECT_EQ(c.b, 255);
        EXPECT_EQ(c.a, 255);
    }
}

TEST_F(ShipDrawTest, ALaserBeamRunsToTheLeftEdgeOneDashEvery36Pixels) {
    // A laser on column 0 of a ship at x 100.
    Probe<SpaceShip> ship;
    loadRows(ship, {"bm"});
    ship.setPos(100, 50);
    // The first two values place the laser on the ship, the other four are the beam's colour and
    // alpha. The first dash is at 100 - 9 = 91, then 55 and 19; the next would be at -17, past the
    // left edge.
    ship.m_lasers.push_back(Laser{0, 0, 0, 0, 255, 128});
    const std::vector<DrawCall> dashes = drawsWithText(drawOnce(ship), "-");
    expectCalls(dashes, {
                            {91, 50, "-", 0, 0, 255, 128},
                            {55, 50, "-", 0, 0, 255, 128},
                            {19, 50, "-", 0, 0, 255, 128},
                        });
}

TEST_F(ShipDrawTest, BeamsComeLastInTheOrderOfTheLasersEvenOverADestroyedCell) {
    SpaceShip ship;
    loadRows(ship, {"{g}m", "#{y}"});
    ship.setPos(36, 8);
    // This destroys the 'g' itself, the cell the first beam starts from. The beam is still drawn,
    // while the cell is skipped: 8 cells less one leave 7 calls before the 4 dashes, and the '}'
    // moves up to second place.
    ship.getSolid()[0][1] = 0;
    const std::vector<DrawCall> calls = drawOnce(ship);
    ASSERT_EQ(calls.size(), 7u + 4u);
    // The first dash lies over the '{' of the triple, 9 pixels left of the letter.
    expectCalls(std::vector<DrawCall>(calls.end() - 4, calls.end()),
                {
                    {35, 8, "-", 0, 255, 0, 128},
                    {-1, 8, "-", 0, 255, 0, 128},
                    {43, 16, "-", 0, 255, 255, 128},
                    {7, 16, "-", 0, 255, 255, 128},
                });
    EXPECT_EQ(calls[1].text, "}");
}

TEST_F(ShipDrawTest, TheLastDashLiesNoFurtherLeftThanMinus7) {
    Probe<SpaceShip> ship;
    loadRows(ship, {"m"});
    ship.setPos(2, 0);
    ship.m_lasers.push_back(Laser{0, 0, 255, 255, 255, 128});
    // u = 2 - 9 = -7: one dash, then -43 is too far.
    expectCalls(drawsWithText(drawOnce(ship), "-"), {{-7, 0, "-", 255, 255, 255, 128}});
    // One pixel further left the first dash would be at 1 - 9 = -8, where an 8 pixel cell lies
    // wholly outside the window, so there is none at all.
    ship.setPos(1, 0);
    EXPECT_TRUE(drawsWithText(drawOnce(ship), "-").empty());
}

TEST_F(ShipDrawTest, PositionsAreSixteenBitAndWrap) {
    SpaceShip ship;
    loadRows(ship, {"am"});
    // The second cell would be at 32760 + 8 = 32768, one more than a signed 16 bit value holds,
    // and wraps to -32768.
    ship.setPos(32760, -32768);
    expectCalls(drawOnce(ship), {
                                    {32760, -32768, "a", 255, 255, 255, 255},
                                    {-32768, -32768, "m", 255, 255, 255, 255},
                                });
}

TEST_F(ShipDrawTest, ThePlayersShipIsDrawnTurnedRound) {
    SpaceShip player(true);
    // Turning round reverses the order of the cells and also mirrors the characters that point
    // somewhere: '[' becomes ']' and '>' becomes '<', while 'm' and '-' stay the same.
    loadRows(player, {"[-m>"});
    player.setPos(0, 0);
    expectCalls(drawOnce(player), {
                                      {0, 0, "<", 255, 255, 255, 255},
                                      {8, 0, "m", 255, 255, 255, 255},
                                      {16, 0, "-", 255, 255, 255, 255},
                                      {24, 0, "]", 255, 255, 255, 255},
                                  });
}

} // namespace
