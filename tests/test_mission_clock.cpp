// SPDX-License-Identifier: GPL-3.0-or-later
// The mission clock: unpaused it reads what the platform reads; a paused span
// does not pass for any timer of the simulation (reloads, shield regeneration,
// the wait between waves, enemy fire). Each game owns its clock and hands it
// to what keeps those timers; a ship or a wave never handed one reads the
// platform's ticks, whatever any clock does.

#include "FakePlatform.h"
#include "Foe.h"
#include "Game.h"
#include "GameFiles.h"
#include "HitManager.h"
#include "Shot/Gun.h"
#include "Sim/MissionClock.h"
#include "SpaceShip.h"
#include "TestSupport.h"
#include "WaveManager.h"
#include "ships/ShipTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr Uint32 kStart = 100000;
constexpr Uint32 kMinute = 60000;
// A pause the clock went through before the timers were set.
constexpr Uint32 kEarlierPause = 5000;
// The wait between waves, and the fixed firing delay of identifier 4.
constexpr Uint32 kWavePause = 3000;
constexpr Uint32 kSeekerDelay = 1600;

class MissionClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setSpinReads(0);
    }
};

TEST_F(MissionClockTest, NeverPausedItReadsThePlatformsTicks) {
    const MissionClock clock;
    for (const Uint32 ticks : {0U, 1U, 16U, 3001U, 0x7fffffffU, 0xfffffff0U, 0xffffffffU}) {
        FakePlatform::setTicks(ticks);
        EXPECT_EQ(clock.now(), ticks) << ticks;
        EXPECT_EQ(missionTicks(nullptr), ticks) << "no clock: the platform's ticks";
        EXPECT_EQ(missionTicks(&clock), ticks);
    }
}

TEST_F(MissionClockTest, APausedSpanIsLeftOutOfEveryLaterReading) {
    MissionClock clock;
    FakePlatform::setTicks(1000);
    clock.pause();
    FakePlatform::advance(500);
    EXPECT_TRUE(clock.isPaused());
    EXPECT_EQ(clock.now(), 1000U) << "the clock stands still while paused";
    clock.pause(); // a second pause changes nothing
    FakePlatform::advance(500);
    clock.resume();
    EXPECT_FALSE(clock.isPaused());
    EXPECT_EQ(clock.now(), 1000U);
    FakePlatform::advance(250);
    EXPECT_EQ(clock.now(), 1250U);
    clock.resume(); // not paused: nothing to resume
    clock.pause();
    FakePlatform::advance(4000);
    clock.resume();
    FakePlatform::advance(10);
    EXPECT_EQ(clock.now(), 1260U) << "the paused spans add up";
    clock.reset();
    EXPECT_EQ(clock.now(), FakePlatform::ticks()) << "reset forgets the paused spans";
}

TEST_F(MissionClockTest, ThePlatformsWrapDoesNotDisturbAPausedClock) {
    MissionClock clock;
    FakePlatform::setTicks(0xffffff00U);
    clock.pause();
    FakePlatform::setTicks(0x100U); // the tick counter wrapped during the pause
    clock.resume();
    EXPECT_EQ(clock.now(), 0xffffff00U);
    FakePlatform::advance(0x200U);
    EXPECT_EQ(clock.now(), 0xffffff00U + 0x200U);
}

TEST_F(MissionClockTest, AClockFollowingARecordingMovesOnlyByItsSteps) {
    MissionClock clock;
    FakePlatform::setTicks(kStart);
    clock.follow(777);
    FakePlatform::advance(kMinute);
    EXPECT_TRUE(clock.isFollowing());
    EXPECT_EQ(clock.now(), 777U) << "the platform's minute does not count";
    clock.step(16);
    clock.step(17);
    EXPECT_EQ(clock.now(), 810U);
    clock.reset();
    EXPECT_FALSE(clock.isFollowing());
    EXPECT_EQ(clock.now(), kStart + kMinute);
}

