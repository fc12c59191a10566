// SPDX-License-Identifier: GPL-3.0-or-later
// The hit manager: the weapon table behind every volley, the shield and
// armour queries of the ships, and the frame-by-frame life of the shot list.

#include "ArmourGrid.h"
#include "DrawnFrame.h"
#include "FakePlatform.h"
#include "HitManager.h"
#include "Shot/Brexit.h"
#include "Shot/Cutter.h"
#include "Shot/Disper.h"
#include "Shot/Gun.h"
#include "Shot/Hecto.h"
#include "Shot/Missile.h"
#include "Shot/Part.h"
#include "Shot/Photo.h"
#include "Shot/Sniper.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tests fill the shot list with triggerWeapon() or addShot(), run absorb(), colide() or update()
// on it, and read the outcome back through getShots(). The manager owns the shots it is given. A
// shot that strikes or leaves the window is first marked with its exist flag and stays listed, so
// many tests check the flag and the size of the list separately.
class HitManagerTest : public ::testing::Test {
protected:
    void SetUp() override { FakePlatform::reset(); }
};

// A shot that counts its deletions.
class CountedShot : public Shot {
public:
    CountedShot(Sint16 x, Sint16 y, bool ally) : Shot(5, x, y, ally) {}
    // Overrides the base destructor, so a delete through a Shot pointer is counted too.
    ~CountedShot() override { ++deleted; }
    void update() override {}
    void draw(SDL_Surface*) override {}
    bool damageSolid(Uint8**, Uint16, Uint16, const SDL_Rect&) override { return false; }
    // Shared by all instances and kept from one test to the next, so a test that reads it must set
    // it to 0 first.
    static int deleted;
};
int CountedShot::deleted = 0;

// A hit manager that sees every shot handed to it.
class WatchedHitManager : public HitManager {
public:
    // Notes the pointer, then passes the shot on to the real list, which keeps ownership. The
    // pointers in handed are valid only as long as that list holds the shots.
    void addShot(Shot* tir) override {
        handed.push_back(tir);
        HitManager::addShot(tir);
    }
    std::vector<Shot*> handed;
};

// Names a shot by the first cast that succeeds, so a class derived from another one listed here
// would have to be tested before it. Other kinds, such as CountedShot, give "?".
std::string kindOf(const Shot* shot) {
    if (dynamic_cast<const Gun*>(shot) != nullptr) {
        return "Gun";
    }
    if (dynamic_cast<const Cutter*>(shot) != nullptr) {
        return "Cutter";
    }
    if (dynamic_cast<const Disper*>(shot) != nullptr) {
        return "Disper";
    }
    if (dynamic_cast<const Photo*>(shot) != nullptr) {
        return "Photo";
    }
    if (dynamic_cast<const Missile*>(shot) != nullptr) {
        return "Missile";
    }
    if (dynamic_cast<const Brexit*>(shot) != nullptr) {
        return "Brexit";
    }
    if (dynamic_cast<const Hecto*>(shot) != nullptr) {
        return "Hecto";
    }
    if (dynamic_cast<const Sniper*>(shot) != nullptr) {
        return "Sniper";
    }
    if (dynamic_cast<const Part*>(shot) != nullptr) {
        return "Part";
    }
    return "?";
}

// Keeps the list's order, so a comparison also checks the order in which a volley was added.
std::vector<std::string> kindsOf(const HitManager& hits) {
    std::vector<std::string> kinds;
    for (const Shot* shot : hits.getShots()) {
        kinds.push_back(kindOf(shot));
    }
    return kinds;
}

// A target that was never set is an empty box far to the left, at x -10000, not a separate "none"
// value.
void expectNoTarget(const SDL_Rect& target, const char* name) {
    EXPECT_EQ(target.x, -10000) << name;
    EXPECT_EQ(target.y, 0) << name;
    EXPECT_EQ(target.w, 0) << name;
    EXPECT_EQ(target.h, 0) << name;
}

// --- The weapon table ---

