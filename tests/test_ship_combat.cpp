// SPDX-License-Identifier: GPL-3.0-or-later
// A ship in a fight: volleys from its standing mounts once a weapon has
// reloaded, hits taken by the shield while it has points and by the armour
// after, the shield coming back after a quiet spell, and the CPU a pilot
// needs to fly it.

#include "FakePlatform.h"
#include "SpaceShip.h"
#include "TestSupport.h"
#include "ships/ShipTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// The fixture joins a ship to a scripted hit manager and a clock the test sets by hand. Each test
// loads a shape from rows of characters, sets the time, calls fire() or update(), then reads back
// the volleys and calls that m_hits recorded. The ships are locals of the test body and hold a
// pointer to m_hits, which as a fixture member outlives them.
class ShipCombatTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setSpinReads(0);
    }
    // A ship of the enemy side at (100, 200), given the scripted hit manager.
    void load(Probe<SpaceShip>& ship, const Rows& rows) {
        loadRows(ship, rows);
        ship.setPos(100, 200);
        ship.giveHitManager(&m_hits);
    }
    ScratchDir m_dir;
    ScriptedHits m_hits;
};

// Cells are 8 pixels square, so a centre is the position plus 8 times the column or row plus 4.
// The '-' on row 2, column 5 gives x 100 + 40 + 4 = 144 and y 200 + 16 + 4 = 220. The '>' mount
// belongs to weapon 5, whose timer stays at 0.
TEST_F(ShipCombatTest, AVolleyLeavesFromTheCentreOfEveryMountOfTheWeapon) {
    Probe<SpaceShip> ship;
    load(ship, {"m", "", "####[-##", "[-[>"});
    FakePlatform::setTicks(1000);
    ship.fire(1);
    EXPECT_EQ(m_hits.volleys, (std::vector<Volley>{{1, 144, 220, false}, {1, 112, 228, false}}));
    EXPECT_EQ(ship.reloadTimer(1), 1000u);
    EXPECT_EQ(ship.reloadTimer(5), 0u);
}

TEST_F(ShipCombatTest, AWeaponStillReloadingDoesNotFire) {
    // The gun reloads in 256 ms.
    Probe<SpaceShip> ship;
    load(ship, {"[-m"});
    FakePlatform::setTicks(1000);
    ship.fire(1);
    ASSERT_EQ(m_hits.volleys.size(), 1u);
    // The refused shot must leave the timer at 1000; if it restarted it, holding the trigger down
    // would put off the next volley for ever.
    FakePlatform::advance(100);
    ship.fire(1);
    EXPECT_EQ(m_hits.volleys.size(), 1u);
    EXPECT_EQ(ship.reloadTimer(1), 1000u);
    // Exactly 256 ms have gone by, which is not enough: the wait must be longer than the reload
    // time, so 1257 is the first moment that fires.
    FakePlatform::setTicks(1256);
    ship.fire(1);
    EXPECT_EQ(m_hits.volleys.size(), 1u);
    FakePlatform::setTicks(1257);
    ship.fire(1);
    EXPECT_EQ(m_hits.volleys.size(), 2u);
    EXPECT_EQ(ship.reloadTimer(1), 1257u);
}

TEST_F(ShipCombatTest, FiringAWeaponWithoutMountsOnlyRestartsItsTimer) {
    Probe<SpaceShip> ship;
    load(ship, {"[-m"});
    FakePlatform::setTicks(5000);
    // Each weapon has its own timer, and it restarts whether or not a mount was there to shoot.
    // Weapon 1, which does have a mount, is left alone.
    ship.fire(3);
    EXPECT_TRUE(m_hits.volleys.empty());
    EXPECT_EQ(ship.reloadTimer(3), 5000u);
    EXPECT_EQ(ship.reloadTimer(1), 0u);
}

TEST_F(ShipCombatTest, AMountShotAwayStaysSilentWhileTheOthersFire) {
    Probe<SpaceShip> ship;
    load(ship, {"[-m[-", "[-"});
    // The armour is cleared without a call to integrity(), so the mount has to be checked against
    // its cell at the moment of firing.
    ship.getSolid()[0][4] = 0;
    FakePlatform::setTicks(1000);
    ship.fire(1);
    EXPECT_EQ(m_hits.volleys, (std::vector<Volley>{{1, 112, 204, false}, {1, 112, 212, false}}));
}

