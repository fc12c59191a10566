// SPDX-License-Identifier: GPL-3.0-or-later
// The events of the game: what the ships, the waves and the hangar record as
// they happen, and what a listener of the game hears frame by frame. No sound
// is needed to hear them.

#include "Events/EventListener.h"
#include "Events/GameEvents.h"
#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "HitManager.h"
#include "Shot/Gun.h"
#include "SpaceShip.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr unsigned kSafetyFrames = 4000;
// The hangar launches in its second frame, so a mission's first frame is 2.
constexpr unsigned kFirst = 2;

// One mount of every weapon, one per row, the heart in the top row.
const std::vector<std::string> kArsenal = {"[-m", "[|#", "[<#", "[O#", "[>#", "[{#", "[~#", "[=#"};

// An event as heard, with the frame it was heard after.
struct Heard {
    unsigned frame;
    GameEvent event;
};

class Recorder : public EventListener {
public:
    void hear(const std::vector<GameEvent>& events) override {
        // The game hands the events over after the frame's flip.
        const unsigned frame = FakePlatform::frames() - 1;
        for (const GameEvent& event : events) {
            m_heard.push_back({frame, event});
        }
        ++m_calls;
    }
    std::vector<Heard> of(GameEventKind kind, bool ally) const {
        std::vector<Heard> found;
        for (const Heard& h : m_heard) {
            if (h.event.kind == kind && h.event.ally == ally) {
                found.push_back(h);
            }
        }
        return found;
    }
    std::vector<Heard> of(GameEventKind kind) const {
        std::vector<Heard> found;
        for (const Heard& h : m_heard) {
            if (h.event.kind == kind) {
                found.push_back(h);
            }
        }
        return found;
    }
    const std::vector<Heard>& all() const { return m_heard; }

private:
    std::vector<Heard> m_heard;
    unsigned m_calls = 0;
};

TEST(GameEventsTest, TheListKeepsTheOrderAndIsEmptyOnceDrained) {
    GameEvents events;
    for (Uint32 i = 0; i < 3; ++i) {
        GameEvent e;
        e.kind = GameEventKind::Volley;
        e.count = i;
        events.record(e);
    }
    const std::vector<GameEvent> drained = events.drain();
    ASSERT_EQ(drained.size(), 3U);
    EXPECT_EQ(drained[0].count, 0U);
    EXPECT_EQ(drained[2].count, 2U);
    EXPECT_TRUE(events.pending().empty());
    // A frame of thousands of volleys keeps a bounded list.
    for (std::size_t i = 0; i < GameEvents::kMaxPending + 10; ++i) {
        events.record(GameEvent{});
    }
    EXPECT_EQ(events.pending().size(), GameEvents::kMaxPending);
}

class ShipEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setTicks(100000);
    }
    std::unique_ptr<SpaceShip> ship(const std::vector<std::string>& rows, bool ally) {
        writeShape("ship.txt", rows);
        auto s = std::make_unique<SpaceShip>(ally);
        s->loadShape("ship.txt");
        s->giveHitManager(&m_hits);
        s->giveEventList(&m_events);
        s->setPos(400, 200);
        return s;
    }
    ScratchDir m_scratch;
    HitManager m_hits;
    GameEvents m_events;
};

TEST_F(ShipEventsTest, AVolleyIsRecordedOnlyWhenAShotLeaves) {
    auto s = ship({"[-#", "[-m", "[|#"}, true);
    s->fire(1);
    s->fire(1); // still reloading: nothing leaves
    s->fire(3); // no Disper mount: nothing leaves
    const std::vector<GameEvent> events = m_events.drain();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].kind, GameEventKind::Volley);
    EXPECT_EQ(events[0].weapId, 1);
    EXPECT_EQ(events[0].count, 2U) << "both Gun mounts fired";
    EXPECT_TRUE(events[0].ally);
    // The first mount's centre: the player's ship is mirrored, "#-]" on top.
    EXPECT_EQ(events[0].x, 400 + 8 + 4);
    EXPECT_EQ(events[0].y, 200 + 4);
}