TEST_F(HitManagerTest, ANewHitManagerHoldsNoShotAndAimsNowhere) {
    HitManager hits;
    EXPECT_TRUE(hits.getShots().empty());
    expectNoTarget(hits.getNearPt(), "nearest enemy");
    expectNoTarget(hits.getNearAxe(), "enemy nearest in row");
    expectNoTarget(hits.getNearAlly(), "player");
}

TEST_F(HitManagerTest, EachWeaponHasItsReloadTime) {
    // Indexed by weapon id; id 0, which fires nothing, reloads in 0.
    const unsigned int decays[] = {0, 256, 272, 200, 100, 800, 106, 350, 700};
    HitManager hits;
    StdoutCapture out;
    for (unsigned int id = 0; id <= 8; ++id) {
        EXPECT_EQ(hits.getDecay(id), decays[id]) << "weapon " << id;
    }
    // Known ids must print nothing, as the message is kept for ids outside the table.
    EXPECT_EQ(out.text(), "");
}

TEST_F(HitManagerTest, AnUnknownWeaponReportsABugAndReloadsInSixteen) {
    HitManager hits;
    // 9 is the first id past the table. 4000000000 would turn negative in a 32-bit signed int, so
    // it catches a bounds test made after such a conversion.
    for (unsigned int id : {9u, 10u, 4000000000u}) {
        // A new capture for each id, so the message has to appear exactly once per call.
        StdoutCapture out;
        EXPECT_EQ(hits.getDecay(id), 16u) << "weapon " << id;
        EXPECT_EQ(out.text(), "getDecay : Bug cher ami !\n") << "weapon " << id;
    }
}

TEST_F(HitManagerTest, EachWeaponFiresItsShotsFromTheMountOnTheShootersSide) {
    // Weapon 3 fires nine sparks in one volley.
    const std::vector<std::string> nine(9, "Disper");
    struct Case {
        int id;
        std::vector<std::string> kinds;
    };
    const Case cases[] = {
        {0, {}},         {1, {"Gun"}},     {2, {"Cutter"}},           {3, nine},
        {4, {"Photo"}},  {5, {"Missile"}}, {6, {"Brexit", "Brexit"}}, {7, {"Hecto"}},
        {8, {"Sniper"}},
    };
    for (bool ally : {true, false}) {
        for (const Case& c : cases) {
            // A new manager for each case, so the list holds this volley alone.
            HitManager hits;
            hits.triggerWeapon(c.id, 612, 340, ally);
            EXPECT_EQ(kindsOf(hits), c.kinds) << "weapon " << c.id;
            for (Shot* shot : hits.getShots()) {
                // No update() has run yet, so each shot of a volley still sits on the mount, even
                // those that will spread out.
                EXPECT_EQ(shot->getX(), 612) << "weapon " << c.id;
                EXPECT_EQ(shot->getY(), 340) << "weapon " << c.id;
                EXPECT_EQ(shot->getIsAlly(), ally) << "weapon " << c.id;
                EXPECT_TRUE(shot->getExist()) << "weapon " << c.id;
            }
        }
    }
}

TEST_F(HitManagerTest, AnUnknownWeaponFiresNothing) {
    HitManager hits;
    StdoutCapture out;
    // The id is signed here, so both ends of the table are tried. Unlike getDecay(), an unknown id
    // is passed over without a message.
    for (int id : {9, 10, 1000, -1, -8}) {
        hits.triggerWeapon(id, 600, 300, true);
    }
    EXPECT_TRUE(hits.getShots().empty());
    EXPECT_EQ(out.text(), "");
}

