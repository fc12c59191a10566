// SPDX-License-Identifier: GPL-3.0-or-later
// An enemy ship: it flies right at its speed while it lives and tries each
// weapon on a timer of its own with a random part, so that the ships of a wave
// do not fire in step; the weapon's own reload still has the last word.

#include "FakePlatform.h"
#include "Foe.h"
#include "TestSupport.h"
#include "ships/ShipTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// Drives an enemy ship through its update cycle on a fake clock and checks where it flies, when it
// tries its weapons and what it fires. The fixture resets the platform before each test, and a
// test then sets the clock, builds the ship, loads it and calls update(), reading the results from
// the ship and from the volleys kept in m_hits. The clock has to be set before the ship is built,
// because the firing timers start at that moment. The delay tests compare the ship with
// delayRanges, which is indexed by weapon identifier.
struct DelayRange {
    Uint32 min;
    // Exclusive bound of the random part, used as a modulus: {16, 32} gives 16 to 47, and an add
    // of 1 gives a fixed delay. Entry 0 has an add of 0, so loops over the table must start at 1.
    Uint32 add;
};

// Firing delay of each identifier: min plus a random part below add.
constexpr DelayRange delayRanges[9] = {
    {0, 0},       {1000, 2142}, {2000, 1042}, {16, 32},    {1600, 1},
    {3000, 2000}, {1500, 1500}, {500, 2200},  {2200, 400},
};

class FoeTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setSpinReads(0);
    }
    // Puts the ship at (0, 300), so a test that wants another start must call setPos after this.
    void load(Foe& foe, const Rows& rows) {
        loadRows(foe, rows);
        foe.giveHitManager(&m_hits);
        foe.setPos(0, 300);
    }
    std::vector<int> firedIds() const {
        std::vector<int> ids;
        for (const Volley& v : m_hits.volleys) {
            ids.push_back(v.weapId);
        }
        return ids;
    }
    ScratchDir m_dir;
    ScriptedHits m_hits;
};

TEST_F(FoeTest, AnEnemyShipFliesOneToTheRightAndIsOfTheEnemySide) {
    Foe foe;
    EXPECT_FALSE(foe.isAllySide());
    EXPECT_EQ(foe.getSpeed(), 1);
    Foe fast(7);
    EXPECT_EQ(fast.getSpeed(), 7);
    // Its shape is not turned round.
    load(fast, {"[-m"});
    EXPECT_EQ(shapeRows(fast), Rows{"[-m"});
}

TEST_F(FoeTest, TheFiringTimersStartWhenTheShipIsBuilt) {
    FakePlatform::setTicks(4321);
    Foe foe;
    for (int weapId = 1; weapId <= 8; ++weapId) {
        EXPECT_EQ(foe.getFireAttempt(weapId), 4321u) << weapId;
    }
}

TEST_F(FoeTest, DelaysAreDrawnInIdentifierOrderFromTheGenerator) {
    for (unsigned seed : {1u, 42u, 20240u}) {
        std::srand(seed);
        Uint32 expected[9] = {};
        for (int k = 1; k <= 8; ++k) {
            // One draw per identifier, in ascending order; another rand() call in between would
            // shift each later delay.
            expected[k] =
                delayRanges[k].min + static_cast<Uint32>(std::rand()) % delayRanges[k].add;
        }
        // Seeding again replays the same sequence for the constructor, which must draw in the same
        // order to match.
        std::srand(seed);
        Foe foe;
        for (int k = 1; k <= 8; ++k) {
            EXPECT_EQ(foe.getFireDelay(k), expected[k]) << "identifier " << k << " seed " << seed;
        }
        std::srand(seed);
        Foe fast(3);
        EXPECT_EQ(fast.getFireDelay(1), expected[1]);
    }
}

