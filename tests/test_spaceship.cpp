// SPDX-License-Identifier: GPL-3.0-or-later
// A ship as a modder writes it: a shape file read byte for byte into a grid of
// armoured cells, with a heart, weapon mounts, shield cells and laser cells
// found from the characters, turned round for the player's side.

#include "FakePlatform.h"
#include "SpaceShip.h"
#include "TestSupport.h"
#include "ships/ShipTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// Writes small shape files, loads them into a SpaceShip and checks the grid, armour, heart,
// mounts, shields and lasers that come out. Each test starts from a reset platform and a scratch
// directory of its own, so files have plain relative names and none carries over. Most tests go
// through loadRows, one string to a row; those about exact bytes, missing files or sizes call
// loadShape on a file directly. Probe is used where a test needs members such as m_shieldLeft or
// the reload timers.
class SpaceShipTest : public ::testing::Test {
protected:
    void SetUp() override { FakePlatform::reset(); }
    ScratchDir m_dir;
};

void expectNoRoles(const SpaceShip& ship) {
    for (int weapId = 0; weapId <= 8; ++weapId) {
        EXPECT_TRUE(ship.getMounts(weapId).empty()) << "identifier " << weapId;
    }
    EXPECT_TRUE(ship.getShields().empty());
    EXPECT_TRUE(ship.getLasers().empty());
}

void expectEmptyAndDead(SpaceShip& ship) {
    EXPECT_EQ(ship.getShH(), 0);
    EXPECT_EQ(ship.getShW(), 0);
    EXPECT_EQ(ship.getPos()->w, 0);
    EXPECT_EQ(ship.getPos()->h, 0);
    EXPECT_FALSE(ship.getIsAlive());
    expectNoRoles(ship);
}

// Before a shape is loaded the rectangle is 42 by 42 although the grid has no cells; loading
// replaces that with 8 pixels a cell.
TEST_F(SpaceShipTest, ANewShipIsEmptyWithTheDefaultPlaceAndShieldDelay) {
    for (bool ally : {false, true}) {
        Probe<SpaceShip> ship(ally);
        EXPECT_EQ(ship.isAllySide(), ally);
        const SDL_Rect* pos = ship.getPos();
        EXPECT_EQ(pos->x, 1100);
        EXPECT_EQ(pos->y, 300);
        EXPECT_EQ(pos->w, 42);
        EXPECT_EQ(pos->h, 42);
        EXPECT_EQ(ship.getShH(), 0);
        EXPECT_EQ(ship.getShW(), 0);
        EXPECT_EQ(ship.getHeartX(), 0);
        EXPECT_EQ(ship.getHeartY(), 0);
        EXPECT_EQ(ship.getSolid(), nullptr);
        EXPECT_EQ(ship.getShieldLeft(), 0);
        EXPECT_EQ(ship.getShieldMax(), 0);
        EXPECT_EQ(ship.getShieldLast(), 0u);
        EXPECT_EQ(ship.getShieldDelay(), 10000u);
        for (int weapId = 0; weapId <= 8; ++weapId) {
            EXPECT_EQ(ship.reloadTimer(weapId), 0u);
        }
        expectNoRoles(ship);
        EXPECT_FALSE(ship.getIsAlive());
    }
    SpaceShip enemy;
    EXPECT_FALSE(enemy.isAllySide());
}

// getPos and getHitBox return the same pointer, so there is no second rectangle to keep in step.
// Three columns and two rows of 8 pixels give 24 by 16.
TEST_F(SpaceShipTest, PositionAndHitBoxAreTheSameRectangle) {
    SpaceShip ship;
    loadRows(ship, {"#m#", "###"});
    ship.setPos(-20, 650);
    EXPECT_EQ(ship.getPos(), ship.getHitBox());
    EXPECT_EQ(ship.getPos()->x, -20);
    EXPECT_EQ(ship.getPos()->y, 650);
    EXPECT_EQ(ship.getPos()->w, 24);
    EXPECT_EQ(ship.getPos()->h, 16);
}