TEST_F(HitManagerTest, AVolleyIsHandedShotByShotToAddShot) {
    WatchedHitManager hits;
    // Weapon 6 fires a pair, which shows that addShot() is called once per shot and through the
    // virtual call, not once per volley.
    hits.triggerWeapon(6, 300, 300, false);
    ASSERT_EQ(hits.handed.size(), 2u);
    EXPECT_EQ(hits.getShots()[0], hits.handed[0]);
    EXPECT_EQ(hits.getShots()[1], hits.handed[1]);
    const Brexit* up = dynamic_cast<const Brexit*>(hits.handed[0]);
    const Brexit* down = dynamic_cast<const Brexit*>(hits.handed[1]);
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    // y grows downwards on the screen, so the shot with -9 is the one going up, and it is added
    // first.
    EXPECT_EQ(up->getVy(), -9);
    EXPECT_EQ(down->getVy(), 9);
}

TEST_F(HitManagerTest, ADisperVolleyFromTwoMountsAppendsEighteenSparksInOrder) {
    HitManager hits;
    hits.triggerWeapon(3, 900, 200, true);
    hits.triggerWeapon(3, 900, 260, true);
    ASSERT_EQ(hits.getShots().size(), 18u);
    for (size_t i = 0; i < 18; ++i) {
        const Disper* spark = dynamic_cast<const Disper*>(hits.getShots()[i]);
        ASSERT_NE(spark, nullptr) << i;
        // i % 9 restarts the fan for the second mount: sparks 0 and 9 have vy -4, sparks 4 and 13
        // have 0, sparks 8 and 17 have 4.
        EXPECT_EQ(spark->getVy(), static_cast<int>(i % 9) - 4) << i;
        EXPECT_EQ(spark->getY(), i < 9 ? 200 : 260) << i;
        // The steeper a spark, the slower it goes sideways: vy 0 gives vx -20, vy 4 or -4 gives
        // -16. The minus sign is the player's direction, to the left.
        EXPECT_EQ(spark->getVx(), -(20 - std::abs(spark->getVy()))) << i;
    }
}

TEST_F(HitManagerTest, AimedShotsGoForTheirSidesTarget) {
    HitManager hits;
    // The three targets all differ, so a shot that took the wrong one would show it. The player's
    // Photo uses the nearest enemy, the player's Missile the enemy nearest in row, and both enemy
    // shots use the player.
    hits.setNearPt(SDL_Rect{780, 300, 0, 0});    // 220 left of the player's mount
    hits.setNearAxe(SDL_Rect{500, 520, 0, 0});   // 220 below it
    hits.setNearAlly(SDL_Rect{1220, 300, 0, 0}); // 220 right of the enemy's mount
    hits.triggerWeapon(4, 1000, 300, true);
    hits.triggerWeapon(4, 1000, 300, false);
    hits.triggerWeapon(5, 1000, 300, true);
    hits.triggerWeapon(5, 1000, 300, false);
    ASSERT_EQ(hits.getShots().size(), 4u);
    const Photo* playerPhoto = dynamic_cast<const Photo*>(hits.getShots()[0]);
    const Photo* enemyPhoto = dynamic_cast<const Photo*>(hits.getShots()[1]);
    const Missile* playerMissile = dynamic_cast<const Missile*>(hits.getShots()[2]);
    const Missile* enemyMissile = dynamic_cast<const Missile*>(hits.getShots()[3]);
    ASSERT_TRUE(playerPhoto && enemyPhoto && playerMissile && enemyMissile);
    // The target is level with the mount, so all the speed is horizontal: 22 to the left for the
    // player, 22 to the right for the enemy.
    EXPECT_EQ(playerPhoto->getVx(), -22);
    EXPECT_EQ(playerPhoto->getVy(), 0);
    EXPECT_EQ(enemyPhoto->getVx(), 22);
    EXPECT_EQ(enemyPhoto->getVy(), 0);
    EXPECT_EQ(playerMissile->getXHim(), 500);
    // The two sides' missiles also start with different counts: 10 for the player's, 0 for the
    // enemy's.
    EXPECT_EQ(playerMissile->getDecay(), 10);
    EXPECT_EQ(enemyMissile->getXHim(), 1220);
    EXPECT_EQ(enemyMissile->getDecay(), 0);
}

