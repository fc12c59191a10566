// SPDX-License-Identifier: GPL-3.0-or-later
// Ships against the real hit manager and its weapons: an enemy volley flies
// across, the player's shield takes it while it has points, the armour after,
// and a cut-off wing breaks away as debris of the player's side.

#include "Ally.h"
#include "FakePlatform.h"
#include "Foe.h"
#include "HitManager.h"
#include "Shot/Part.h"
#include "TestSupport.h"
#include "ships/ShipTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

class ShipBattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setSpinReads(0);
        FakePlatform::setTicks(1000);
    }
    void TearDown() override { m_hits.clean(); }

    // An enemy gun on row 1 at the left, the player's ship on the same rows to the right.
    void place(Foe& foe, Ally& player, const Rows& playerRows) {
        loadRows(foe, {"###", "[-m", "###"}, "foe.txt");
        foe.giveHitManager(&m_hits);
        foe.setPos(100, 300);
        loadRows(player, playerRows, "player.txt");
        player.giveHitManager(&m_hits);
        player.setPos(600, 300);
    }
    // Frames of the mission loop for the two ships and the shots, until the
    // shots are gone.
    void fight(Foe& foe, Ally& player) {
        for (int frame = 0; frame < 200 && !m_hits.getShots().empty(); ++frame) {
            FakePlatform::advance(16);
            player.update();
            foe.SpaceShip::update();
            m_hits.update();
        }
    }
    std::vector<Part*> debris() const {
        std::vector<Part*> parts;
        for (Shot* shot : m_hits.getShots()) {
            if (Part* part = dynamic_cast<Part*>(shot)) {
                parts.push_back(part);
            }
        }
        return parts;
    }
    ScratchDir m_dir;
    HitManager m_hits;
};

TEST_F(ShipBattleTest, TheShieldTakesAGunShotAndTheArmourIsSpared) {
    Foe foe;
    Ally player;
    place(foe, player, {"#()", "##m", "###"});
    ASSERT_EQ(player.getShieldLeft(), 3000);
    foe.fire(1);
    ASSERT_EQ(m_hits.getShots().size(), 1u);
    fight(foe, player);
    EXPECT_TRUE(m_hits.getShots().empty());
    EXPECT_EQ(player.getShieldLeft(), 3000 - 1095);
    // From x 112 at 18 pixels a frame the shot is inside the box (600 to 624)
    // after 28 moves, which the ship sees on frame 29.
    EXPECT_EQ(player.getShieldLast(), 1000u + 16u * 29u);
    for (Uint16 i = 0; i < 3; ++i) {
        for (Uint16 j = 0; j < 3; ++j) {
            EXPECT_EQ(player.armourAt(i, j), 255);
        }
    }
}

TEST_F(ShipBattleTest, AnArmourHitCutsOffAWingThatBreaksAwayAsThePlayersDebris) {
    Foe foe;
    Ally player;
    // Written facing right; turned round the ship reads "jm", "w ", "ww": the
    // joint j in front of the heart holds the wing below it.
    place(foe, player, {"mj", " w", "ww"});
    ASSERT_EQ(standingRows(player), (Rows{"jm", "w.", "ww"}));
    player.getSolid()[0][0] = 100;
    // The shot moves 18 pixels a frame, more than the ship is wide: placed so
    // that it lands inside the hit box (604 to 620) at x 616.
    player.setPos(604, 300);
    foe.fire(1);
    // Frames until the hit, looked at before the pieces make their first move.
    for (int frame = 0; frame < 200; ++frame) {
        FakePlatform::advance(16);
        player.update();
        if (!debris().empty()) {
            break;
        }
        m_hits.update();
    }
    // The gun flies along row 1: its blast took 200 from the wing cell it
    // struck, 130 from the joint above it and from the cell below, 60 from the
    // heart and the last cell at the corners; without the joint the wing fell away.
    EXPECT_EQ(standingRows(player), (Rows{".m", "..", ".."}));
    EXPECT_EQ(player.armourAt(0, 1), 195);
    EXPECT_TRUE(player.getIsAlive());
    const std::vector<Part*> parts = debris();
    ASSERT_EQ(parts.size(), 3u);
    const int expected[3][3] = {{604, 308, 55}, {604, 316, 125}, {612, 316, 195}};
    for (size_t n = 0; n < parts.size(); ++n) {
        EXPECT_EQ(parts[n]->getX(), expected[n][0]) << n;
        EXPECT_EQ(parts[n]->getY(), expected[n][1]) << n;
        EXPECT_EQ(parts[n]->getLvl(), expected[n][2]) << n;
        EXPECT_STREQ(parts[n]->getText(), "w");
        EXPECT_TRUE(parts[n]->getIsAlly());
    }
}

TEST_F(ShipBattleTest, AShotFliesThroughShipsOfItsOwnSideToTheOther) {
    Foe foe;
    Ally player;
    place(foe, player, {"###", "##m", "###"});
    Foe wingman;
    loadRows(wingman, {"###", "#m#", "###"}, "wingman.txt");
    wingman.giveHitManager(&m_hits);
    wingman.setPos(300, 300);
    foe.fire(1);
    for (int frame = 0; frame < 200 && !m_hits.getShots().empty(); ++frame) {
        wingman.SpaceShip::update();
        player.update();
        m_hits.update();
    }
    EXPECT_EQ(standingRows(wingman), (Rows{"###", "#m#", "###"}));
    EXPECT_EQ(wingman.armourAt(1, 1), 255);
    // The player's heart, turned round to the front, took the 200 of the blast.
    EXPECT_EQ(player.armourAt(1, 0), 55);
}

} // namespace
