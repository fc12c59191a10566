// SPDX-License-Identifier: GPL-3.0-or-later
// What every shot shares: its place in a hit box, its shield damage given
// once, how one cell of armour is worn down, and the two entry scans and the
// thirteen-cell blast the weapons strike with.

#include "Shot.h"
#include "Shot/Brexit.h"
#include "Shot/Cutter.h"
#include "Shot/Disper.h"
#include "Shot/Gun.h"
#include "Shot/Hecto.h"
#include "Shot/Missile.h"
#include "Shot/Part.h"
#include "Shot/Photo.h"
#include "Shot/Sniper.h"
#include "ShotTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// A shot with no motion of its own, to reach the shared helpers.
class ProbeShot : public Shot {
public:
    // The 77 is passed on as the shield damage, an arbitrary figure that the getter test below
    // looks for again.
    ProbeShot(Sint16 x, Sint16 y, bool ally) : Shot(77, x, y, ally) {}
    void update() override {}
    void draw(SDL_Surface*) override {}
    bool damageSolid(Uint8**, Uint16, Uint16, const SDL_Rect&) override { return false; }

    using Shot::blast;
    using Shot::Blast;
    using Shot::impactCell;
    using Shot::scanColumn;
    using Shot::scanRow;
};

// What a row or column of 0 becomes after one step back in 16 unsigned bits: 65535, and 65534
// after two.
constexpr Uint16 offLeft1 = static_cast<Uint16>(-1);
constexpr Uint16 offLeft2 = static_cast<Uint16>(-2);

class ShotTest : public ShotFixture {};

TEST_F(ShotTest, ANewShotIsAliveWhereItWasFiredOnItsSide) {
    // The y is negative on purpose: a shot may be fired above the window, and its place must stay
    // signed.
    ProbeShot shot(321, -45, true);
    EXPECT_EQ(shot.getX(), 321);
    EXPECT_EQ(shot.getY(), -45);
    EXPECT_EQ(shot.getDegat(), 77);
    EXPECT_TRUE(shot.getIsAlly());
    EXPECT_TRUE(shot.getExist());
    shot.setExist(false);
    EXPECT_FALSE(shot.getExist());
}

struct InsideCase {
    const char* where;
    Sint16 x;
    Sint16 y;
    bool inside;
};

// Hit box x 100..140, y 200..224: the edge lines themselves are outside.
TEST_F(ShotTest, AShotOnAnEdgeLineOfTheHitBoxIsOutside) {
    // The far lines are at 100 + 40 = 140 and 200 + 24 = 224, so a shot is inside when 100 < x <
    // 140 and 200 < y < 224, with all four comparisons strict.
    const SDL_Rect box{100, 200, 40, 24};
    const InsideCase cases[] = {
        {"centre", 120, 212, true},           {"on the left line", 100, 212, false},
        {"just right of it", 101, 212, true}, {"on the right line", 140, 212, false},
        {"just left of it", 139, 212, true},  {"on the top line", 120, 200, false},
        {"just below it", 120, 201, true},    {"on the bottom line", 120, 224, false},
        {"just above it", 120, 223, true},    {"top-left corner", 100, 200, false},
        {"far left", -30000, 212, false},     {"far below", 120, 30000, false},
    };
    for (const InsideCase& c : cases) {
        ProbeShot shot(c.x, c.y, false);
        EXPECT_EQ(shot.isIn(box), c.inside) << c.where;
    }
}

TEST_F(ShotTest, ADeadShotIsNeverInsideAHitBox) {
    // The centre of the box, where a living shot is inside, so only its being dead can give the
    // answer false.
    ProbeShot shot(120, 212, false);
    shot.setExist(false);
    EXPECT_FALSE(shot.isIn(SDL_Rect{100, 200, 40, 24}));
}

TEST_F(ShotTest, TheWindowBoxReachesItsFarCornerWithoutWrapping) {
    const SDL_Rect window{0, 0, 1280, 720};
    // The same strict rule for the window: 1279 and 719 are the last places inside, and a shot at
    // x = 0 is already outside.
    EXPECT_TRUE(ProbeShot(1279, 719, true).isIn(window));
    EXPECT_FALSE(ProbeShot(1280, 719, true).isIn(window));
    EXPECT_FALSE(ProbeShot(1279, 720, true).isIn(window));
    EXPECT_FALSE(ProbeShot(0, 10, true).isIn(window));
}