// The heart is in column 3 of row 1; 4 is half a cell, which gives 128 and 212.
TEST_F(SpaceShipTest, TheHeartPointIsTheCentreOfTheHeartCell) {
    SpaceShip ship;
    loadRows(ship, {"####", "###m"});
    ship.setPos(100, 200);
    const SDL_Rect heart = ship.getHeartPos();
    EXPECT_EQ(heart.x, 100 + 8 * 3 + 4);
    EXPECT_EQ(heart.y, 200 + 8 * 1 + 4);
}

// The longest line sets the width, here 3. A blank line keeps its row, so the rows below do not
// move up; the cells added are spaces, which have no armour.
TEST_F(SpaceShipTest, LinesBecomeRowsPaddedWithEmptyCells) {
    SpaceShip ship;
    loadRows(ship, {"ab", "", "cde"});
    ASSERT_EQ(ship.getShH(), 3);
    ASSERT_EQ(ship.getShW(), 3);
    EXPECT_EQ(shapeRows(ship), (Rows{"ab ", "   ", "cde"}));
    const int armour[3][3] = {{255, 255, 0}, {0, 0, 0}, {255, 255, 255}};
    for (Uint16 i = 0; i < 3; ++i) {
        for (Uint16 j = 0; j < 3; ++j) {
            EXPECT_EQ(ship.armourAt(i, j), armour[i][j]) << "cell " << i << "," << j;
        }
    }
    EXPECT_EQ(ship.getPos()->w, 24);
    EXPECT_EQ(ship.getPos()->h, 24);
}

// Only a line feed ends a row: the carriage return before it stays as a cell, so the second line
// is a row holding just that. The last row needs no line feed.
TEST_F(SpaceShipTest, TabsAndCarriageReturnsAreArmouredCells) {
    writeFile("ship.txt", "m\t\r\n\r\n \t");
    SpaceShip ship;
    ship.loadShape("ship.txt");
    ASSERT_EQ(ship.getShH(), 3);
    ASSERT_EQ(ship.getShW(), 3);
    EXPECT_EQ(shapeRows(ship), (Rows{"m\t\r", "\r  ", " \t "}));
    EXPECT_EQ(ship.armourAt(0, 1), 255);
    EXPECT_EQ(ship.armourAt(0, 2), 255);
    EXPECT_EQ(ship.armourAt(1, 0), 255);
    EXPECT_EQ(ship.armourAt(2, 1), 255);
    EXPECT_EQ(ship.armourAt(2, 0), 0);
}

// The hearts are at (0,0), (0,2) and (1,1), row first; a later one replaces an earlier, which
// leaves (1,1).
TEST_F(SpaceShipTest, TheLastHeartInReadingOrderIsTheHeart) {
    SpaceShip ship;
    loadRows(ship, {"m#m", "#m#", "###"});
    EXPECT_EQ(ship.getHeartY(), 1);
    EXPECT_EQ(ship.getHeartX(), 1);
    EXPECT_TRUE(ship.getIsAlive());
}

// With no 'm' the heart stays at row 0, column 0, and that cell decides: '#' there makes a living
// ship, a space a dead one.
TEST_F(SpaceShipTest, AShapeWithoutHeartKeepsItAtTheFirstCell) {
    SpaceShip enemy;
    loadRows(enemy, {"##", "##"});
    EXPECT_EQ(enemy.getHeartX(), 0);
    EXPECT_EQ(enemy.getHeartY(), 0);
    EXPECT_TRUE(enemy.getIsAlive());

    SpaceShip blankCorner;
    loadRows(blankCorner, {" #", "##"});
    EXPECT_FALSE(blankCorner.getIsAlive());

    // Turned round, the heart follows the first cell as written to the last column.
    SpaceShip player(true);
    loadRows(player, {"#  ", "###"});
    EXPECT_EQ(player.getHeartX(), 2);
    EXPECT_EQ(player.getHeartY(), 0);
    EXPECT_TRUE(player.getIsAlive());
    SpaceShip playerBlank(true);
    loadRows(playerBlank, {" ##", "###"});
    EXPECT_EQ(playerBlank.getHeartX(), 2);
    EXPECT_FALSE(playerBlank.getIsAlive());
}