TEST_F(ShipCombatTest, ABurstShipFiresNothingButItsTimerRestarts) {
    Probe<SpaceShip> ship;
    load(ship, {"[-m"});
    ship.getSolid()[0][2] = 0;
    // Clearing the heart's armour is followed by integrity(), after which the ship counts as dead.
    ship.integrity();
    ASSERT_FALSE(ship.getIsAlive());
    FakePlatform::setTicks(2000);
    ship.fire(1);
    EXPECT_TRUE(m_hits.volleys.empty());
    EXPECT_EQ(ship.reloadTimer(1), 2000u);
}

TEST_F(ShipCombatTest, ThePlayersShipFiresOnItsOwnSideFromItsTurnedMounts) {
    Probe<SpaceShip> player(true);
    load(player, {"[-m"});
    FakePlatform::setTicks(1000);
    player.fire(1);
    // The '-' is on column 1 also once turned round.
    EXPECT_EQ(m_hits.volleys, (std::vector<Volley>{{1, 112, 204, true}}));
}

TEST_F(ShipCombatTest, UnknownIdentifiersAndAMissingHitManagerAreIgnored) {
    Probe<SpaceShip> ship;
    load(ship, {"[-m"});
    FakePlatform::setTicks(1000);
    // One value below the valid range, one just past its end and one far beyond: none may reach a
    // timer or the hit manager.
    for (int weapId : {-1, 9, 1000}) {
        ship.fire(weapId);
    }
    EXPECT_TRUE(m_hits.volleys.empty());
    Probe<SpaceShip> alone;
    loadRows(alone, {"[-m"});
    alone.fire(1);
    // The clock still reads 1000, so a timer at 0 shows that without a hit manager fire() returns
    // before restarting it, unlike the case of a weapon without mounts.
    EXPECT_EQ(alone.reloadTimer(1), 0u);
    alone.update();
    EXPECT_TRUE(alone.getIsAlive());
}

TEST_F(ShipCombatTest, ADeadShipIsNotHit) {
    Probe<SpaceShip> ship;
    load(ship, {"()m"});
    // The shield still has its points here, so only the dead heart can keep update() from asking
    // the hit manager about hits.
    ship.getSolid()[0][2] = 0;
    ship.update();
    EXPECT_EQ(m_hits.absorbCalls, 0);
    EXPECT_EQ(m_hits.colideCalls, 0);
}

TEST_F(ShipCombatTest, TheShieldTakesTheHitsOnTheShipsSideAndHitBox) {
    Probe<SpaceShip> ship;
    load(ship, {"()m", "###"});
    FakePlatform::setTicks(4000);
    // One scripted answer: the first update() takes 120 from 3000. While points are left the
    // armour is not tested at all, hence no colide call. The box is 3 columns by 2 rows of 8
    // pixels, 24 by 16.
    m_hits.absorbAnswers = {120};
    ship.update();
    EXPECT_EQ(m_hits.absorbCalls, 1);
    EXPECT_EQ(m_hits.colideCalls, 0);
    EXPECT_FALSE(m_hits.lastSide);
    EXPECT_EQ(m_hits.lastBox.x, 100);
    EXPECT_EQ(m_hits.lastBox.y, 200);
    EXPECT_EQ(m_hits.lastBox.w, 24);
    EXPECT_EQ(m_hits.lastBox.h, 16);
    EXPECT_EQ(ship.getShieldLeft(), 2880);
    EXPECT_EQ(ship.getShieldLast(), 4000u);
    // A frame with no hit leaves the time of the last one.
    FakePlatform::advance(16);
    ship.update();
    EXPECT_EQ(ship.getShieldLeft(), 2880);
    EXPECT_EQ(ship.getShieldLast(), 4000u);
}

TEST_F(ShipCombatTest, AHitLargerThanTheShieldEmptiesItAndSparesTheArmour) {
    Probe<SpaceShip> ship;
    load(ship, {"()m"});
    // The hit of 50 is larger than the 30 points left. The count must stop at 0 rather than wrap
    // round, and the 20 left over are not passed on to the armour.
    ship.m_shieldLeft = 30;
    m_hits.absorbAnswers = {50};
    // The blow is ready from the start, so the '(' would already be gone after the first frame if
    // the armour were tested in the same update() that empties the shield.
    m_hits.blow = knockOut({{0, 0}});
    FakePlatform::setTicks(700);
    ship.update();
    EXPECT_EQ(ship.getShieldLeft(), 0);
    EXPECT_EQ(m_hits.colideCalls, 0);
    EXPECT_EQ(standingRows(ship), Rows{"()m"});
    // The following frame the armour takes the hits.
    FakePlatform::advance(16);
    ship.update();
    EXPECT_EQ(m_hits.absorbCalls, 1);
    EXPECT_EQ(m_hits.colideCalls, 1);
    EXPECT_EQ(standingRows(ship), Rows{".)m"});
    EXPECT_EQ(ship.getShieldLast(), 716u);
}