TEST_F(HitManagerTest, AimedShotsFiredBeforeAnyTargetFlyOffToTheLeft) {
    HitManager hits;
    hits.triggerWeapon(4, 1200, 360, true);
    hits.triggerWeapon(5, 1200, 360, true);
    const Photo* photo = dynamic_cast<const Photo*>(hits.getShots()[0]);
    const Missile* missile = dynamic_cast<const Missile*>(hits.getShots()[1]);
    ASSERT_TRUE(photo && missile);
    // The unset target lies 11200 to the left of the mount and just 360 above it, so nearly all of
    // the speed goes to the left.
    EXPECT_LT(photo->getVx(), -20);
    EXPECT_EQ(missile->getXHim(), -10000);
}

// --- Shields ---

TEST_F(HitManagerTest, AShieldAbsorbsEveryEnemyShotInsideItsBoxAndSumsThem) {
    HitManager hits;
    const SDL_Rect box{1100, 300, 40, 40};
    hits.triggerWeapon(1, 1110, 310, false); // Gun, 1095
    hits.triggerWeapon(2, 1130, 330, false); // Cutter, 1280
    hits.triggerWeapon(1, 1120, 320, true);  // the ship's own shot
    hits.triggerWeapon(1, 1000, 320, false); // outside the box
    // The two enemy shots inside the box add up to 2375. The ship's own shot and the one at x 1000
    // are neither counted nor spent.
    EXPECT_EQ(hits.absorb(true, 0, 0, box), 1095 + 1280);
    const auto& shots = hits.getShots();
    EXPECT_FALSE(shots[0]->getExist());
    EXPECT_FALSE(shots[1]->getExist());
    EXPECT_TRUE(shots[2]->getExist());
    EXPECT_TRUE(shots[3]->getExist());
    // The absorbed shots are still in the list here; it is their cleared exist flag that keeps
    // them from being counted again.
    EXPECT_EQ(hits.absorb(true, 5, 5, box), 0) << "a shot gives its damage once";
}

TEST_F(HitManagerTest, AShieldIsNeverTouchedByItsOwnSidesDebris) {
    HitManager hits;
    const SDL_Rect box{100, 300, 40, 40};
    // The last argument is the side, so this debris belongs to the enemy.
    hits.addShot(new Part(120, 320, 1, 1, 200, '#', false));
    EXPECT_EQ(hits.absorb(false, 5, 5, box), 0);
    EXPECT_TRUE(hits.getShots()[0]->getExist());
    // The same debris, ignored by the enemy's shield, gives its 42 to the player's. This shows
    // that the side alone spared it before.
    EXPECT_EQ(hits.absorb(true, 5, 5, box), 42);
}

// --- Armour ---

// An enemy ship at (100, 200) of three rows; row 1 is empty.
const Cells enemyShip = {
    {200, 200, 200, 200},
    {0, 0, 0, 0},
    {200, 200, 200, 200},
};

TEST_F(HitManagerTest, AShipIsNeverHitByShotsOfItsOwnSide) {
    for (bool side : {false, true}) {
        // Made anew for each side, because the last strike of the loop changes the armour.
        ArmourGrid grid(enemyShip);
        HitManager hits;
        // Both shots lie on filled cells, so nothing but their side can keep them from striking.
        hits.triggerWeapon(1, grid.centreX(2), grid.centreY(0), side);
        hits.addShot(new Part(grid.centreX(1), grid.centreY(2), 1, 1, 200, '#', side));
        EXPECT_FALSE(hits.colide(side, grid.solid(), grid.dimH(), grid.dimW(), grid.hitbox()));
        EXPECT_EQ(grid.cells(), enemyShip);
        EXPECT_TRUE(hits.getShots()[0]->getExist());
        EXPECT_TRUE(hits.getShots()[1]->getExist());
        // A shot of the other side behind them strikes.
        hits.triggerWeapon(7, grid.centreX(0), grid.centreY(2), !side);
        EXPECT_TRUE(hits.colide(side, grid.solid(), grid.dimH(), grid.dimW(), grid.hitbox()));
        // at() takes the row, then the column. The two friendly shots come first in the list, yet
        // they do not stop the later one from emptying this cell from 200 to 0.
        EXPECT_EQ(grid.at(2, 0), 0) << (side ? "player" : "enemy");
    }
}

