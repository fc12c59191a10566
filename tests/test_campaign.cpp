// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped campaign plays: an autopilot that steers toward the nearest
// enemy and holds fire takes a new pilot through every level in the order of
// the level index, each with the ship its description recommends, and ends
// with every unlock; the starter ship cannot win the last three planets.

#include "Autopilot.h"
#include "CampaignPath.h"
#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr unsigned kSeed = 2026;
// A level the autopilot has not won after this many frames (over four
// minutes of play) counts as not won.
constexpr unsigned kMissionFrames = 16000;
const std::string kStarter = "Moineau";

// The levels of the shipped index in order, each with its recommended ship.
std::vector<Sortie> campaignSorties() {
    return ::campaignSorties(shippedDataDir());
}

class CampaignTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        copyTree(shippedDataDir(), m_dir.path());
        ASSERT_TRUE(fileExists("Saves/Pilote.txt"));
    }

    // Plays the sorties from the hangar with the shipped new pilot.
    std::vector<MissionResult> play(const std::vector<Sortie>& sorties) {
        Game game;
        EXPECT_TRUE(game.init());
        std::srand(kSeed);
        FakePlatform::setFrameLimit(static_cast<unsigned>(sorties.size()) * (kMissionFrames + 400));
        Autopilot pilot(game, sorties, kMissionFrames);
        game.run();
        EXPECT_FALSE(FakePlatform::frameLimitHit());
        EXPECT_FALSE(pilot.lostInHangar());
        return pilot.results();
    }

    ScratchDir m_dir;
};

TEST_F(CampaignTest, EveryLevelIsWonInOrderWithItsRecommendedShipAndTheLootAddsUp) {
    const std::vector<Sortie> sorties = campaignSorties();
    ASSERT_EQ(sorties.size(), 10u);
    ASSERT_EQ(sorties.front().planet, "Tutoriel");
    for (const Sortie& s : sorties) {
        ASSERT_FALSE(s.ship.empty()) << s.planet << " recommends no ship";
    }

    const std::vector<MissionResult> results = play(sorties);
    ASSERT_EQ(results.size(), sorties.size());
    for (const MissionResult& r : results) {
        std::cout << "campaign: " << r.planet << " with " << r.ship << ": "
                  << (r.complete && !r.lost ? "won" : "NOT won") << " in " << r.frames
                  << " frames, hull " << r.hullLeft << "/" << r.hullStart << std::endl;
        EXPECT_TRUE(r.couldDrive) << r.ship << " cannot be driven for " << r.planet;
        EXPECT_TRUE(r.complete) << r.planet << " not completed";
        EXPECT_FALSE(r.lost) << r.planet << " lost";
        EXPECT_LT(r.frames, kMissionFrames) << r.planet;
    }

    // Nine victories (the practice level counts none), and every unlock the
    // loot table grants: CPU 300, the shield, every weapon but the Missile
    // Launcher and the Sniper Rifle.
    EXPECT_EQ(saveLines("Pilote"),
              (std::vector<std::string>{"300", "9", "1", "1", "1", "1", "1", "0", "1", "1", "0"}));
}

TEST_F(CampaignTest, TheStarterShipCannotWinTheLastThreePlanets) {
    std::vector<Sortie> sorties = campaignSorties();
    ASSERT_GE(sorties.size(), 3u);
    sorties.erase(sorties.begin(), sorties.end() - 3);
    for (Sortie& s : sorties) {
        s.ship = kStarter;
    }
    const std::vector<MissionResult> results = play(sorties);
    ASSERT_EQ(results.size(), 3u);
    for (const MissionResult& r : results) {
        std::cout << "starter: " << r.planet << ": " << (r.complete && !r.lost ? "won" : "not won")
                  << " after " << r.frames << " frames, hull " << r.hullLeft << "/" << r.hullStart
                  << std::endl;
        EXPECT_TRUE(r.couldDrive);
        EXPECT_FALSE(r.complete && !r.lost) << "the starter won " << r.planet;
    }
    EXPECT_EQ(saveLines("Pilote")[1], "0");
}

// The pilot that the difficulty bench gives each level of the path holds the
// loot of every level before it, and only that: before Titan, six victories
// (the practice level counts none), CPU 100 from BlueMoon, no shield yet, and
// every weapon but the Missile Launcher and the Sniper Rifle.
TEST_F(CampaignTest, ThePathsPilotHoldsTheLootOfTheLevelsBefore) {
    const std::vector<Sortie> path = campaignSorties();
    const auto titan =
        std::find_if(path.begin(), path.end(), [](const Sortie& s) { return s.planet == "Titan"; });
    ASSERT_NE(titan, path.end());
    // The first level of the path is flown by the shipped new pilot as it is.
    grantPathUpTo(path, 0);
    EXPECT_EQ(saveLines("Pilote"),
              (std::vector<std::string>{"40", "0", "0", "1", "0", "0", "0", "0", "0", "0", "0"}));
    grantPathUpTo(path, static_cast<size_t>(titan - path.begin()));
    EXPECT_EQ(saveLines("Pilote"),
              (std::vector<std::string>{"100", "6", "0", "1", "1", "1", "1", "0", "1", "1", "0"}));
}

// The example mod of the modding guide, copied over the shipped data: its
// planet is won by the autopilot with its new ship and the shipped new pilot.
TEST_F(CampaignTest, TheExampleModsPlanetIsWonWithItsNewShip) {
    copyTree(std::filesystem::path(shippedDataDir()).parent_path().string() + "/docs/example-mod",
             m_dir.path());
    const std::vector<MissionResult> results = play({{"Nebula", "Raie"}});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].couldDrive);
    EXPECT_TRUE(results[0].complete);
    EXPECT_FALSE(results[0].lost);
}

} // namespace