TEST_F(SpaceShipTest, AMountIsTheCodeAfterABracket) {
    SpaceShip ship;
    loadRows(ship, {"m", "", "####[-##"});
    ASSERT_EQ(ship.getMounts(1).size(), 1u);
    EXPECT_EQ(ship.getMounts(1)[0].idY, 2);
    EXPECT_EQ(ship.getMounts(1)[0].idX, 5);

    SpaceShip noMount;
    // No code follows these brackets: neither 'x' nor a space is one, the '[' at the end of the
    // row has nothing after it, and '-' after ']' does not count.
    loadRows(noMount, {"m[x[ [", "[ ]-"});
    expectNoRoles(noMount);
}

struct MountCase {
    char code;
    int weapId;
};

TEST_F(SpaceShipTest, EachMountCodeNamesItsWeapon) {
    const MountCase cases[] = {
        {'-', 1}, {'|', 2}, {'<', 3}, {'O', 4}, {'>', 5}, {'{', 6}, {'~', 7}, {'=', 8},
    };
    for (const MountCase& c : cases) {
        SpaceShip ship;
        loadRows(ship, {std::string("m#[") + c.code + "#"});
        for (int weapId = 0; weapId <= 8; ++weapId) {
            const std::vector<Actor>& mounts = ship.getMounts(weapId);
            if (weapId == c.weapId) {
                ASSERT_EQ(mounts.size(), 1u) << c.code;
                EXPECT_EQ(mounts[0].idY, 0);
                EXPECT_EQ(mounts[0].idX, 3);
            } else {
                EXPECT_TRUE(mounts.empty()) << c.code << " also gave identifier " << weapId;
            }
        }
    }
}

// The scan finishes a row before the next, so the guns come out as (0,1), (0,5), (1,2). Each
// weapon has its own list: the '>' in row 1 goes under 5.
TEST_F(SpaceShipTest, MountsAreListedInReadingOrder) {
    SpaceShip ship;
    loadRows(ship, {"[-  [-", "m[-[>"});
    const std::vector<Actor>& guns = ship.getMounts(1);
    ASSERT_EQ(guns.size(), 3u);
    EXPECT_EQ(guns[0].idY, 0);
    EXPECT_EQ(guns[0].idX, 1);
    EXPECT_EQ(guns[1].idY, 0);
    EXPECT_EQ(guns[1].idX, 5);
    EXPECT_EQ(guns[2].idY, 1);
    EXPECT_EQ(guns[2].idX, 2);
    ASSERT_EQ(ship.getMounts(5).size(), 1u);
    EXPECT_EQ(ship.getMounts(5)[0].idX, 4);
}

// A shield sits on the '(' of its pair and a laser on its letter. The ')' is in column 5, the last
// of six, so the search has to reach that far.
TEST_F(SpaceShipTest, ShieldPairAndLaserTripleMayEndInTheLastColumn) {
    SpaceShip ship;
    loadRows(ship, {"m###()", "#{g}", "##{r}"});
    ASSERT_EQ(ship.getShields().size(), 1u);
    EXPECT_EQ(ship.getShields()[0].idY, 0);
    EXPECT_EQ(ship.getShields()[0].idX, 4);
    ASSERT_EQ(ship.getLasers().size(), 2u);
    EXPECT_EQ(ship.getLasers()[1].idY, 2);
    EXPECT_EQ(ship.getLasers()[1].idX, 3);
    EXPECT_EQ(ship.getShieldMax(), 3000);
}

// Each pair adds 3000 points and takes 350 off the delay of 10000: two give 6000 and 9300.
TEST_F(SpaceShipTest, TwoShieldPairsGiveFullPointsAndAShorterDelay) {
    SpaceShip ship;
    loadRows(ship, {"()m", "#()"});
    EXPECT_EQ(ship.getShields().size(), 2u);
    EXPECT_EQ(ship.getShieldMax(), 6000);
    EXPECT_EQ(ship.getShieldLeft(), 6000);
    EXPECT_EQ(ship.getShieldDelay(), 9300u);
    EXPECT_TRUE(ship.hasShield());
}

