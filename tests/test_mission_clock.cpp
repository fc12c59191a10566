// SPDX-License-Identifier: GPL-3.0-or-later
// The mission clock: unpaused it reads what the platform reads; a paused span
// does not pass for any timer of the simulation (reloads, shield regeneration,
// the wait between waves, enemy fire).

#include "FakePlatform.h"
#include "Foe.h"
#include "GameFiles.h"
#include "HitManager.h"
#include "Sim/MissionClock.h"
#include "Shot/Gun.h"
#include "SpaceShip.h"
#include "TestSupport.h"
#include "WaveManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr Uint32 kStart = 100000;
constexpr Uint32 kMinute = 60000;

TEST(MissionClockTest, NeverPausedItReadsThePlatformsTicks) {
    FakePlatform::reset();
    for (const Uint32 ticks : {0U, 1U, 16U, 3001U, 0x7fffffffU, 0xfffffff0U, 0xffffffffU}) {
        FakePlatform::setTicks(ticks);
        EXPECT_EQ(MissionClock::now(), ticks) << ticks;
    }
}

TEST(MissionClockTest, APausedSpanIsLeftOutOfEveryLaterReading) {
    FakePlatform::reset();
    FakePlatform::setTicks(1000);
    MissionClock::pause();
    FakePlatform::advance(500);
    EXPECT_TRUE(MissionClock::isPaused());
    EXPECT_EQ(MissionClock::now(), 1000U) << "the clock stands still while paused";
    MissionClock::pause(); // a second pause changes nothing
    FakePlatform::advance(500);
    MissionClock::resume();
    EXPECT_EQ(MissionClock::now(), 1000U);
    FakePlatform::advance(250);
    EXPECT_EQ(MissionClock::now(), 1250U);
    MissionClock::resume(); // not paused: nothing to resume
    MissionClock::pause();
    FakePlatform::advance(4000);
    MissionClock::resume();
    FakePlatform::advance(10);
    EXPECT_EQ(MissionClock::now(), 1260U) << "the paused spans add up";
}

TEST(MissionClockTest, ThePlatformsWrapDoesNotDisturbAPausedClock) {
    FakePlatform::reset();
    FakePlatform::setTicks(0xffffff00U);
    MissionClock::pause();
    FakePlatform::setTicks(0x100U); // the tick counter wrapped during the pause
    MissionClock::resume();
    EXPECT_EQ(MissionClock::now(), 0xffffff00U);
    FakePlatform::advance(0x200U);
    EXPECT_EQ(MissionClock::now(), 0xffffff00U + 0x200U);
}

// One timer of the simulation: set up at kStart, then a minute passes (paused
// or not), then one step of the simulation; probe tells whether the timer ran
// out in that step.
struct TimerCase {
    const char* timer;
    std::function<void()> setUp;
    std::function<bool()> stepRanOut;
};

class PausedTimersTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setTicks(kStart);
        std::srand(3);
        m_hits = std::make_unique<HitManager>();
    }

    // Runs the case once; whether its timer ran out in the step after the minute.
    bool runOut(const TimerCase& c, bool paused) {
        SetUp();
        c.setUp();
        if (paused) {
            MissionClock::pause();
        }
        FakePlatform::advance(kMinute);
        if (paused) {
            MissionClock::resume();
        }
        return c.stepRanOut();
    }

    ScratchDir m_scratch;
    std::unique_ptr<HitManager> m_hits;
    std::unique_ptr<SpaceShip> m_ship;
    std::unique_ptr<Foe> m_foe;
    std::unique_ptr<WaveManager> m_waves;
};

TEST_F(PausedTimersTest, APausedMinuteChangesNoTimer) {
    writeShape("Ships/gunner.txt", {"[-m"});
    writeShape("Ships/guarded.txt", {"()m"});
    writeShape("Levels/Alpha/gunner.txt", {"m[-"});
    // A wave whose only ship has no shape file: destroyed from the start.
    writeWaveFile("Wrecks", 1, "ghost 50 0\n");

    const TimerCase cases[] = {
        {"a weapon's reload",
         [this] {
             m_ship = std::make_unique<SpaceShip>(true);
             m_ship->loadShape("Ships/gunner.txt");
             m_ship->giveHitManager(m_hits.get());
             m_ship->fire(1);
             ASSERT_EQ(m_hits->getShots().size(), 1U);
         },
         [this] {
             m_ship->fire(1);
             return m_hits->getShots().size() == 2;
         }},
        {"the shield's regeneration",
         [this] {
             m_ship = std::make_unique<SpaceShip>(true);
             m_ship->loadShape("Ships/guarded.txt");
             m_ship->giveHitManager(m_hits.get());
             m_ship->setPos(100, 100);
             ASSERT_GT(m_ship->getShieldLeft(), 0);
             m_hits->addShot(new Gun(104, 104, false)); // an enemy shot on the shield
             m_ship->update();
             ASSERT_LT(m_ship->getShieldLeft(), m_ship->getShieldMax());
         },
         [this] {
             const Uint16 before = m_ship->getShieldLeft();
             m_ship->update();
             return m_ship->getShieldLeft() > before;
         }},
        {"the wait between waves",
         [this] {
             m_waves = std::make_unique<WaveManager>();
             m_waves->giveHitManager(m_hits.get());
             m_waves->reset();
             m_waves->setPlanet("Wrecks");
             FakePlatform::advance(3001);
             m_waves->update(); // wave 1 arrives, its ship already dead
             m_waves->update(); // the wave is seen destroyed: the wait begins
             ASSERT_EQ(m_waves->getLvl(), 1);
             ASSERT_FALSE(m_waves->hasWon());
         },
         [this] {
             m_waves->update();
             return m_waves->hasWon();
         }},
        {"an enemy's fire",
         [this] {
             m_foe = std::make_unique<Foe>();
             m_foe->loadShape("Levels/Alpha/gunner.txt");
             m_foe->giveHitManager(m_hits.get());
             m_foe->setPos(100, 100);
         },
         [this] {
             m_foe->update();
             return !m_hits->getShots().empty();
         }},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.timer);
        EXPECT_TRUE(runOut(c, false)) << "an unpaused minute runs the timer out";
        EXPECT_FALSE(runOut(c, true)) << "a paused minute does not";
    }
}

} // namespace