TEST_F(FoeTest, EveryDelayStaysInItsIdentifiersRange) {
    std::srand(7);
    Uint32 lowest[9];
    Uint32 highest[9] = {};
    for (int k = 0; k < 9; ++k) {
        // Starts at the largest Uint32 so that the first delay seen replaces it.
        lowest[k] = 0xFFFFFFFFu;
    }
    for (int n = 0; n < 400; ++n) {
        Foe foe;
        for (int k = 1; k <= 8; ++k) {
            lowest[k] = std::min(lowest[k], foe.getFireDelay(k));
            highest[k] = std::max(highest[k], foe.getFireDelay(k));
        }
    }
    for (int k = 1; k <= 8; ++k) {
        EXPECT_GE(lowest[k], delayRanges[k].min) << k;
        // The remainder stays below add, hence the minus 1: identifier 3 tops out at 16 + 32 - 1 =
        // 47.
        EXPECT_LE(highest[k], delayRanges[k].min + delayRanges[k].add - 1) << k;
    }
    EXPECT_EQ(lowest[4], 1600u);
    EXPECT_EQ(highest[4], 1600u);
}

TEST_F(FoeTest, TheFirstAttemptWithAWeaponComesOneDelayAfterBuilding) {
    // Identifier 4 always waits 1600 ms.
    FakePlatform::setTicks(10000);
    Foe foe;
    load(foe, {"[Om"});
    // Exactly 1600 ms after building: the delay must be exceeded, not just reached, so nothing is
    // tried and the timer keeps 10000.
    FakePlatform::setTicks(11600);
    foe.update();
    EXPECT_TRUE(m_hits.volleys.empty());
    EXPECT_EQ(foe.getFireAttempt(4), 10000u);
    FakePlatform::setTicks(11601);
    // The ship moves before it fires: x is already 2 on this second update. The mount is in column
    // 1 of 8-pixel cells, so the shot leaves at 2 + 8 + 4 = 14.
    foe.update();
    // From the centre of the mount cell of a ship that has moved 2 pixels.
    EXPECT_EQ(m_hits.volleys, (std::vector<Volley>{{4, 2 + 12, 304, false}}));
    EXPECT_EQ(foe.getFireAttempt(4), 11601u);
    EXPECT_EQ(foe.getFireDelay(4), 1600u);
}

TEST_F(FoeTest, TheReloadOfTheDisperSetsItsPaceThoughItIsTriedMoreOften) {
    // Tried every 16 to 47 ms, reloaded in 200 ms.
    Probe<Foe> foe;
    load(foe, {"[<m"});
    std::vector<Uint32> volleyTimes;
    std::vector<Uint32> attemptTimes;
    for (int frame = 0; frame < 500; ++frame) {
        FakePlatform::advance(16);
        // Read before update(), since a changed timer is the only trace of an attempt that the
        // reload turned down.
        const Uint32 attemptBefore = foe.getFireAttempt(3);
        const size_t before = m_hits.volleys.size();
        foe.update();
        if (foe.getFireAttempt(3) != attemptBefore) {
            attemptTimes.push_back(FakePlatform::ticks());
        }
        if (m_hits.volleys.size() != before) {
            volleyTimes.push_back(FakePlatform::ticks());
            EXPECT_EQ(foe.reloadTimer(3), FakePlatform::ticks());
        }
    }
    ASSERT_GE(volleyTimes.size(), 20u);
    // With 16 ms frames and delays of 16 to 47 ms, attempts come 32 or 48 ms apart, so several
    // fall within each reload of 200 ms.
    EXPECT_GT(attemptTimes.size(), 2 * volleyTimes.size());
    for (size_t n = 1; n < volleyTimes.size(); ++n) {
        const Uint32 gap = volleyTimes[n] - volleyTimes[n - 1];
        EXPECT_GT(gap, 200u);
        // The next attempt after the reload comes within one delay and a frame.
        EXPECT_LE(gap, 200u + 47u + 16u);
    }
}