TEST_F(SpaceShipTest, TheShieldDelayNeverFallsBelowOneSecond) {
    // 25 cells: 10000 - 25 x 350 = 1250; 26 would go below the floor.
    SpaceShip ship;
    std::string pairs;
    for (int n = 0; n < 25; ++n) {
        pairs += "()";
    }
    loadRows(ship, {"m" + pairs});
    EXPECT_EQ(ship.getShieldDelay(), 1250u);
    loadRows(ship, {"m" + pairs + "()"});
    EXPECT_EQ(ship.getShieldDelay(), 1000u);
    // 50 cells ask for 17500 off 10000; an unsigned subtraction with no check first would wrap to
    // a huge delay, not stop at 1000.
    loadRows(ship, {"m" + pairs + pairs});
    EXPECT_EQ(ship.getShieldDelay(), 1000u);
}

// 21 shield cells make 63000 points; more no longer fit in 16 bits.
TEST_F(SpaceShipTest, ShieldPointsOfMoreThan21CellsStopAtTheMost16BitsHold) {
    std::string pairs;
    for (int n = 0; n < 21; ++n) {
        pairs += "()";
    }
    SpaceShip ship;
    loadRows(ship, {"m" + pairs});
    EXPECT_EQ(ship.getShieldMax(), 63000);
    // 22 x 3000 = 66000, which wrapped to 16 bits would read 464.
    loadRows(ship, {"m" + pairs + "()"});
    EXPECT_EQ(ship.getShieldMax(), 65535);
    EXPECT_EQ(ship.getShieldLeft(), 65535);
    // 189000 points would wrap to 57928, which looks plausible; all 63 cells stay listed though
    // their points are cut off.
    loadRows(ship, {"m" + pairs + pairs + pairs});
    EXPECT_EQ(ship.getShields().size(), 63u);
    EXPECT_EQ(ship.getShieldMax(), 65535);
    EXPECT_EQ(ship.getShieldLeft(), 65535);
}

struct LaserCase {
    char letter;
    Uint8 r;
    Uint8 g;
    Uint8 b;
};

// Letters are told apart by case: 'Y' is not the 'y' of the first case and gives white, the same
// as 'w'. The alpha is 128 whatever the letter.
TEST_F(SpaceShipTest, TheLetterOfALaserGivesItsBeamColour) {
    const LaserCase cases[] = {
        {'y', 0, 255, 255}, {'r', 255, 0, 0},     {'g', 0, 255, 0},
        {'b', 0, 0, 255},   {'w', 255, 255, 255}, {'Y', 255, 255, 255},
    };
    for (const LaserCase& c : cases) {
        SpaceShip ship;
        loadRows(ship, {std::string("m{") + c.letter + "}"});
        ASSERT_EQ(ship.getLasers().size(), 1u) << c.letter;
        const Laser& laser = ship.getLasers()[0];
        EXPECT_EQ(laser.idY, 0);
        EXPECT_EQ(laser.idX, 2);
        EXPECT_EQ(laser.r, c.r) << c.letter;
        EXPECT_EQ(laser.g, c.g) << c.letter;
        EXPECT_EQ(laser.b, c.b) << c.letter;
        EXPECT_EQ(laser.a, 128) << c.letter;
    }
}

// The '{' after the bracket is read twice: as the code of weapon 6 at column 1 and as the start of
// a laser whose letter is at column 2.
TEST_F(SpaceShipTest, GroupsMayOverlap) {
    SpaceShip ship;
    loadRows(ship, {"[{r}m"});
    ASSERT_EQ(ship.getMounts(6).size(), 1u);
    EXPECT_EQ(ship.getMounts(6)[0].idX, 1);
    ASSERT_EQ(ship.getLasers().size(), 1u);
    EXPECT_EQ(ship.getLasers()[0].idX, 2);
    EXPECT_EQ(ship.getLasers()[0].r, 255);
    EXPECT_EQ(ship.getLasers()[0].g, 0);

    // Nothing else is looked for at a '[': "[()" is a plain cell, then a shield.
    SpaceShip shielded;
    loadRows(shielded, {"[()m", "[{y}"});
    ASSERT_EQ(shielded.getShields().size(), 1u);
    EXPECT_EQ(shielded.getShields()[0].idX, 1);
    EXPECT_EQ(shielded.getMounts(6).size(), 1u);
    EXPECT_EQ(shielded.getLasers().size(), 1u);
}