TEST_F(MissionClockTest, AHeldClockReadsTheTimeOfTheHoldUntilReleased) {
    MissionClock clock;
    FakePlatform::setTicks(kStart);
    clock.pause();
    FakePlatform::advance(kEarlierPause);
    clock.resume();
    clock.hold();
    FakePlatform::advance(40);
    EXPECT_EQ(clock.now(), kStart) << "the frame reads one time throughout";
    clock.release();
    EXPECT_EQ(clock.now(), kStart + 40) << "the paused span is still left out";
}

// What stops one clock, and what that clock then reads a minute later.
struct Stop {
    const char* what;
    std::function<void(MissionClock&)> stop;
    Uint32 reads;
};

TEST_F(MissionClockTest, TwoClocksKeepTimeApart) {
    const Stop stops[] = {
        {"paused", [](MissionClock& c) { c.pause(); }, kStart},
        {"following a recording", [](MissionClock& c) { c.follow(777); }, 777},
        {"held", [](MissionClock& c) { c.hold(); }, kStart},
    };
    for (const Stop& s : stops) {
        for (const int stopped : {0, 1}) {
            SCOPED_TRACE(std::string(s.what) + ", clock " + std::to_string(stopped));
            FakePlatform::setTicks(kStart);
            MissionClock clocks[2];
            const MissionClock& other = clocks[1 - stopped];
            s.stop(clocks[stopped]);
            FakePlatform::advance(kMinute);
            EXPECT_EQ(clocks[stopped].now(), s.reads);
            EXPECT_EQ(other.now(), kStart + kMinute) << "the other clock runs on";
            EXPECT_FALSE(other.isPaused());
            EXPECT_FALSE(other.isFollowing());
        }
    }
}

// A clock as it stands when a timer started on the platform's ticks at
// kStart is handed over, and what that timer then reads on the clock.
struct Takeover {
    const char* state;
    std::function<void(MissionClock&)> prepare;
    Uint32 timer;
};

TEST_F(MissionClockTest, ATimerStartedOnThePlatformsTicksIsTakenOverToTheClocksTime) {
    const Takeover cases[] = {
        {"never paused", [](MissionClock&) {}, kStart},
        {"after a pause",
         [](MissionClock& c) {
             FakePlatform::setTicks(kStart - 2 * kEarlierPause);
             c.pause();
             FakePlatform::setTicks(kStart - kEarlierPause);
             c.resume();
         },
         kStart - kEarlierPause},
        {"paused since before the timer",
         [](MissionClock& c) {
             FakePlatform::setTicks(kStart - kEarlierPause);
             c.pause();
         },
         kStart - kEarlierPause},
        {"following a recording", [](MissionClock& c) { c.follow(777); }, 777},
        {"held",
         [](MissionClock& c) {
             FakePlatform::setTicks(kStart - 40);
             c.hold();
         },
         kStart - 40},
    };
    for (const Takeover& t : cases) {
        SCOPED_TRACE(t.state);
        MissionClock clock;
        t.prepare(clock);
        FakePlatform::setTicks(kStart + kMinute); // the takeover reads no ticks
        EXPECT_EQ(clock.fromPlatform(kStart), t.timer);
    }
}

// One timer of the simulation: set up at kStart on the clock handed (or none),
// then a minute passes (the clock paused or not), then one step of the
// simulation; the step tells whether the timer ran out in it.
struct TimerCase {
    const char* timer;
    std::function<void(MissionClock* clock)> setUp;
    std::function<bool()> stepRanOut;
};

class TimersTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setTicks(kStart);
        std::srand(3);
        m_hits = std::make_unique<HitManager>();
        m_clock.reset();
    }

    // Runs the case once; whether its timer ran out in the step after the minute.
    bool runOut(const TimerCase& c, bool handed, bool paused) {
        SetUp();
        c.setUp(handed ? &m_clock : nullptr);
        if (paused) {
            m_clock.pause();
        }
        FakePlatform::advance(kMinute);
        if (paused) {
            m_clock.resume();
        }
        return c.stepRanOut();
    }

    // The wave manager, waiting for its first wave on the planet.
    void startWaves(MissionClock* clock, const std::string& planet) {
        m_waves = std::make_unique<WaveManager>();
        m_waves->giveClock(clock);
        m_waves->giveHitManager(m_hits.get());
        m_waves->reset();
        m_waves->setPlanet(planet);
    }

    std::vector<TimerCase> cases() {
        writeShape("Ships/gunner.txt", {"[-m"});
        writeShape("Ships/guarded.txt", {"()m"});
        writeShape("Levels/Alpha/gunner.txt", {"m[-"});
        writeWaveFile("Alpha", 1, "gunner 50 0\n");
        // A wave whose only ship has no shape file: destroyed from the start.
        writeWaveFile("Wrecks", 1, "ghost 50 0\n");
        return {
            {"a weapon's reload",
             [this](MissionClock* clock) {
                 m_ship = std::make_unique<SpaceShip>(true);
                 m_ship->giveClock(clock);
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
             [this](MissionClock* clock) {
                 m_ship = std::make_unique<SpaceShip>(true);
                 m_ship->giveClock(clock);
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
             [this](MissionClock* clock) {
                 startWaves(clock, "Wrecks");
                 FakePlatform::advance(kWavePause + 1);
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
             [this](MissionClock* clock) {
                 m_foe = std::make_unique<Foe>();
                 m_foe->giveClock(clock);
                 m_foe->loadShape("Levels/Alpha/gunner.txt");
                 m_foe->giveHitManager(m_hits.get());
                 m_foe->setPos(100, 100);
             },
             [this] {
                 m_foe->update();
                 return !m_hits->getShots().empty();
             }},
            {"the fire of an enemy the wave manager built",
             [this](MissionClock* clock) {
                 startWaves(clock, "Alpha");
                 FakePlatform::advance(kWavePause + 1);
                 m_waves->update(); // wave 1 arrives with its gunner
                 ASSERT_EQ(m_waves->getFoes()->size(), 1U);
                 ASSERT_TRUE(m_hits->getShots().empty());
             },
             [this] {
                 m_waves->update();
                 return !m_hits->getShots().empty();
             }},
        };
    }

    ScratchDir m_scratch;
    MissionClock m_clock;
    std::unique_ptr<HitManager> m_hits;
    std::unique_ptr<SpaceShip> m_ship;
    std::unique_ptr<Foe> m_foe;
    std::unique_ptr<WaveManager> m_waves;
};

TEST_F(TimersTest, APausedMinuteChangesNoTimerThatReadsTheClock) {
    for (const TimerCase& c : cases()) {
        SCOPED_TRACE(c.timer);
        EXPECT_TRUE(runOut(c, true, false)) << "an unpaused minute runs the timer out";
        EXPECT_FALSE(runOut(c, true, true)) << "a paused minute does not";
    }
}

TEST_F(TimersTest, WithoutAClockTheTimersFollowThePlatformsTicks) {
    for (const TimerCase& c : cases()) {
        SCOPED_TRACE(c.timer);
        EXPECT_TRUE(runOut(c, false, false));
        EXPECT_TRUE(runOut(c, false, true)) << "a clock paused elsewhere changes nothing";
    }
}

// A clock that lost kEarlierPause to a pause before kStart, or none; either
// way the timers started at kStart keep their delays in the platform's ticks.
class TakenOverTimersTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setSpinReads(0);
        m_clock.reset();
        FakePlatform::setTicks(kStart - 2 * kEarlierPause);
        m_clock.pause();
        FakePlatform::setTicks(kStart - kEarlierPause);
        m_clock.resume();
        FakePlatform::setTicks(kStart);
    }

    ScratchDir m_scratch;
    MissionClock m_clock;
};