TEST_F(FoeTest, AnEnemyShipMovesOnePixelAFrameWhileAlive) {
    Foe foe;
    load(foe, {"#m#"});
    foe.setPos(-40, 100);
    for (int frame = 0; frame < 5; ++frame) {
        foe.update();
    }
    EXPECT_EQ(foe.getPos()->x, -35);
    EXPECT_EQ(foe.getPos()->y, 100);
    // Clears the heart cell 'm', which kills the ship; the next two updates must leave x at -35.
    foe.getSolid()[0][1] = 0;
    foe.update();
    foe.update();
    EXPECT_EQ(foe.getPos()->x, -35);
}

TEST_F(FoeTest, ADeadEnemyShipNeitherFiresNorRestartsItsTimers) {
    FakePlatform::setTicks(1000);
    Foe foe;
    load(foe, {"[-[<[Om"});
    foe.getSolid()[0][6] = 0;
    // 99000 ms have passed, far beyond the longest delay, so only the ship's death can explain the
    // silence.
    FakePlatform::setTicks(100000);
    foe.update();
    EXPECT_TRUE(m_hits.volleys.empty());
    for (int weapId = 1; weapId <= 8; ++weapId) {
        EXPECT_EQ(foe.getFireAttempt(weapId), 1000u);
    }
}

TEST_F(FoeTest, UnmountedIdentifiersFireNothingButTheirTimersRun) {
    FakePlatform::setTicks(1000);
    Foe foe;
    load(foe, {"[>m"});
    // Past every delay: each identifier is tried once, only the missile launcher fires.
    FakePlatform::setTicks(1000 + 5000);
    // 5000 ms have passed, just over the longest possible delay, 3000 + 2000 - 1 = 4999 for
    // identifier 5.
    foe.update();
    EXPECT_EQ(firedIds(), std::vector<int>{5});
    for (int weapId = 1; weapId <= 8; ++weapId) {
        EXPECT_EQ(foe.getFireAttempt(weapId), 6000u) << weapId;
        EXPECT_GE(foe.getFireDelay(weapId), delayRanges[weapId].min) << weapId;
    }
    // Right after, nothing is due.
    FakePlatform::advance(15);
    // 15 ms is below the shortest possible delay, the 16 ms of identifier 3, so the outcome does
    // not depend on the draws.
    foe.update();
    EXPECT_EQ(m_hits.volleys.size(), 1u);
}

TEST_F(FoeTest, VolleysOfOneFrameComeInIdentifierOrder) {
    FakePlatform::setTicks(0);
    Foe foe;
    // The '-' mount of identifier 1 stands last in the row yet must fire first, so the order
    // cannot come from scanning the cells left to right.
    load(foe, {"[=[~[{[>[O[<[|[-m"});
    FakePlatform::setTicks(6000);
    foe.update();
    EXPECT_EQ(firedIds(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(FoeTest, AShipPastTheRightEdgeNeverWrapsRoundToTheLeft) {
    Foe foe(1000);
    load(foe, {"m"});
    // 32000 + 1000 passes 32767, the top of a signed 16-bit coordinate; wrapped, it would be
    // -32536.
    foe.setPos(32000, 300);
    foe.update();
    EXPECT_EQ(foe.getPos()->x, 32767);
    for (int frame = 0; frame < 100; ++frame) {
        foe.update();
    }
    EXPECT_EQ(foe.getPos()->x, 32767);

    Foe slow;
    load(slow, {"m"});
    slow.setPos(-100, 300);
    // From -100 the edge is 32867 frames away, so the remaining frames push against it.
    for (int frame = 0; frame < 40000; ++frame) {
        slow.update();
    }
    EXPECT_EQ(slow.getPos()->x, 32767);
}

TEST_F(FoeTest, TheFullestSpeedStillStopsAtTheEdgeOfTheCoordinate) {
    Foe foe(65535);
    load(foe, {"m"});
    // From the lowest coordinate the full speed lands exactly on the edge: -32768 + 65535 = 32767.
    // A speed narrowed to signed 16 bits would be -1 instead.
    foe.setPos(-32768, 0);
    foe.update();
    EXPECT_EQ(foe.getPos()->x, 32767);
}

} // namespace
