// SPDX-License-Identifier: GPL-3.0-or-later
// The recorded missions of tests/replays/ (one per campaign planet, flown by
// the autopilot) play again exactly: each is verified against the shipped
// data as `korvath --verify` does. A change to the game that alters how a
// recorded mission goes fails here with the planet and the frame by which
// the state first differed; scripts/record-replays renews the recordings
// when the change is meant.

#include "App/ReplayRun.h"
#include "Common/Log.h"
#include "FakePlatform.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

std::string replaysDir() {
    return fixtureDir() + "/../replays";
}

std::vector<std::string> recordedPlanets() {
    std::vector<std::string> planets;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(replaysDir(), ec)) {
        if (entry.path().extension() == ".txt") {
            planets.push_back(entry.path().stem().string());
        }
    }
    std::sort(planets.begin(), planets.end());
    return planets;
}

class RecordedMission : public ::testing::TestWithParam<std::string> {};

TEST_P(RecordedMission, PlaysAgainAsRecorded) {
    const std::string file = replaysDir() + "/" + GetParam() + ".txt";
    ScratchDir dir;
    copyTree(shippedDataDir(), dir.path());
    FakePlatform::reset();
    std::ostringstream log;
    Log::redirect(&log);
    const int status = verifyReplay(file);
    Log::redirect(nullptr);
    const std::string said = log.str();
    EXPECT_EQ(status, 0) << said;
    // One line, and no warning: the recording was made on the shipped data.
    EXPECT_EQ(said.find("korvath: verify " + GetParam() + ": "), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

INSTANTIATE_TEST_SUITE_P(Campaign, RecordedMission, ::testing::ValuesIn(recordedPlanets()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

TEST(RecordedMissions, CoverEveryPlanetOfTheCampaign) {
    std::vector<std::string> planets;
    std::istringstream index(readFile(shippedDataDir() + "/Levels/index.txt"));
    std::string line;
    while (std::getline(index, line)) {
        if (line.rfind("> ", 0) == 0) {
            planets.push_back(line.substr(2));
        }
    }
    std::sort(planets.begin(), planets.end());
    EXPECT_EQ(recordedPlanets(), planets);
}

} // namespace