// Every kind of shot gives its shield damage to the first shield it meets,
// and nothing more.
TEST_F(ShotTest, EachShotGivesItsShieldDamageOnceThenIsSpent) {
    struct Kind {
        const char* name;
        // Makes a new shot on the heap that the caller must delete. A factory is needed because
        // taking the damage uses the shot up.
        std::function<Shot*()> make;
        Sint32 degat;
    };
    const Kind kinds[] = {
        {"Gun", [] { return new Gun(10, 10, true); }, 1095},
        {"Cutter", [] { return new Cutter(10, 10, false); }, 1280},
        {"Sniper", [] { return new Sniper(10, 10, true); }, 4000},
        {"Disper", [] { return new Disper(10, 10, -3, false); }, 3315},
        {"Photo aimed", [] { return new Photo(10, 10, 400, 80, true); }, 42},
        {"Photo straight", [] { return new Photo(10, 10, false); }, 42},
        {"Hecto", [] { return new Hecto(10, 10, true); }, 2095},
        {"Missile aimed", [] { return new Missile(10, 10, 300, 300, false); }, 3055},
        {"Missile straight", [] { return new Missile(10, 10, true); }, 3055},
        {"Brexit", [] { return new Brexit(10, 10, true, true); }, 900},
        {"Part", [] { return new Part(10, 10, 1, 1, 200, '#', false); }, 42},
    };
    for (const Kind& kind : kinds) {
        // Deleting through the base pointer relies on Shot having a virtual destructor.
        std::unique_ptr<Shot> shot(kind.make());
        // The order matters: the first call returns the full damage and ends the shot, which is
        // why the second finds nothing left to give.
        EXPECT_EQ(shot->takeDegat(), kind.degat) << kind.name;
        EXPECT_FALSE(shot->getExist()) << kind.name;
        EXPECT_EQ(shot->takeDegat(), 0) << kind.name;
    }
}

TEST_F(ShotTest, ADeadShotGivesNoShieldDamage) {
    Gun gun(10, 10, false);
    // Ended by hand and not by a shield: the damage is withheld from any shot that no longer
    // exists, however it ended.
    gun.setExist(false);
    EXPECT_EQ(gun.takeDegat(), 0);
}

struct BlocCase {
    int armour;
    int bam;
    int left;
    // Whether there was armour to hit, not whether any was lost: 40 hit for 0 counts as struck and
    // stays 40, while an empty cell hit for 50 does not.
    bool struck;
};

TEST_F(ShotTest, ACellLosesTheBlowButNeverWrapsBelowZero) {
    // Armour is an unsigned byte, so 10 - 60 would come out as 206 and a weak cell would be mended
    // by the blow. The loss has to stop at 0.
    const BlocCase cases[] = {
        {200, 200, 0, true}, {10, 60, 0, true}, {100, 30, 70, true}, {255, 1, 254, true},
        {1, 255, 0, true},   {0, 50, 0, false}, {0, 0, 0, false},    {40, 0, 40, true},
    };
    for (const BlocCase& c : cases) {
        ArmourGrid grid(Cells{{c.armour}});
        ProbeShot shot(0, 0, false);
        EXPECT_EQ(shot.damageBloc(grid.solid(), 1, 1, 0, 0, static_cast<Uint8>(c.bam)), c.struck)
            << c.armour << " hit for " << c.bam;
        EXPECT_EQ(grid.at(0, 0), c.left) << c.armour << " hit for " << c.bam;
    }
}

TEST_F(ShotTest, ACellOutsideTheGridTakesNothing) {
    struct Place {
        Uint16 row;
        Uint16 col;
    };
    // Rows and columns one or two steps before the grid arrive wrapped.
    const Place outside[] = {{offLeft1, 1}, {offLeft2, 1}, {1, offLeft1},        {1, offLeft2},
                             {3, 1},        {1, 3},        {offLeft1, offLeft1}, {3, 3}};
    ArmourGrid grid = ArmourGrid::filled(3, 3, 90);
    ProbeShot shot(0, 0, false);
    for (const Place& p : outside) {
        EXPECT_FALSE(shot.damageBloc(grid.solid(), 3, 3, p.row, p.col, 50))
            << p.row << "," << p.col;
    }
    // The whole grid is compared, since a misplaced blow would show in some other cell and not in
    // the return value.
    EXPECT_EQ(grid.cells(), ArmourGrid::filled(3, 3, 90).cells());
}