TEST_F(ShipCombatTest, TheShieldComesBackTenPointsAFrameAfterAQuietSpell) {
    // Two shield cells: 6000 points, back after 9300 ms.
    Probe<SpaceShip> ship;
    load(ship, {"()()m"});
    FakePlatform::setTicks(10000);
    m_hits.absorbAnswers = {5975};
    ship.update();
    ASSERT_EQ(ship.getShieldLeft(), 25);
    // Exactly 9300 ms after the hit nothing comes back yet; the quiet spell must be longer than
    // the delay. One millisecond later the first 10 points arrive.
    FakePlatform::setTicks(19300);
    ship.update();
    EXPECT_EQ(ship.getShieldLeft(), 25);
    FakePlatform::setTicks(19301);
    ship.update();
    EXPECT_EQ(ship.getShieldLeft(), 35);
    // From 35 points, 597 frames of 10 are enough to reach 6000; the last few check that the count
    // stays there.
    for (int frame = 0; frame < 600; ++frame) {
        FakePlatform::advance(16);
        ship.update();
    }
    EXPECT_EQ(ship.getShieldLeft(), 6000);
}

TEST_F(ShipCombatTest, TheShieldStopsAtItsMaximumWhenComingBack) {
    Probe<SpaceShip> ship;
    load(ship, {"()m"});
    // 2995 + 10 would be 3005, so the last step is cut to the maximum of 3000.
    ship.m_shieldLeft = 2995;
    FakePlatform::setTicks(20000);
    ship.update();
    EXPECT_EQ(ship.getShieldLeft(), 3000);
}

TEST_F(ShipCombatTest, AnArmourHitBreaksOffCutCellsAndRecountsTheShield) {
    // Two shield cells; a blow takes the one on the right and the bottom of the keel.
    Probe<SpaceShip> ship;
    load(ship, {"()m()", "  #  ", "  # #"});
    ship.m_shieldLeft = 0;
    FakePlatform::setTicks(3000);
    // The knocked out '(' and '#' are simply gone, while the cells they leave without a link to
    // the heart become pieces handed to the hit manager. Only then is the shield recounted: one
    // pair fewer lowers the maximum from 6000 to 3000 and lengthens the delay from 9300 to 9650.
    m_hits.blow = knockOut({{0, 3}, {2, 2}});
    ship.update();
    EXPECT_EQ(ship.getShieldLast(), 3000u);
    EXPECT_EQ(standingRows(ship), (Rows{"()m..", "..#..", "....."}));
    EXPECT_EQ(ship.getShieldMax(), 3000);
    EXPECT_EQ(ship.getShieldDelay(), 9650u);
    EXPECT_EQ(ship.getShieldLeft(), 0);
    // The ')' on the right and the lone '#' at the bottom right broke off.
    EXPECT_EQ(m_hits.addedCount(), 2u);
}

TEST_F(ShipCombatTest, AHitThatStrikesNothingChangesNothing) {
    Probe<SpaceShip> ship;
    load(ship, {"m#"});
    // The blow reports false, meaning no cell was struck. Neither the time of the last hit nor the
    // structure may then change, though the armour was tested.
    m_hits.blow = [](Uint8**, Uint16, Uint16, const SDL_Rect&) { return false; };
    FakePlatform::setTicks(3000);
    ship.update();
    EXPECT_EQ(m_hits.colideCalls, 1);
    EXPECT_EQ(ship.getShieldLast(), 0u);
    EXPECT_EQ(m_hits.addedCount(), 0u);
}

TEST_F(ShipCombatTest, AShipThatLostAllItsShieldCellsNeverGetsAShieldAgain) {
    Probe<SpaceShip> ship;
    load(ship, {"()m"});
    ship.m_shieldLeft = 0;
    FakePlatform::setTicks(1000);
    // Only the '(' is struck and the ')' still stands next to the heart, yet the maximum drops to
    // 0: a ')' alone gives no shield.
    m_hits.blow = knockOut({{0, 0}});
    ship.update();
    EXPECT_EQ(ship.getShieldMax(), 0);
    EXPECT_EQ(ship.getShieldDelay(), 10000u);
    m_hits.blow = nullptr;
    // The quiet spell of 99000 ms is far beyond the delay of 10000, so it is the maximum of 0 that
    // holds the points down.
    FakePlatform::setTicks(100000);
    ship.update();
    EXPECT_EQ(ship.getShieldLeft(), 0);
}

