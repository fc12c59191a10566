// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped campaign plays: an autopilot that steers toward the nearest
// enemy and holds fire wins every level of the level index with the ship its
// description recommends, as the pilot who has won the levels before it, and
// the last one leaves every unlock; the starter ship cannot win the last
// three planets.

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

TEST_F(CampaignTest, HasTenLevelsFromThePracticeOnEachWithARecommendedShip) {
    const std::vector<Sortie> sorties = campaignSorties();
    ASSERT_EQ(sorties.size(), 10u);
    EXPECT_EQ(sorties.front().planet, "Tutoriel");
    for (const Sortie& s : sorties) {
        EXPECT_FALSE(s.ship.empty()) << s.planet << " recommends no ship";
    }
}

std::vector<std::string> campaignPlanets() {
    std::vector<std::string> planets;
    for (const Sortie& sortie : campaignSorties()) {
        planets.push_back(sortie.planet);
    }
    return planets;
}

// Each level of the path a test of its own, so that they run side by side:
// flown by the pilot who has won the levels before it, it is won with its
// recommended ship, and the save the game writes after it holds the victory
// and the loot of the path one level on.
class CampaignLevelTest : public CampaignTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(CampaignLevelTest, IsWonWithItsRecommendedShipAndItsLootAdded) {
    const std::vector<Sortie> path = campaignSorties();
    const std::string planet = GetParam();
    const auto level = std::find_if(path.begin(), path.end(),
                                    [&planet](const Sortie& s) { return s.planet == planet; });
    ASSERT_NE(level, path.end());
    const auto index = static_cast<size_t>(level - path.begin());
    const std::string shippedPilot = readFile("Saves/Pilote.txt");
    grantPathUpTo(path, index + 1);
    const std::vector<std::string> after = saveLines("Pilote");
    writeFile("Saves/Pilote.txt", shippedPilot);
    grantPathUpTo(path, index);

    const std::vector<MissionResult> results = play({*level});
    ASSERT_EQ(results.size(), 1u);
    const MissionResult& r = results[0];
    std::cout << "campaign: " << r.planet << " with " << r.ship << ": "
              << (r.complete && !r.lost ? "won" : "NOT won") << " in " << r.frames
              << " frames, hull " << r.hullLeft << "/" << r.hullStart << std::endl;
    EXPECT_EQ(r.planet, level->planet);
    EXPECT_EQ(r.ship, level->ship);
    EXPECT_TRUE(r.couldDrive) << r.ship << " cannot be driven for " << r.planet;
    EXPECT_TRUE(r.complete) << r.planet << " not completed";
    EXPECT_FALSE(r.lost) << r.planet << " lost";
    EXPECT_LT(r.frames, kMissionFrames) << r.planet;
    EXPECT_EQ(saveLines("Pilote"), after) << "the save after " << r.planet;
    if (index + 1 == path.size()) {
        // Nine victories (the practice level counts none), and every unlock
        // the loot table grants: CPU 300, the shield, every weapon but the
        // Missile Launcher and the Sniper Rifle.
        EXPECT_EQ(saveLines("Pilote"), (std::vector<std::string>{"300", "9", "1", "1", "1", "1",
                                                                 "1", "0", "1", "1", "0"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, CampaignLevelTest, ::testing::ValuesIn(campaignPlanets()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

// Each of the last three planets a test of its own, flown with the starter
// ship by the shipped new pilot: not won, and no victory saved.
class StarterShipTest : public CampaignTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(StarterShipTest, CannotWinOneOfTheLastThreePlanets) {
    std::vector<Sortie> sorties = campaignSorties();
    ASSERT_GE(sorties.size(), 3u);
    Sortie sortie = sorties[sorties.size() - 3 + GetParam()];
    sortie.ship = kStarter;
    const std::vector<MissionResult> results = play({sortie});
    ASSERT_EQ(results.size(), 1u);
    const MissionResult& r = results[0];
    std::cout << "starter: " << r.planet << ": " << (r.complete && !r.lost ? "won" : "not won")
              << " after " << r.frames << " frames, hull " << r.hullLeft << "/" << r.hullStart
              << std::endl;
    EXPECT_EQ(r.planet, sortie.planet);
    EXPECT_TRUE(r.couldDrive);
    EXPECT_FALSE(r.complete && !r.lost) << "the starter won " << r.planet;
    EXPECT_EQ(saveLines("Pilote")[1], "0");
}

INSTANTIATE_TEST_SUITE_P(LastThree, StarterShipTest, ::testing::Values(0u, 1u, 2u));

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