TEST_F(ShipEventsTest, AShieldAbsorbsAnArmourWearsABreakUpAndAKillAreRecorded) {
    // The shield takes the first hit.
    auto guarded = ship({"()m"}, false);
    m_hits.addShot(new Gun(404, 204, true));
    guarded->update();
    std::vector<GameEvent> events = m_events.drain();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].kind, GameEventKind::ShieldHit);
    EXPECT_GT(events[0].count, 0U);
    EXPECT_FALSE(events[0].ally);

    // Without a shield the armour takes it; the heart between two cells
    // goes and both break away, and the ship is dead.
    auto bare = ship({"#m#"}, false);
    for (int i = 0; i < 400 && bare->getIsAlive(); ++i) {
        m_hits.addShot(new Gun(412, 204, true));
        bare->update();
        m_hits.update();
    }
    ASSERT_FALSE(bare->getIsAlive());
    events = m_events.drain();
    ASSERT_GE(events.size(), 3U);
    EXPECT_EQ(events.front().kind, GameEventKind::ArmourHit);
    // The killing hit: its armour hit, then the break-up, then the death.
    EXPECT_EQ(events[events.size() - 3].kind, GameEventKind::ArmourHit);
    EXPECT_EQ(events[events.size() - 2].kind, GameEventKind::BreakUp);
    const auto kinds = [&](GameEventKind kind) {
        return std::count_if(events.begin(), events.end(),
                             [kind](const GameEvent& e) { return e.kind == kind; });
    };
    EXPECT_EQ(kinds(GameEventKind::ShipDestroyed), 1);
    EXPECT_EQ(kinds(GameEventKind::BreakUp), 1);
    EXPECT_EQ(events.back().kind, GameEventKind::ShipDestroyed);
    EXPECT_EQ(events.back().size, 3U) << "a ship of three cells";
}

TEST_F(ShipEventsTest, ABreakUpCountsTheCellsCutOffFromTheHeart) {
    // "##m##" with the cell beside the heart gone: the two cells beyond it go.
    auto s = ship({"##m##", "    #"}, false);
    s->getSolid()[0][1] = 0;
    s->integrity();
    std::vector<GameEvent> events = m_events.drain();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].kind, GameEventKind::BreakUp);
    EXPECT_EQ(events[0].count, 1U) << "only the far cell on the left";
    // Nothing cut off: no break-up is heard.
    s->integrity();
    EXPECT_TRUE(m_events.drain().empty());
}

class MissionEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(kSafetyFrames);
        writeIndex("Levels", {"> Alpha"});
        writeIndex("Saves", {"Ace"});
        writePilot("Ace", pilotSave(100000, 0, true, "11111111"));
        writeIndex("Ships", {"Arsenal"});
        writePlayerShip("Arsenal", kArsenal);
        // Alpha: one shielded enemy on the player's row, then no more waves.
        writeEnemyShip("Alpha", "guard", {"()##", "##m#", "####"});
        writeWaveFile("Alpha", 1, "guard 48 0\n");
        // Drift: an unarmed ship that nobody stops.
        writeEnemyShip("Drift", "drifter", {"m"});
        writeWaveFile("Drift", 1, "drifter 10 0\n");
        m_game = std::make_unique<Game>();
        ASSERT_TRUE(m_game->init());
        m_game->addListener(&m_recorder);
        std::srand(7);
        FakePlatform::setTicks(100000);
        FakePlatform::keyDown(0, SDLK_RETURN);
        FakePlatform::keyUp(kFirst, SDLK_RETURN);
        ASSERT_EQ(m_game->menu(), "> Alpha");
    }
    void TearDown() override { EXPECT_FALSE(FakePlatform::frameLimitHit()); }

    ScratchDir m_scratch;
    Recorder m_recorder;
    std::unique_ptr<Game> m_game;
};