TEST_F(ShipCombatTest, ResettingTheShieldCountsOnlyStandingCellsAndKeepsThePointsBelowMaximum) {
    Probe<SpaceShip> ship;
    load(ship, {"()()()m"});
    ASSERT_EQ(ship.getShieldMax(), 9000);
    // This clears the '(' of the second pair. Two pairs remain: the 9000 points are cut to 6000
    // and the delay is 10000 - 2 * 350 = 9300.
    ship.getSolid()[0][2] = 0;
    ship.resetShields();
    EXPECT_EQ(ship.getShieldMax(), 6000);
    EXPECT_EQ(ship.getShieldLeft(), 6000);
    EXPECT_EQ(ship.getShieldDelay(), 9300u);
    // Points already under the new maximum are kept as they are; a recount must not refill the
    // shield.
    ship.m_shieldLeft = 100;
    ship.getSolid()[0][4] = 0;
    ship.resetShields();
    EXPECT_EQ(ship.getShieldMax(), 3000);
    EXPECT_EQ(ship.getShieldLeft(), 100);
    EXPECT_EQ(ship.getShieldDelay(), 9650u);
}

// Thirty pairs would give 30 * 3000 = 90000 points, more than 16 bits hold, and a delay of 10000 -
// 30 * 350 = -500. The first is held at 65535 and the second at 1000 instead of wrapping.
TEST_F(ShipCombatTest, ResettingManyShieldCellsSaturatesAndKeepsTheDelayFloor) {
    std::string pairs;
    for (int n = 0; n < 30; ++n) {
        pairs += "()";
    }
    Probe<SpaceShip> ship;
    load(ship, {"m" + pairs});
    ship.resetShields();
    EXPECT_EQ(ship.getShieldMax(), 65535);
    EXPECT_EQ(ship.getShieldLeft(), 65535);
    EXPECT_EQ(ship.getShieldDelay(), 1000u);
}

TEST_F(ShipCombatTest, CpuNeedCountsCellsMountsAndShields) {
    // 10 cells, one gun, one shield pair.
    SpaceShip ship;
    loadRows(ship, {"[-()m", "#####"});
    EXPECT_EQ(ship.countCPU(), 10u + 20u + 30u);
    // Loading again replaces the earlier count. The new row adds 2 cells and a mount of 70, giving
    // 132.
    loadRows(ship, {"[-()m", "#####", "[>"});
    EXPECT_EQ(ship.countCPU(), 60u + 2u + 70u);
    // As loaded: destroyed cells and mounts still count.
    ship.getSolid()[2][1] = 0;
    ship.getSolid()[1][0] = 0;
    EXPECT_EQ(ship.countCPU(), 132u);
}

// A mount's character and the CPU its weapon adds on top of the cells.
struct CpuCase {
    char code;
    Uint32 cost;
};

TEST_F(ShipCombatTest, EachMountCostsItsWeaponsCpu) {
    const CpuCase cases[] = {
        {'-', 20}, {'|', 22}, {'<', 24}, {'O', 22}, {'>', 70}, {'{', 27}, {'~', 56}, {'=', 50},
    };
    for (const CpuCase& c : cases) {
        SpaceShip ship;
        // The shape has three cells, the heart, the '[' and the mount; the space between them
        // costs nothing. For '>' the total is 3 + 70 = 73.
        loadRows(ship, {std::string("m [") + c.code});
        EXPECT_EQ(ship.countCPU(), 3u + c.cost) << c.code;
    }
}

TEST_F(ShipCombatTest, ShieldAndWeaponQuestionsReadTheShipAsLoaded) {
    SpaceShip ship;
    loadRows(ship, {"[O()m"});
    EXPECT_TRUE(ship.hasShield());
    EXPECT_TRUE(ship.hasWeapon(4));
    EXPECT_FALSE(ship.hasWeapon(1));
    EXPECT_FALSE(ship.hasWeapon(0));
    EXPECT_FALSE(ship.hasWeapon(-1));
    EXPECT_FALSE(ship.hasWeapon(9));
    // Both the mount and the '(' lose their armour, yet the answers stay true, as they come from
    // the loaded shape. Only loading another shape changes them.
    ship.getSolid()[0][1] = 0;
    ship.getSolid()[0][2] = 0;
    EXPECT_TRUE(ship.hasWeapon(4));
    EXPECT_TRUE(ship.hasShield());
    loadRows(ship, {"m"});
    EXPECT_FALSE(ship.hasShield());
    EXPECT_FALSE(ship.hasWeapon(4));
}

} // namespace
