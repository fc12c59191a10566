// SPDX-License-Identifier: GPL-3.0-or-later
// A shipped ship, resting at its place at the right of the screen with every
// weapon firing, shoots down an enemy flying on its row level with its hull.
// The long ships (Corsaire and Harpie, about 230 pixels) reach along their
// hull as far as the short ones, and further.

#include "Ally.h"
#include "FakePlatform.h"
#include "Foe.h"
#include "HitManager.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The smallest enemy of Telurande, as shipped: 5 cells wide, no weapon.
const std::string kEnemy = "Levels/Telurande/Braise.txt";
constexpr int kWeapons = 8;
// The player's ship rests with its right edge here; the enemy escapes past 1280.
constexpr Sint16 kRestRight = 1200;
constexpr Sint16 kEscape = 1280;
constexpr Sint16 kRow = 300;

class LongShipTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setSpinReads(0);
        FakePlatform::setTicks(1000);
        copyTree(shippedDataDir(), m_dir.path());
    }
    void TearDown() override { m_hits.clean(); }

    // The ship at rest, its left edge (the nose) returned.
    Sint16 placeShip(Ally& player, const std::string& ship) {
        player.loadShape("Ships/" + ship + ".txt");
        player.giveHitManager(&m_hits);
        const Sint16 nose = static_cast<Sint16>(kRestRight - player.getHitBox()->w);
        player.setPos(nose, kRow);
        return nose;
    }

    // True when the enemy, its left edge starting at x and its heart on the
    // ship's heart row, dies before it gets past the right edge. The frame's
    // steps run in the mission's order: fire, the ship, the enemy, the aims,
    // the shots.
    bool shootsDown(Ally& player, Sint16 x) {
        Foe foe;
        foe.loadShape(kEnemy);
        foe.giveHitManager(&m_hits);
        foe.setPos(x, kRow);
        const Sint16 dy = static_cast<Sint16>(player.getHeartPos().y - foe.getHeartPos().y);
        foe.setPos(x, static_cast<Sint16>(kRow + dy));
        while (foe.getIsAlive() && foe.getPos()->x <= kEscape) {
            FakePlatform::advance(16);
            for (int weapId = 1; weapId <= kWeapons; ++weapId) {
                player.fire(weapId);
            }
            player.update();
            foe.update();
            m_hits.setNearPt(foe.getHeartPos());
            m_hits.setNearAxe(foe.getHeartPos());
            m_hits.setNearAlly(player.getHeartPos());
            m_hits.update();
        }
        const bool down = !foe.getIsAlive();
        m_hits.clean();
        return down;
    }

    ScratchDir m_dir;
    HitManager m_hits;
};

// How far along its hull, from its nose, each ship must shoot down an enemy
// on its row. The long ships carry their guns at the back, so they reach to
// the middle of their length; every ship reaches its nose. Behind its guns no
// ship reaches: an enemy that far has got past its fire. The Faucille is not
// here: its one Cutter cuts a column at a time, too slowly for an enemy this
// close, and its pilot keeps enemies at range.
struct Reach {
    const char* ship;
    bool toMiddle; // to the middle of the hull, else to the nose
};
constexpr Reach kReaches[] = {
    {"Moineau", false}, {"Guepe", false},    {"Luciole", true},
    {"Corsaire", true}, {"Harpie", true},    {"Salamandre", true},
    {"Egide", false},   {"Cuirasse", false}, {"Leviathan", true},
};

TEST_F(LongShipTest, ShipsShootDownAnEnemyLevelWithTheirHull) {
    for (const Reach& reach : kReaches) {
        Ally player;
        const Sint16 nose = placeShip(player, reach.ship);
        ASSERT_TRUE(player.getIsAlive()) << reach.ship;
        const Sint16 last =
            reach.toMiddle ? static_cast<Sint16>(nose + player.getHitBox()->w / 2) : nose;
        for (Sint16 x = static_cast<Sint16>(nose - 40); x <= last; x += 8) {
            EXPECT_TRUE(shootsDown(player, x))
                << reach.ship << " lets an enemy by at x " << x << " (nose " << nose << ")";
        }
    }
}

// Behind its guns a ship reaches nothing: the test above would pass for a ship
// that hit everywhere, so this one shows it measures where the fire goes.
TEST_F(LongShipTest, AnEnemyBehindTheGunsGetsBy) {
    Ally player;
    placeShip(player, "Moineau");
    EXPECT_FALSE(shootsDown(player, static_cast<Sint16>(kRestRight - 24)));
}

// The long ships' hulls, measured: a ship that grew shorter or lost its guns
// would pass the test above without telling.
TEST_F(LongShipTest, TheLongShipsAreAbout230PixelsLong) {
    for (const char* ship : {"Corsaire", "Harpie"}) {
        Ally player;
        placeShip(player, ship);
        EXPECT_GE(player.getHitBox()->w, 220) << ship;
    }
}

} // namespace