TEST_F(MissionEventsTest, TheHangarsLaunchIsHeard) {
    const std::vector<Heard> launch = m_recorder.of(GameEventKind::Launch);
    ASSERT_EQ(launch.size(), 1U);
    EXPECT_EQ(launch[0].frame, kFirst - 1) << "Return held, the second hangar frame launches";
}

TEST_F(MissionEventsTest, AWonMissionIsHeardFromItsFirstWaveToItsEnd) {
    // Space from the first frame on; Escape once the mission is complete.
    FakePlatform::keyDown(kFirst, SDLK_SPACE);
    unsigned complete = 0;
    FrameLog log([&](unsigned frame, const std::vector<DrawCall>& calls) {
        if (complete == 0 && hasText(calls, "Mission accomplie !")) {
            complete = frame;
            FakePlatform::keyPress(frame + 1, SDLK_ESCAPE);
        }
    });
    EXPECT_TRUE(m_game->rush("Alpha"));
    ASSERT_GT(complete, 0U);

    const std::vector<Heard> waves = m_recorder.of(GameEventKind::WaveStart);
    ASSERT_EQ(waves.size(), 1U);
    EXPECT_EQ(waves[0].frame, kFirst) << "the first frame brings wave 1";
    EXPECT_EQ(waves[0].event.count, 1U);
    EXPECT_EQ(waves[0].event.size, 1U);

    // The first frame of Space fires every weapon once, in the firing order.
    std::vector<int> firstVolleys;
    for (const Heard& h : m_recorder.of(GameEventKind::Volley, true)) {
        if (h.frame == kFirst) {
            firstVolleys.push_back(h.event.weapId);
        }
    }
    EXPECT_EQ(firstVolleys, (std::vector<int>{1, 2, 4, 5, 3, 6, 7, 8}));

    // The enemy's shield takes the first hits, then its armour wears, pieces
    // break away and it dies; then the mission is complete.
    const std::vector<Heard> shield = m_recorder.of(GameEventKind::ShieldHit, false);
    const std::vector<Heard> armour = m_recorder.of(GameEventKind::ArmourHit, false);
    const std::vector<Heard> killed = m_recorder.of(GameEventKind::ShipDestroyed, false);
    const std::vector<Heard> done = m_recorder.of(GameEventKind::MissionComplete);
    ASSERT_FALSE(shield.empty());
    ASSERT_FALSE(armour.empty());
    ASSERT_EQ(killed.size(), 1U);
    ASSERT_EQ(done.size(), 1U) << "heard once, though the search for a next wave goes on";
    EXPECT_FALSE(m_recorder.of(GameEventKind::BreakUp, false).empty());
    EXPECT_LT(shield.front().frame, armour.front().frame);
    EXPECT_LE(armour.back().frame, killed[0].frame);
    EXPECT_EQ(killed[0].event.size, 12U);
    EXPECT_EQ(done[0].frame, complete);
    EXPECT_GT(done[0].frame, killed[0].frame + 3000 / 16 - 1) << "after the wait between waves";
    EXPECT_TRUE(m_recorder.of(GameEventKind::EnemyEscaped).empty());
}

TEST_F(MissionEventsTest, AnEnemyPastTheRightEdgeIsHeardOnce) {
    unsigned lost = 0;
    FrameLog log([&](unsigned frame, const std::vector<DrawCall>& calls) {
        if (lost == 0 && hasText(calls, "GAME OVER")) {
            lost = frame;
            FakePlatform::keyPress(frame + 30, SDLK_ESCAPE);
        }
    });
    EXPECT_FALSE(m_game->rush("Drift"));
    ASSERT_GT(lost, 0U);
    const std::vector<Heard> escaped = m_recorder.of(GameEventKind::EnemyEscaped);
    ASSERT_EQ(escaped.size(), 1U) << "the loss is heard once, not in every frame it lasts";
    EXPECT_EQ(escaped[0].frame, lost);
    EXPECT_TRUE(m_recorder.of(GameEventKind::MissionComplete).empty());
    EXPECT_TRUE(m_recorder.of(GameEventKind::Volley, true).empty()) << "the player never fired";
}

} // namespace