TEST_F(HitManagerTest, ThePlayersDebrisHitsAnEnemyShip) {
    ArmourGrid grid(enemyShip);
    HitManager hits;
    hits.addShot(new Part(grid.centreX(1), grid.centreY(2), 1, 1, 200, '#', true));
    EXPECT_TRUE(hits.colide(false, grid.solid(), grid.dimH(), grid.dimW(), grid.hitbox()));
    // 200 - 42 = 158, the same 42 that a shield absorbs from this debris.
    EXPECT_EQ(grid.at(2, 1), 158);
    EXPECT_FALSE(hits.getShots()[0]->getExist());
}

TEST_F(HitManagerTest, OnlyTheOlderOfTwoShotsFindingArmourStrikesInAFrame) {
    ArmourGrid grid(enemyShip);
    HitManager hits;
    hits.addShot(new Photo(grid.centreX(1), grid.centreY(0), true)); // older, row 0
    hits.addShot(new Photo(grid.centreX(1), grid.centreY(2), true)); // newer, row 2
    EXPECT_TRUE(hits.colide(false, grid.solid(), grid.dimH(), grid.dimW(), grid.hitbox()));
    Cells expected = enemyShip;
    // The shot lies over column 1, but the damage lands on column 3, the last of the row: 200 -
    // 123 = 77.
    expected[0][3] = 77;
    EXPECT_EQ(grid.cells(), expected);
    EXPECT_FALSE(hits.getShots()[0]->getExist());
    // One call to colide() spends one shot at most. The newer shot is left whole, not lost, and
    // waits for the next call.
    EXPECT_TRUE(hits.getShots()[1]->getExist());
    // The newer one strikes on the next frame.
    EXPECT_TRUE(hits.colide(false, grid.solid(), grid.dimH(), grid.dimW(), grid.hitbox()));
    expected[2][3] = 77;
    EXPECT_EQ(grid.cells(), expected);
    EXPECT_FALSE(hits.getShots()[1]->getExist());
    // Both shots are spent though still listed, so a third call finds nothing to strike with.
    EXPECT_FALSE(hits.colide(false, grid.solid(), grid.dimH(), grid.dimW(), grid.hitbox()));
}

TEST_F(HitManagerTest, AShotFlyingThroughAGapDoesNotShieldTheShipFromTheNextOne) {
    ArmourGrid grid(enemyShip);
    HitManager hits;
    // Inside the ship's box but over a row with no armour. Being in the box must not count as the
    // frame's one strike, or the shot behind it would have to wait.
    hits.addShot(new Photo(grid.centreX(1), grid.centreY(1), true)); // the empty row
    hits.addShot(new Photo(grid.centreX(1), grid.centreY(2), true));
    EXPECT_TRUE(hits.colide(false, grid.solid(), grid.dimH(), grid.dimW(), grid.hitbox()));
    EXPECT_TRUE(hits.getShots()[0]->getExist());
    EXPECT_FALSE(hits.getShots()[1]->getExist());
    EXPECT_EQ(grid.at(2, 3), 77);
}

TEST_F(HitManagerTest, ShotsOutsideTheBoxOrSpentLeaveTheArmourAlone) {
    ArmourGrid grid(enemyShip);
    HitManager hits;
    // The box starts at x 100, so 90 is just outside, level with a filled row.
    hits.addShot(new Photo(90, grid.centreY(0), true)); // left of the box
    hits.addShot(new Photo(grid.centreX(1), grid.centreY(0), true));
    // This shot lies right on armour and would strike if its exist flag were not checked.
    hits.getShots()[1]->setExist(false);
    EXPECT_FALSE(hits.colide(false, grid.solid(), grid.dimH(), grid.dimW(), grid.hitbox()));
    EXPECT_EQ(grid.cells(), enemyShip);
    EXPECT_TRUE(hits.getShots()[0]->getExist());
}

