// SPDX-License-Identifier: GPL-3.0-or-later
// Every campaign planet recorded as a player would fly it: the autopilot
// takes a pilot with every unlock through the hangar and into the mission
// with the planet's recommended ship, through the game's real input, while
// the replay recorder follows; each recording then verifies as it was flown.
//
// With KORVATH_RECORD_REPLAYS_TO set to a folder, the recordings are also
// copied there as <planet>.txt: scripts/record-replays renews tests/replays/
// so when a change to the game is meant to alter the recorded missions.

#include "App/ReplayRun.h"
#include "Autopilot.h"
#include "CampaignPath.h"
#include "Common/Log.h"
#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "Replay/ReplayRecorder.h"
#include "Replay/ReplayText.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A recording lasts until the mission is complete or lost, as the campaign's
// missions do; the bound only ends a mission that would never end.
constexpr unsigned kMissionFrames = 20000;

std::vector<std::string> campaignPlanets(const std::string& dataDir) {
    std::vector<std::string> planets;
    for (const Sortie& sortie : campaignSorties(dataDir)) {
        planets.push_back(sortie.planet);
    }
    return planets;
}

// Flies one sortie in a game of its own, recorded; the recording's path.
std::string recordSortie(const Sortie& sortie) {
    FakePlatform::reset();
    FakePlatform::setFrameLimit(kMissionFrames + 1000);
    Game game;
    EXPECT_TRUE(game.init());
    ReplayRecorder recorder(game.world(), "autopilot");
    game.setMissionTap(&recorder);
    game.addListener(&recorder);
    Autopilot pilot(game, {sortie}, kMissionFrames);
    game.run();
    EXPECT_FALSE(FakePlatform::frameLimitHit()) << sortie.planet;
    EXPECT_FALSE(pilot.lostInHangar()) << sortie.planet;
    return recorder.lastFile();
}

class ReplayRecordTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        copyTree(shippedDataDir(), m_dir.path());
        // A pilot who may fly every ship the levels recommend.
        writePilot("Pilote", pilotSave(300, 9, true, "11111111"));
        Log::redirect(&m_log);
    }
    void TearDown() override { Log::redirect(nullptr); }

    ScratchDir m_dir;
    std::ostringstream m_log;
};

// Each planet a test of its own, so that they run side by side.
TEST_P(ReplayRecordTest, IsRecordedAndVerifiesAsItWasFlown) {
    Sortie sortie{GetParam(), ""};
    for (const Sortie& each : campaignSorties(shippedDataDir())) {
        if (each.planet == sortie.planet) {
            sortie = each;
        }
    }
    const std::string file = recordSortie(sortie);
    ASSERT_FALSE(file.empty()) << sortie.planet << " was not recorded";
    Replay replay;
    std::string why;
    ASSERT_TRUE(readReplay(file, replay, why)) << sortie.planet << ": " << why;
    EXPECT_EQ(replay.planet, sortie.planet);
    EXPECT_EQ(replay.ship, sortie.ship);
    EXPECT_GT(replay.frameCount, 100u) << sortie.planet;
    EXPECT_NE(replay.firstWave, 0u) << sortie.planet;

    FakePlatform::reset();
    m_log.str("");
    EXPECT_EQ(verifyReplay(file), 0) << m_log.str();
    EXPECT_NE(m_log.str().find(": as recorded"), std::string::npos) << m_log.str();
    const char* copyTo = std::getenv("KORVATH_RECORD_REPLAYS_TO");
    if (copyTo != nullptr) {
        writeFile(std::string(copyTo) + "/" + sortie.planet + ".txt", readFile(file));
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, ReplayRecordTest,
                         ::testing::ValuesIn(campaignPlanets(shippedDataDir())),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

TEST(ReplayRecordCampaign, HasItsTenPlanetsEachWithARecommendedShip) {
    const std::vector<Sortie> sorties = campaignSorties(shippedDataDir());
    ASSERT_EQ(sorties.size(), 10u);
    for (const Sortie& sortie : sorties) {
        EXPECT_FALSE(sortie.ship.empty()) << sortie.planet;
    }
}

} // namespace