// A pair needs its ')' in the very next cell and a laser its '}' right after one letter. The
// characters stay in the grid as written.
TEST_F(SpaceShipTest, UnfinishedGroupsArePlainCells) {
    SpaceShip ship;
    loadRows(ship, {"m(#)", "{r#}", "{r", "("});
    expectNoRoles(ship);
    EXPECT_EQ(shapeRows(ship), (Rows{"m(#)", "{r#}", "{r  ", "(   "}));
}

// Roles have to be found in the row as written and then moved: turned round, no '[' stands before
// the '-', so a later search would lose the gun. Column c becomes 2 - c, which leaves the gun at
// 1.
TEST_F(SpaceShipTest, ThePlayersShipIsTurnedRoundWithItsRoles) {
    Probe<SpaceShip> player(true);
    loadRows(player, {"[-m"});
    EXPECT_EQ(shapeRows(player), Rows{"m-]"});
    EXPECT_EQ(player.getHeartX(), 0);
    EXPECT_EQ(player.getHeartY(), 0);
    ASSERT_EQ(player.getMounts(1).size(), 1u);
    EXPECT_EQ(player.getMounts(1)[0].idY, 0);
    EXPECT_EQ(player.getMounts(1)[0].idX, 1);
    EXPECT_TRUE(player.getIsAlive());
}

TEST_F(SpaceShipTest, MirroringExchangesCellsArmourAndPointingCharacters) {
    SpaceShip player(true);
    // Column c moves to 10 - c and paired characters change to their opposites. The second row is
    // filled to 11 before it turns, hence the three spaces in front.
    loadRows(player, {"(/<[{a)\\>]}", "m()  {b}"});
    EXPECT_EQ(shapeRows(player), (Rows{"{[</(a}]>\\)", "   {b}  ()m"}));
    EXPECT_EQ(standingRows(player), (Rows{"{[</(a}]>\\)", "...{b}..()m"}));
    EXPECT_EQ(player.getHeartX(), 10);
    EXPECT_EQ(player.getHeartY(), 1);
    // The shield stays on the cell of the '(' as written, now drawn as ')'.
    ASSERT_EQ(player.getShields().size(), 1u);
    EXPECT_EQ(player.getShields()[0].idX, 9);
    EXPECT_EQ(player.cellAt(1, 9), ')');
    ASSERT_EQ(player.getLasers().size(), 1u);
    EXPECT_EQ(player.getLasers()[0].idY, 1);
    EXPECT_EQ(player.getLasers()[0].idX, 4);
    EXPECT_EQ(player.cellAt(1, 4), 'b');
    EXPECT_EQ(player.getLasers()[0].b, 255);
}

// The '<' keeps its column but still has to become '>', so turning must not skip the middle cell.
TEST_F(SpaceShipTest, TheMiddleColumnOfAnOddWidthStays) {
    SpaceShip player(true);
    loadRows(player, {"ab<cd", "m"});
    EXPECT_EQ(shapeRows(player), (Rows{"dc>ba", "    m"}));
    EXPECT_EQ(player.getHeartX(), 4);
}

TEST_F(SpaceShipTest, EnemyShapesAreNotTurned) {
    SpaceShip enemy;
    loadRows(enemy, {"[-m()"});
    EXPECT_EQ(shapeRows(enemy), Rows{"[-m()"});
    EXPECT_EQ(enemy.getMounts(1)[0].idX, 1);
    EXPECT_EQ(enemy.getShields()[0].idX, 3);
}

