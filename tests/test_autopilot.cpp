// SPDX-License-Identifier: GPL-3.0-or-later
// The autopilot that the campaign and soak tests rely on plays as a player
// would: it finds the level and the ship in the hangar, chases enemies on
// other rows, and leaves once the mission is complete.

#include "Autopilot.h"
#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "ProgramGame.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class AutopilotTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(20000);
        writeIndex("Levels", {"> Tutoriel", "Practice.", "> Alderande", "Scouts on three rows."});
        writeIndex("Ships", {"Moineau", "Lourd"});
        writePlayerShip("Moineau", {"###", "#m[-", "###"}); // CPU 30
        // Needs more CPU than a new pilot has.
        writePlayerShip("Lourd", {"##########[-", "#####m######", "##########[-"});
        writeIndex("Saves", {"Ace"});
        writePilot("Ace", pilotSave(40, 0, false));
        writeEnemyShip("Alderande", "scout", {"###", "#m#", "###"});
        writeWaveFile("Alderande", 1, "scout 10 0\nscout 80 200\n");
        writeWaveFile("Alderande", 2, "scout 45 0\nscout 5 300\n");
        writeEnemyShip("Tutoriel", "scout", {"###", "#m#", "###"});
        writeWaveFile("Tutoriel", 1, "scout 50 0\n");
    }

    ScratchDir m_dir;
};

TEST_F(AutopilotTest, WinsALevelWhoseEnemiesFlyOnOtherRowsThanTheShip) {
    Game game;
    ASSERT_TRUE(game.init());
    std::srand(5);
    Autopilot pilot(game, {{"Alderande", "Moineau"}});
    game.run();

    EXPECT_FALSE(FakePlatform::frameLimitHit());
    EXPECT_FALSE(pilot.lostInHangar());
    ASSERT_EQ(pilot.results().size(), 1u);
    const MissionResult& result = pilot.results()[0];
    EXPECT_TRUE(result.couldDrive);
    EXPECT_TRUE(result.complete);
    EXPECT_FALSE(result.lost);
    EXPECT_GT(result.frames, 0u);
    EXPECT_EQ(result.hullStart, 10u);
    // The victory was recorded as the game records it.
    EXPECT_EQ(saveLines("Ace")[1], "1");
}

TEST_F(AutopilotTest, ReportsAShipThePilotCannotDriveAndFliesTheNextSortie) {
    Game game;
    ASSERT_TRUE(game.init());
    std::srand(5);
    Autopilot pilot(game, {{"Alderande", "Lourd"}, {"Tutoriel", "Moineau"}});
    game.run();

    EXPECT_FALSE(FakePlatform::frameLimitHit());
    ASSERT_EQ(pilot.results().size(), 2u);
    EXPECT_FALSE(pilot.results()[0].couldDrive);
    EXPECT_EQ(pilot.results()[0].frames, 0u);
    EXPECT_TRUE(pilot.results()[1].couldDrive);
    EXPECT_TRUE(pilot.results()[1].complete);
    // The practice level counts no victory.
    EXPECT_EQ(saveLines("Ace")[1], "0");
}

// A player who rebound every key the autopilot uses: the game's own keys no
// longer do anything, the new ones fly the mission.
TEST_F(AutopilotTest, FliesAMissionOnReboundKeys) {
    ProgramGame program({"bind_leave = key backspace\nbind_next_level = key s\n"
                         "bind_next_ship = key l\nbind_launch = key k\n"
                         "bind_fire_all = key f\n"});
    Game& game = program.game();
    ASSERT_TRUE(game.init());
    std::srand(5);
    Autopilot pilot(game, {{"Alderande", "Moineau"}});
    AutopilotKeys keys;
    keys.leave = SDLK_BACKSPACE;
    keys.nextLevel = SDLK_s;
    keys.nextShip = SDLK_l;
    keys.launch = SDLK_k;
    keys.fireAll = SDLK_f;
    pilot.useKeys(keys);
    game.run();

    EXPECT_FALSE(FakePlatform::frameLimitHit());
    ASSERT_EQ(pilot.results().size(), 1u);
    EXPECT_TRUE(pilot.results()[0].complete);
    EXPECT_EQ(saveLines("Ace")[1], "1");
}

TEST_F(AutopilotTest, TheGamesOwnKeysDoNothingOnceRebound) {
    ProgramGame program({"bind_launch = key k\nbind_leave = key backspace\n"});
    Game& game = program.game();
    ASSERT_TRUE(game.init());
    FakePlatform::setFrameLimit(40);
    FakePlatform::keyPress(3, SDLK_RETURN);
    FakePlatform::keyPress(6, SDLK_ESCAPE);
    EXPECT_EQ(game.menu(), "Quit");
    EXPECT_TRUE(FakePlatform::frameLimitHit()) << "neither Return nor Escape ended the hangar";
}

TEST_F(AutopilotTest, ALevelMissingFromTheHangarIsReported) {
    Game game;
    ASSERT_TRUE(game.init());
    Autopilot pilot(game, {{"Nowhere", "Moineau"}});
    game.run();
    EXPECT_TRUE(pilot.lostInHangar());
    EXPECT_TRUE(pilot.results().empty());
    EXPECT_FALSE(FakePlatform::frameLimitHit());
}

} // namespace
