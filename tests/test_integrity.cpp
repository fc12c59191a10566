// SPDX-License-Identifier: GPL-3.0-or-later
// A ship holds together only through its heart: after a hit, every armoured
// cell that is no longer joined to the heart side by side breaks away as
// debris that flies off from the heart and keeps its armour as life; without
// a heart the whole ship bursts.

#include "FakePlatform.h"
#include "Sim/HeartLinks.h"
#include "SpaceShip.h"
#include "TestSupport.h"
#include "ships/ShipTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// What a debris piece shows of itself: where it starts, how it flies, its
// life, its character and its side.
struct Piece {
    int x;
    int y;
    int vx;
    int vy;
    int lvl;
    std::string text;
    bool ally;
};

bool operator==(const Piece& a, const Piece& b) {
    return a.x == b.x && a.y == b.y && a.vx == b.vx && a.vy == b.vy && a.lvl == b.lvl &&
           a.text == b.text && a.ally == b.ally;
}

std::ostream& operator<<(std::ostream& out, const Piece& p) {
    return out << "\"" << p.text << "\" at (" << p.x << ", " << p.y << ") speed (" << p.vx << ", "
               << p.vy << ") life " << p.lvl << (p.ally ? " player side" : " enemy side");
}

// The pieces handed to the hit manager; their speed is read from one frame of
// their flight.
std::vector<Piece> pieces(const ScriptedHits& hits) {
    std::vector<Piece> out;
    for (Part* part : hits.debris()) {
        EXPECT_NE(part, nullptr) << "something other than debris was handed over";
        if (part == nullptr) {
            continue;
        }
        Piece p{part->getX(),    part->getY(),     0, 0, part->getLvl(),
                part->getText(), part->getIsAlly()};
        part->update();
        p.vx = part->getX() - p.x;
        p.vy = part->getY() - p.y;
        out.push_back(p);
    }
    return out;
}

// The network of the search as text: '1' joined to the heart, '0' reached but
// without armour, '-' never reached.
Rows networkRows(const HeartLinks& network, Uint16 dimH, Uint16 dimW) {
    Rows rows;
    for (Uint16 i = 0; i < dimH; ++i) {
        std::string row;
        for (Uint16 j = 0; j < dimW; ++j) {
            const Sint8 entry = network.entry(i, j);
            row += entry == HeartLinks::linked ? '1' : entry == HeartLinks::notLinked ? '0' : '-';
        }
        rows.push_back(row);
    }
    return rows;
}

// The rows as standingRows shows an undamaged ship: '.' for every empty cell.
Rows dotted(Rows rows) {
    for (std::string& row : rows) {
        for (char& c : row) {
            c = c == ' ' ? '.' : c;
        }
    }
    return rows;
}

class IntegrityTest : public ::testing::Test {
protected:
    void SetUp() override { FakePlatform::reset(); }
    void load(SpaceShip& ship, const Rows& rows) {
        loadRows(ship, rows);
        ship.setPos(100, 200);
        ship.giveHitManager(&m_hits);
    }
    ScratchDir m_dir;
    ScriptedHits m_hits;
};

TEST_F(IntegrityTest, AShipJoinedToItsHeartEverywhereLosesNothing) {
    SpaceShip ship;
    const Rows rows = {
        "  #   #", "#######", "##m# ##", " # #  #", "   ####",
    };
    load(ship, rows);
    ship.getSolid()[1][3] = 7;
    ship.integrity();
    EXPECT_EQ(m_hits.addedCount(), 0u);
    EXPECT_EQ(standingRows(ship), dotted(rows));
    EXPECT_EQ(ship.armourAt(1, 3), 7);
}

TEST_F(IntegrityTest, AWingCutOffBreaksAwayWholeInRowOrder) {
    SpaceShip ship;
    load(ship, {
                   "   ab",
                   "m#=cd",
                   "   ef",
               });
    // The joint between body and wing is shot away.
    ship.getSolid()[1][2] = 0;
    ship.integrity();
    EXPECT_EQ(pieces(m_hits), (std::vector<Piece>{
                                  {124, 200, 3, -1, 255, "a", false},
                                  {132, 200, 4, -1, 255, "b", false},
                                  {124, 208, 3, 0, 255, "c", false},
                                  {132, 208, 4, 0, 255, "d", false},
                                  {124, 216, 3, 1, 255, "e", false},
                                  {132, 216, 4, 1, 255, "f", false},
                              }));
    EXPECT_EQ(standingRows(ship), (Rows{".....", "m#...", "....."}));
    EXPECT_TRUE(ship.getIsAlive());
}