TEST_F(TakenOverTimersTest, AnEnemyBuiltBeforeItsClockMakesItsFirstAttemptOneDelayAfterItsBirth) {
    for (const bool handed : {false, true}) {
        SCOPED_TRACE(handed ? "handed the clock" : "never handed a clock");
        FakePlatform::setTicks(kStart);
        ScriptedHits hits;
        Foe foe;
        if (handed) {
            foe.giveClock(&m_clock);
        }
        loadRows(foe, {"m[O"});
        foe.giveHitManager(&hits);
        FakePlatform::setTicks(kStart + kSeekerDelay);
        foe.update();
        EXPECT_TRUE(hits.volleys.empty()) << "not before the delay has passed";
        FakePlatform::advance(1);
        foe.update();
        ASSERT_EQ(hits.volleys.size(), 1U);
        EXPECT_EQ(hits.volleys[0].weapId, 4);
    }
}

// How the wave manager is handed its clock after its construction at kStart,
// and the platform's tick at which its first wave comes.
struct WaveStart {
    const char* how;
    std::function<void(WaveManager&, MissionClock&)> hand;
    Uint32 firstWaveAt;
};

TEST_F(TakenOverTimersTest, AWaveManagerBuiltBeforeItsClockWaitsFromItsBirth) {
    writeWaveFile("Wrecks", 1, "ghost 50 0\n");
    constexpr Uint32 kRecorded = 50000;
    const WaveStart starts[] = {
        {"never handed a clock", [](WaveManager&, MissionClock&) {}, kStart + kWavePause + 1},
        {"handed the clock", [](WaveManager& w, MissionClock& c) { w.giveClock(&c); },
         kStart + kWavePause + 1},
        // A recorded mission's wait, as a replay sets it before the mission starts.
        {"handed the clock as it follows a recording",
         [](WaveManager& w, MissionClock& c) {
             c.follow(kRecorded);
             w.giveClock(&c);
             c.reset();
             w.giveClock(&c); // again, as the game starts: a reset clock changes nothing
         },
         kRecorded + kWavePause + 1},
    };
    for (const WaveStart& s : starts) {
        SCOPED_TRACE(s.how);
        SetUp();
        WaveManager waves;
        s.hand(waves, m_clock);
        waves.reset();
        waves.setPlanet("Wrecks");
        FakePlatform::setTicks(s.firstWaveAt - 1);
        waves.update();
        EXPECT_EQ(waves.getLvl(), 0) << "still waiting";
        FakePlatform::setTicks(s.firstWaveAt);
        waves.update();
        EXPECT_EQ(waves.getLvl(), 1);
    }
}

TEST(GameClockTest, TheGameHandsItsClockToThePlayersShipAndTheWaves) {
    FakePlatform::reset();
    FakePlatform::setSpinReads(0);
    const ScratchDir scratch;
    writePlayerShip("Gunner", {"[-m"});
    writeWaveFile("Wrecks", 1, "ghost 50 0\n");
    FakePlatform::setTicks(kStart);
    Game game;
    ASSERT_TRUE(game.init());
    Ally& ship = game.getPlayer();
    ship.loadShape("Ships/Gunner.txt");
    ship.fire(1);
    ASSERT_EQ(game.getHiter().getShots().size(), 1U);
    WaveManager& waves = game.getWaver();
    waves.setPlanet("Wrecks");

    game.getClock().pause();
    FakePlatform::advance(kMinute);
    ship.fire(1);
    waves.update();
    EXPECT_EQ(game.getHiter().getShots().size(), 1U) << "the reload stands still";
    EXPECT_EQ(waves.getLvl(), 0) << "so does the wait for the first wave";

    game.getClock().resume();
    FakePlatform::advance(kWavePause + 1);
    ship.fire(1);
    waves.update();
    EXPECT_EQ(game.getHiter().getShots().size(), 2U);
    EXPECT_EQ(waves.getLvl(), 1);
    waves.clean();
    game.getHiter().clean();
}

} // namespace