TEST_F(ShotTest, AMissingGridTakesNothing) {
    ProbeShot shot(0, 0, false);
    EXPECT_FALSE(shot.damageBloc(nullptr, 3, 3, 0, 0, 50));
    ArmourGrid grid(Cells{{90}});
    // Here the pointer is good but the size is 0 by 0, so even cell (0, 0) lies outside and must
    // not be touched.
    EXPECT_FALSE(shot.damageBloc(grid.solid(), 0, 0, 0, 0, 50));
    EXPECT_EQ(grid.at(0, 0), 90);
}

TEST_F(ShotTest, TheImpactCellIsTheCellUnderTheShotsCentre) {
    ArmourGrid grid = ArmourGrid::filled(3, 4, 1); // hit box at (100, 200), 32 x 24
    struct Case {
        Sint16 x;
        Sint16 y;
        Uint16 row;
        Uint16 col;
    };
    // Cells are 8 pixels a side, counted from the corner of the hit box. At (116, 215) the column
    // is 16 / 8 = 2 and the row 15 / 8 = 1. Places 107 and 108 fall on the two sides of a cell
    // border.
    const Case cases[] = {
        {101, 201, 0, 0}, {107, 207, 0, 0}, {108, 208, 1, 1}, {131, 223, 2, 3}, {116, 215, 1, 2}};
    for (const Case& c : cases) {
        ProbeShot shot(c.x, c.y, true);
        // No such cell exists in the grid, so an output that was never written is noticed.
        Uint16 row = 99;
        Uint16 col = 99;
        ASSERT_TRUE(shot.impactCell(grid.dimH(), grid.dimW(), grid.hitbox(), row, col));
        EXPECT_EQ(row, c.row) << c.x << "," << c.y;
        EXPECT_EQ(col, c.col) << c.x << "," << c.y;
    }
}

TEST_F(ShotTest, NoImpactCellOutsideTheGridWhateverTheHitBox) {
    ArmourGrid grid = ArmourGrid::filled(2, 2, 1);
    // A hit box larger than the grid: the shot is inside it but past the cells.
    const SDL_Rect tooWide{100, 200, 80, 80};
    Uint16 row = 0;
    Uint16 col = 0;
    EXPECT_FALSE(ProbeShot(150, 204, true).impactCell(2, 2, tooWide, row, col));
    EXPECT_FALSE(ProbeShot(104, 250, true).impactCell(2, 2, tooWide, row, col));
    // Above and to the left of the box, where the offsets are negative and would wrap to large
    // cell numbers if they were used unsigned.
    EXPECT_FALSE(ProbeShot(90, 180, true).impactCell(2, 2, grid.hitbox(), row, col));
}

// Row 1 of each grid is the impact row.
TEST_F(ShotTest, TheRowScanFindsTheFirstArmourFromTheApproachEdge) {
    struct Case {
        const char* name;
        std::vector<int> impactRow;
        bool ally;
        bool found;
        Uint16 col;
    };
    const Case cases[] = {
        {"player shot, armour only in the leftmost column", {9, 0, 0, 0, 0}, true, true, 0},
        {"enemy shot, armour only in the leftmost column", {9, 0, 0, 0, 0}, false, true, 0},
        {"player shot enters from the right", {0, 5, 0, 5, 0}, true, true, 3},
        {"enemy shot enters from the left", {0, 5, 0, 5, 0}, false, true, 1},
        {"player shot, empty row", {0, 0, 0, 0, 0}, true, false, 0},
        {"enemy shot, empty row", {0, 0, 0, 0, 0}, false, false, 0},
    };
    for (const Case& c : cases) {
        // The rows above and below are full of armour, so a scan that strays from the impact row
        // finds something and gives itself away.
        ArmourGrid grid({{7, 7, 7, 7, 7}, c.impactRow, {7, 7, 7, 7, 7}});
        // The shot stands over column 2, yet only the edge it came from counts.
        ProbeShot shot(grid.centreX(2), grid.centreY(1), c.ally);
        Uint16 row = 99;
        Uint16 col = 99;
        // The side sets the direction: a player's shot scans from the last column down and an
        // enemy's from column 0 up. In {0, 5, 0, 5, 0} that gives column 3 for the player and
        // column 1 for the enemy.
        EXPECT_EQ(shot.scanRow(grid.solid(), grid.dimH(), grid.dimW(), grid.hitbox(), row, col),
                  c.found)
            << c.name;
        // After a failed scan the row and column are not looked at, so nothing here promises what
        // they hold.
        if (c.found) {
            EXPECT_EQ(row, 1) << c.name;
            EXPECT_EQ(col, c.col) << c.name;
        }
    }
}