// The '[-', '[>' and '[{' give weapons 1, 5 and 6, and that last '{' also opens the laser. The '='
// cells are plain, as no '[' comes right before them.
TEST_F(SpaceShipTest, AFighterFromTheFixturesCarriesAllItsRoles) {
    SpaceShip enemy;
    enemy.loadShape(fixtureDir() + "/shapes/fighter.txt");
    EXPECT_EQ(shapeRows(enemy), (Rows{"   /==\\  ", "[-#()m[>#", "[{y}#==/ "}));
    EXPECT_EQ(enemy.getHeartY(), 1);
    EXPECT_EQ(enemy.getHeartX(), 5);
    EXPECT_EQ(enemy.getMounts(1).size(), 1u);
    EXPECT_EQ(enemy.getMounts(5).size(), 1u);
    EXPECT_EQ(enemy.getMounts(6).size(), 1u);
    EXPECT_EQ(enemy.getShields().size(), 1u);
    EXPECT_EQ(enemy.getLasers().size(), 1u);
    EXPECT_EQ(enemy.getShieldDelay(), 9650u);
}

TEST_F(SpaceShipTest, ReloadingLeavesNothingOfTheFirstShape) {
    Probe<SpaceShip> ship;
    loadRows(ship, {"[-()m{r}", "[>####"}, "first.txt");
    // Odd values that a load would not produce, so whatever the second load fails to reset shows
    // up.
    ship.getSolid()[1][3] = 17;
    ship.m_shieldLeft = 5;
    ship.m_shieldLast = 1234;
    ship.m_shieldDelay = 42;
    loadRows(ship, {"#m", "##"}, "second.txt");
    EXPECT_EQ(shapeRows(ship), (Rows{"#m", "##"}));
    EXPECT_EQ(standingRows(ship), (Rows{"#m", "##"}));
    for (Uint16 i = 0; i < 2; ++i) {
        for (Uint16 j = 0; j < 2; ++j) {
            EXPECT_EQ(ship.armourAt(i, j), 255);
        }
    }
    expectNoRoles(ship);
    EXPECT_EQ(ship.getShieldLeft(), 0);
    EXPECT_EQ(ship.getShieldMax(), 0);
    EXPECT_EQ(ship.getShieldLast(), 0u);
    EXPECT_EQ(ship.getShieldDelay(), 10000u);
    EXPECT_EQ(ship.getHeartX(), 1);
    EXPECT_EQ(ship.getPos()->w, 16);

    // Reloading the first makes it whole again.
    ship.loadShape("first.txt");
    EXPECT_EQ(ship.armourAt(1, 3), 255);
    EXPECT_EQ(ship.getShieldLeft(), 3000);
}

// A load resets the shield but not the position or the reload timers, so a ship already in place
// can take a new shape without being moved.
TEST_F(SpaceShipTest, LoadingKeepsThePlaceAndTheReloadTimers) {
    Probe<SpaceShip> ship;
    ship.setPos(-5, 77);
    ship.reloadTimer(3) = 999;
    loadRows(ship, {"m##"});
    EXPECT_EQ(ship.getPos()->x, -5);
    EXPECT_EQ(ship.getPos()->y, 77);
    EXPECT_EQ(ship.reloadTimer(3), 999u);
}

TEST_F(SpaceShipTest, AMissingFileGivesADeadEmptyShipSilently) {
    for (bool ally : {false, true}) {
        SpaceShip ship(ally);
        // Loads a real shape first, so the emptiness checked below has to come from the failed
        // load clearing it, not from a new ship.
        loadRows(ship, {"[-m()"});
        StdoutCapture out;
        ship.loadShape("Ships/Nowhere.txt");
        EXPECT_EQ(out.text(), "");
        expectEmptyAndDead(ship);
    }
}

TEST_F(SpaceShipTest, AnEmptyFileGivesADeadEmptyShip) {
    writeFile("empty.txt", "");
    SpaceShip ship;
    ship.loadShape("empty.txt");
    expectEmptyAndDead(ship);
}

struct TooLargeCase {
    const char* what;
    int columns;
    int rows;
    bool fits;
};