// --- Frames ---

TEST_F(HitManagerTest, AFrameMovesEveryShot) {
    HitManager hits;
    hits.triggerWeapon(1, 600, 300, true);
    hits.triggerWeapon(2, 600, 300, false);
    hits.update();
    // The player's Gun goes 18 to the left, 600 to 582; the enemy's Cutter goes 16 to the right,
    // 600 to 616.
    EXPECT_EQ(hits.getShots()[0]->getX(), 582);
    EXPECT_EQ(hits.getShots()[1]->getX(), 616);
}

TEST_F(HitManagerTest, AShotOnTheWindowsEdgeLineIsOutside) {
    struct Case {
        const char* name;
        Sint16 x;
        bool ally;
        bool alive;
    };
    // With a Gun's step of 18: 18 - 18 = 0 is out and 19 - 18 = 1 is in, while 1262 + 18 = 1280 is
    // out and 1261 + 18 = 1279 is in. Both edge lines themselves count as outside.
    const Case cases[] = {
        {"reaches x 0", 18, true, false},
        {"stops at x 1", 19, true, true},
        {"reaches x 1280", 1262, false, false},
        {"stops at x 1279", 1261, false, true},
    };
    for (const Case& c : cases) {
        HitManager hits;
        hits.triggerWeapon(1, c.x, 360, c.ally);
        hits.update();
        // A shot that leaves by its own move is marked dead but stays listed, since update()
        // clears the front before it moves the shots.
        ASSERT_EQ(hits.getShots().size(), 1u) << c.name;
        EXPECT_EQ(hits.getShots()[0]->getExist(), c.alive) << c.name;
    }
    HitManager edges;
    // These two are on the edge lines before update() begins, so the clearing at the front takes
    // them at once and the list ends up empty.
    edges.triggerWeapon(1, 640, 0, true);
    edges.triggerWeapon(1, 640, 720, true);
    edges.update();
    EXPECT_TRUE(edges.getShots().empty()) << "on the top and bottom lines";
}

TEST_F(HitManagerTest, ADeadShotBehindALiveOneStaysUntilTheFrontClears) {
    HitManager hits;
    hits.triggerWeapon(1, 600, 300, false); // older, flies on
    hits.triggerWeapon(1, 10, 300, true);   // newer, leaves on the left
    hits.update();
    ASSERT_EQ(hits.getShots().size(), 2u);
    // 10 - 18 = -8, so the newer shot has left, but the live one ahead of it keeps it in the list.
    EXPECT_FALSE(hits.getShots()[1]->getExist());
    hits.update();
    ASSERT_EQ(hits.getShots().size(), 2u) << "removal happens only at the front";
    EXPECT_EQ(hits.getShots()[1]->getX(), -26) << "a dead shot is still moved";
    // The dead shot is still listed but not drawn, so the one call is the live shot's.
    EXPECT_TRUE(drawnFrame([&hits] { hits.draw(nullptr); }).size() == 1u);
    hits.getShots()[0]->setExist(false);
    hits.update();
    // Once the front shot is dead, the same update goes on to remove the dead one behind it.
    EXPECT_TRUE(hits.getShots().empty());
}

TEST_F(HitManagerTest, ALiveShotOutsideTheWindowIsDroppedFromTheFront) {
    HitManager hits;
    // Placed outside by hand and still marked alive: the front is cleared by position as well as
    // by the exist flag.
    hits.addShot(new Gun(-50, 300, true));
    hits.addShot(new Gun(600, 300, true));
    hits.update();
    ASSERT_EQ(hits.getShots().size(), 1u);
    // The shot behind the dropped one is still moved in that same update, 600 to 582.
    EXPECT_EQ(hits.getShots()[0]->getX(), 582);
}