TEST_F(IntegrityTest, ACellTouchingOnlyAtACornerBreaksAway) {
    SpaceShip ship;
    load(ship, {
                   "m# ",
                   "  x",
               });
    ship.integrity();
    EXPECT_EQ(pieces(m_hits), (std::vector<Piece>{{116, 208, 2, 1, 255, "x", false}}));
    EXPECT_EQ(standingRows(ship), (Rows{"m#.", "..."}));
}

TEST_F(IntegrityTest, PiecesFlyAwayFromTheHeartFasterTheFurtherOut) {
    // One cell 3 columns right of the heart and a row above, one 2 columns left.
    SpaceShip ship;
    load(ship, {
                   "     r",
                   "l m",
               });
    ship.integrity();
    EXPECT_EQ(pieces(m_hits), (std::vector<Piece>{
                                  {140, 200, 3, -1, 255, "r", false},
                                  {100, 208, -2, 0, 255, "l", false},
                              }));
}

TEST_F(IntegrityTest, APieceKeepsTheArmourOfItsCellAsLife) {
    SpaceShip ship;
    load(ship, {"m #"});
    ship.getSolid()[0][2] = 40;
    ship.integrity();
    const std::vector<Piece> broken = pieces(m_hits);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0].lvl, 40);
    EXPECT_EQ(ship.armourAt(0, 2), 0);
}

TEST_F(IntegrityTest, WithoutAHeartTheWholeShipBursts) {
    SpaceShip ship;
    load(ship, {
                   "ab",
                   "cm",
               });
    ship.getSolid()[0][1] = 60;
    ship.getSolid()[1][1] = 0;
    ship.integrity();
    EXPECT_EQ(pieces(m_hits), (std::vector<Piece>{
                                  {100, 200, -1, -1, 255, "a", false},
                                  {108, 200, 0, -1, 60, "b", false},
                                  {100, 208, -1, 0, 255, "c", false},
                              }));
    EXPECT_EQ(standingRows(ship), (Rows{"..", ".."}));
    EXPECT_FALSE(ship.getIsAlive());
    // An empty shell: nothing more breaks, nothing is drawn.
    ship.integrity();
    EXPECT_EQ(m_hits.addedCount(), 3u);
    FakePlatform::clearDraws();
    ship.draw(nullptr);
    EXPECT_TRUE(FakePlatform::draws().empty());
}

TEST_F(IntegrityTest, DebrisBelongsToTheSideOfItsShip) {
    for (bool ally : {false, true}) {
        ScriptedHits hits;
        SpaceShip ship(ally);
        loadRows(ship, {"m [", "#"});
        ship.giveHitManager(&hits);
        ship.setPos(0, 0);
        ship.integrity();
        std::vector<Piece> broken = pieces(hits);
        ASSERT_EQ(broken.size(), 1u) << ally;
        EXPECT_EQ(broken[0].ally, ally);
        if (ally) {
            // Turned round, the bracket is drawn and breaks off as ']'.
            EXPECT_EQ(broken[0].text, "]");
            EXPECT_EQ(broken[0].x, 0);
            EXPECT_EQ(broken[0].vx, -2);
        } else {
            EXPECT_EQ(broken[0].text, "[");
            EXPECT_EQ(broken[0].x, 16);
            EXPECT_EQ(broken[0].vx, 2);
        }
    }
}