TEST_F(ShotTest, TheColumnScanFindsTheFirstArmourFromTheTopOrTheBottom) {
    ArmourGrid grid({
        {0, 0, 0},
        {0, 4, 0},
        {0, 0, 0},
        {0, 4, 0},
        {0, 0, 0},
    });
    // The shot stands between the two armoured cells. Its own row does not decide which one is
    // found, only the flag does: true scans from the top, false from the bottom.
    ProbeShot shot(grid.centreX(1), grid.centreY(2), false);
    Uint16 row = 99;
    Uint16 col = 99;
    ASSERT_TRUE(
        shot.scanColumn(grid.solid(), grid.dimH(), grid.dimW(), grid.hitbox(), true, row, col));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 1);
    ASSERT_TRUE(
        shot.scanColumn(grid.solid(), grid.dimH(), grid.dimW(), grid.hitbox(), false, row, col));
    EXPECT_EQ(row, 3);
    EXPECT_EQ(col, 1);
    // Over column 0, which is empty. The scan must not reach for the armour one column further on.
    ProbeShot besides(grid.centreX(0), grid.centreY(2), false);
    EXPECT_FALSE(
        besides.scanColumn(grid.solid(), grid.dimH(), grid.dimW(), grid.hitbox(), true, row, col));
    EXPECT_FALSE(
        besides.scanColumn(grid.solid(), grid.dimH(), grid.dimW(), grid.hitbox(), false, row, col));
}

TEST_F(ShotTest, TheBlastHitsThirteenCellsWithFourDamages) {
    ArmourGrid grid = ArmourGrid::filled(5, 5, 250);
    ProbeShot shot(0, 0, false);
    // The damages are for the centre, the four cells beside it, the four diagonal ones and the
    // four two steps away in a straight line. From 250 they leave 0, 240, 230 and 210.
    shot.blast(grid.solid(), 5, 5, 2, 2, ProbeShot::Blast{250, 10, 20, 40});
    const Cells expected = {
        {250, 250, 210, 250, 250}, {250, 230, 240, 230, 250}, {210, 240, 0, 240, 210},
        {250, 230, 240, 230, 250}, {250, 250, 210, 250, 250},
    };
    EXPECT_EQ(grid.cells(), expected);
}

TEST_F(ShotTest, ABlastInTheCornerLosesItsOuterCells) {
    ArmourGrid grid = ArmourGrid::filled(3, 3, 250);
    ProbeShot shot(0, 0, false);
    // Six of the thirteen cells lie in the grid. The other seven have a row or column of -1 or -2
    // and are dropped, not carried over to the far side.
    shot.blast(grid.solid(), 3, 3, 0, 0, ProbeShot::Blast{250, 10, 20, 40});
    const Cells expected = {
        {0, 240, 210},
        {240, 230, 250},
        {210, 250, 250},
    };
    EXPECT_EQ(grid.cells(), expected);
}

TEST_F(ShotTest, ABlastOnAOneCellGridHitsOnlyThatCell) {
    ArmourGrid grid(Cells{{200}});
    ProbeShot shot(0, 0, false);
    // Only the centre's 50 counts, 200 - 50 = 150, and the twelve cells around it are all outside.
    shot.blast(grid.solid(), 1, 1, 0, 0, ProbeShot::Blast{50, 10, 20, 40});
    EXPECT_EQ(grid.at(0, 0), 150);
}

} // namespace