TEST_F(HitManagerTest, AVolleyDrainsFromTheListAsItsShotsDie) {
    HitManager hits;
    hits.triggerWeapon(3, 640, 360, true);
    // The sparks are all dead after update 25 but still listed, as the front was cleared before
    // they died. Update 26 then removes all nine at once.
    for (int frame = 1; frame <= 25; ++frame) {
        hits.update();
        ASSERT_EQ(hits.getShots().size(), 9u) << "frame " << frame;
    }
    for (const Shot* spark : hits.getShots()) {
        EXPECT_FALSE(const_cast<Shot*>(spark)->getExist());
    }
    hits.update();
    EXPECT_TRUE(hits.getShots().empty());
}

TEST_F(HitManagerTest, EveryLiveShotIsDrawnInTheOrderItWasFired) {
    HitManager hits;
    hits.triggerWeapon(1, 600, 300, true);
    hits.triggerWeapon(2, 500, 200, false);
    hits.triggerWeapon(6, 400, 100, false);
    hits.triggerWeapon(7, 300, 50, true);
    // Weapon 6 added two shots, at places 2 and 3. With the first one dead, five shots are listed
    // and four are drawn, the single "X" being the downward one.
    hits.getShots()[2]->setExist(false); // the upward Brexit
    const std::vector<DrawCall> calls = drawnFrame([&hits] { hits.draw(nullptr); });
    ASSERT_EQ(calls.size(), 4u);
    const char* texts[] = {"+", "|", "X", "H"};
    // Each character is drawn 4 pixels left of and above its shot's position, which centres an 8
    // pixel glyph on it: a shot at (600, 300) is drawn at (596, 296).
    const int xs[] = {596, 496, 396, 296};
    const int ys[] = {296, 196, 96, 46};
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].text, texts[i]) << i;
        EXPECT_EQ(calls[i].x, xs[i]) << i;
        EXPECT_EQ(calls[i].y, ys[i]) << i;
    }
}

TEST_F(HitManagerTest, CleaningDeletesEveryShot) {
    CountedShot::deleted = 0;
    HitManager hits;
    hits.addShot(new CountedShot(10, 10, true));
    hits.addShot(new CountedShot(20, 20, false));
    // The nine sparks are no CountedShot, so they must leave the list without changing the count
    // of 2.
    hits.triggerWeapon(3, 640, 360, true);
    hits.clean();
    EXPECT_TRUE(hits.getShots().empty());
    EXPECT_EQ(CountedShot::deleted, 2);
    // Cleaning an empty list must do nothing; a pointer left behind by the first call would be
    // deleted twice here.
    hits.clean();
    EXPECT_EQ(CountedShot::deleted, 2);
}

TEST_F(HitManagerTest, TheHitManagerDeletesTheShotsItStillHoldsWhenItGoes) {
    CountedShot::deleted = 0;
    {
        // The inner block ends the manager's life before the count is read; clean() is not called,
        // so the deletions come from its destructor.
        HitManager hits;
        hits.addShot(new CountedShot(10, 10, true));
        hits.addShot(new CountedShot(20, 20, false));
        hits.triggerWeapon(8, 640, 360, true);
    }
    EXPECT_EQ(CountedShot::deleted, 2);
}

TEST_F(HitManagerTest, TargetsKeepTheirValuesUntilTheNextSetting) {
    HitManager hits;
    hits.setNearPt(SDL_Rect{1, 2, 3, 4});
    hits.setNearAxe(SDL_Rect{5, 6, 7, 8});
    hits.setNearAlly(SDL_Rect{9, 10, 11, 12});
    // clean() empties the shot list but must leave the three targets as they were set.
    hits.clean();
    EXPECT_EQ(hits.getNearPt().x, 1);
    EXPECT_EQ(hits.getNearPt().y, 2);
    EXPECT_EQ(hits.getNearAxe().x, 5);
    EXPECT_EQ(hits.getNearAxe().y, 6);
    EXPECT_EQ(hits.getNearAlly().x, 9);
    EXPECT_EQ(hits.getNearAlly().y, 10);
}

} // namespace