TEST_F(IntegrityTest, ALargeSolidHullIsSearchedOncePerCell) {
    // 24 rows of 80 cells; a shot cuts column 40 through from top to bottom.
    Rows rows(24, std::string(80, '#'));
    rows[12][10] = 'm';
    SpaceShip ship;
    load(ship, rows);
    for (Uint16 i = 0; i < 24; ++i) {
        ship.getSolid()[i][40] = 0;
    }
    const HeartLinks network(ship.getSolid(), 24, 80, 12, 10);
    EXPECT_LE(network.queueSteps(), 24u * 80u);
    ship.integrity();
    EXPECT_EQ(m_hits.addedCount(), 24u * 39u);
    Rows expected(24, std::string(40, '#') + std::string(40, '.'));
    expected[12][10] = 'm';
    EXPECT_EQ(standingRows(ship), expected);
    // The first piece is the top-left one of the cut-off half.
    const std::vector<Part*> debris = m_hits.debris();
    EXPECT_EQ(debris.front()->getX(), 100 + 8 * 41);
    EXPECT_EQ(debris.front()->getY(), 200);
    EXPECT_EQ(debris.back()->getX(), 100 + 8 * 79);
    EXPECT_EQ(debris.back()->getY(), 200 + 8 * 23);
}

TEST_F(IntegrityTest, EveryCellOfASolidHullIsExaminedExactlyOnce) {
    // Every cell but the heart itself waits in the queue once.
    Rows rows(8, std::string(12, '#'));
    rows[3][5] = 'm';
    SpaceShip ship;
    load(ship, rows);
    const HeartLinks network(ship.getSolid(), 8, 12, 3, 5);
    EXPECT_EQ(network.queueSteps(), 8u * 12u - 1u);
    EXPECT_EQ(networkRows(network, 8, 12), Rows(8, std::string(12, '1')));
}

TEST_F(IntegrityTest, TheSearchReachesTheArmouredCellsJoinedToTheHeartAndTheirEmptyNeighbours) {
    SpaceShip ship;
    load(ship, {
                   "m# ",
                   " # ",
                   "#  ",
               });
    const HeartLinks network(ship.getSolid(), 3, 3, 0, 0);
    EXPECT_EQ(networkRows(network, 3, 3), (Rows{
                                              "110",
                                              "010",
                                              "-0-",
                                          }));
    EXPECT_TRUE(network.isCutOff(2, 0));
    EXPECT_FALSE(network.isCutOff(2, 2));
    EXPECT_FALSE(network.isCutOff(0, 1));
    // The two armoured cells joined to the heart and the four empty cells
    // beside them; the heart itself is never queued.
    EXPECT_EQ(network.queueSteps(), 6u);
}

TEST_F(IntegrityTest, AWindingCorridorStaysJoinedEndToEnd) {
    SpaceShip ship;
    const Rows rows = {
        "#########", "        #", "######  #", "#    #  #", "# m###  #", "#########",
    };
    load(ship, rows);
    ship.integrity();
    EXPECT_EQ(m_hits.addedCount(), 0u);
    EXPECT_EQ(standingRows(ship), (Rows{
                                      "#########",
                                      "........#",
                                      "######..#",
                                      "#....#..#",
                                      "#.m###..#",
                                      "#########",
                                  }));
    // Cut the corridor near its far end: the stretch beyond falls off.
    ship.getSolid()[1][8] = 0;
    ship.integrity();
    EXPECT_EQ(m_hits.addedCount(), 9u);
    EXPECT_EQ(standingRows(ship)[0], ".........");
}

TEST_F(IntegrityTest, WithoutArmourOnTheHeartTheSearchReachesNothing) {
    SpaceShip ship;
    load(ship, {"#m#"});
    ship.getSolid()[0][1] = 0;
    const HeartLinks network(ship.getSolid(), 1, 3, 0, 1);
    EXPECT_EQ(networkRows(network, 1, 3), Rows{"---"});
    EXPECT_EQ(network.queueSteps(), 0u);
    EXPECT_TRUE(network.isCutOff(0, 0));
    const HeartLinks outside(ship.getSolid(), 1, 3, 0, 3);
    EXPECT_EQ(outside.queueSteps(), 0u);
    const HeartLinks noGrid(nullptr, 0, 0, 0, 0);
    EXPECT_EQ(noGrid.queueSteps(), 0u);
    EXPECT_FALSE(noGrid.isCutOff(0, 0));
}

TEST_F(IntegrityTest, AShipWithNothingLoadedHasNothingToBreak) {
    SpaceShip ship;
    ship.giveHitManager(&m_hits);
    ship.integrity();
    ship.loadShape("missing.txt");
    ship.integrity();
    EXPECT_EQ(m_hits.addedCount(), 0u);
}

} // namespace