// A cell is 8 pixels: 8191 of them make 65528, and 8192 would make 65536, one more than 16 bits
// hold. A refused shape also clears the one loaded before.
TEST_F(SpaceShipTest, AShapeOf8192ColumnsOrRowsIsRefusedWithOneLine) {
    const TooLargeCase cases[] = {
        {"8191 columns", 8191, 1, true},
        {"8192 columns", 8192, 1, false},
        {"8191 rows", 1, 8191, true},
        {"8192 rows", 1, 8192, false},
        {"a line of a million bytes", 1000000, 1, false},
    };
    for (const TooLargeCase& c : cases) {
        std::string content;
        for (int i = 0; i < c.rows; ++i) {
            // A '[' followed by '[' is no mount, so the row is plain but for its 'm'. The last
            // line feed adds no row.
            content += "m" + std::string(static_cast<size_t>(c.columns - 1), '[') + "\n";
        }
        writeFile("big.txt", content);
        for (bool ally : {false, true}) {
            SpaceShip ship(ally);
            loadRows(ship, {"[-()m{r}"});
            StdoutCapture out;
            ship.loadShape("big.txt");
            if (c.fits) {
                EXPECT_EQ(out.text(), "") << c.what;
                EXPECT_EQ(ship.getShW(), c.columns) << c.what;
                EXPECT_EQ(ship.getShH(), c.rows) << c.what;
                EXPECT_EQ(ship.getPos()->w, 8 * c.columns) << c.what;
                EXPECT_EQ(ship.getPos()->h, 8 * c.rows) << c.what;
                EXPECT_TRUE(ship.getIsAlive()) << c.what;
            } else {
                EXPECT_EQ(out.text(), "Forme trop grande, vaisseau ignoré : big.txt\n") << c.what;
                expectEmptyAndDead(ship);
            }
        }
    }
}

TEST_F(SpaceShipTest, FreeingTheGridsIsSafeAndLeavesTheShipDead) {
    SpaceShip ship;
    ship.destroyTabs();
    loadRows(ship, {"[-m()", "{r}##"});
    ship.destroyTabs();
    EXPECT_EQ(ship.getSolid(), nullptr);
    EXPECT_FALSE(ship.getIsAlive());
    expectNoRoles(ship);
    // The dimensions stay as they were.
    EXPECT_EQ(ship.getShH(), 2);
    EXPECT_EQ(ship.getShW(), 5);
    // Row 0, column 0 is inside the dimensions that are left, so the check for a freed grid has to
    // be separate from the check of the bounds.
    EXPECT_EQ(ship.cellAt(0, 0), ' ');
    EXPECT_EQ(ship.armourAt(0, 0), 0);
    ship.destroyTabs();
    EXPECT_EQ(ship.countCPU(), 0u);
}

// 65535 is the largest row a Uint16 can pass. Weapon identifiers outside 0 to 8 give an empty
// list.
TEST_F(SpaceShipTest, CellsOutsideTheGridReadAsEmpty) {
    SpaceShip ship;
    loadRows(ship, {"m#"});
    EXPECT_EQ(ship.cellAt(0, 1), '#');
    EXPECT_EQ(ship.cellAt(0, 2), ' ');
    EXPECT_EQ(ship.cellAt(1, 0), ' ');
    EXPECT_EQ(ship.armourAt(0, 2), 0);
    EXPECT_EQ(ship.armourAt(65535, 0), 0);
    EXPECT_TRUE(ship.getMounts(-1).empty());
    EXPECT_TRUE(ship.getMounts(9).empty());
}

// One point of armour is enough to live, and the untouched cells beside the heart do not help once
// it reaches 0.
TEST_F(SpaceShipTest, TheShipLivesWhileItsHeartHasArmour) {
    SpaceShip ship;
    loadRows(ship, {"#m#"});
    EXPECT_TRUE(ship.getIsAlive());
    ship.getSolid()[0][1] = 1;
    EXPECT_TRUE(ship.getIsAlive());
    ship.getSolid()[0][1] = 0;
    EXPECT_FALSE(ship.getIsAlive());
}

} // namespace
