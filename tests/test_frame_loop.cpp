// SPDX-License-Identifier: GPL-3.0-or-later
// The main cycle a frame at a time: stepped and waited out frame by frame,
// as the game program and a browser page drive it, it plays the same game
// as Game::run: the same frames at the same times, the same pictures, the
// same saves.

#include "App/FrameLoop.h"
#include "Autopilot.h"
#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "ProgramGame.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// What a run of the game left: its frames, its clock, every text it drew
// (position and text) and the pilot's save.
struct Session {
    unsigned frames = 0;
    Uint32 ticks = 0;
    std::vector<std::string> texts;
    std::string save;
    std::vector<MissionResult> results;
};

class FrameLoopTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        writeIndex("Levels", {"> Tutoriel", "Practice.", "> Alderande", "Scouts."});
        writeIndex("Ships", {"Moineau"});
        writePlayerShip("Moineau", {"###", "#m[-", "###"});
        writeIndex("Saves", {"Ace"});
        writeEnemyShip("Tutoriel", "scout", {"###", "#m#", "###"});
        writeWaveFile("Tutoriel", 1, "scout 10 0\n");
        writeEnemyShip("Alderande", "scout", {"###", "#m#", "###"});
        writeWaveFile("Alderande", 1, "scout 10 0\nscout 80 200\n");
        writeWaveFile("Alderande", 2, "scout 45 0\nscout 5 300\n");
    }

    // Two sorties, each back to the hangar, then the game left; through
    // run() or stepped.
    Session play(bool stepped) {
        writePilot("Ace", pilotSave(40, 0, false));
        // Each session starts from the same pilot: its records too.
        std::remove("Records/Ace.txt");
        FakePlatform::reset();
        FakePlatform::setFrameLimit(20000);
        FakePlatform::keepAllDraws(true);
        EitherGame either(GetParam());
        Game& game = either.game();
        EXPECT_TRUE(game.init());
        std::srand(3);
        Autopilot pilot(game, {{"Tutoriel", "Moineau"}, {"Alderande", "Moineau"}}, 3000);
        if (stepped) {
            FrameLoop loop(game);
            while (loop.step()) {
                loop.waitOutFrame();
            }
        } else {
            game.run();
        }
        EXPECT_FALSE(FakePlatform::frameLimitHit());
        Session session;
        session.frames = FakePlatform::frames();
        session.ticks = FakePlatform::ticks();
        for (const DrawCall& call : FakePlatform::allDraws()) {
            session.texts.push_back(std::to_string(call.frame) + " " + std::to_string(call.x) +
                                    "," + std::to_string(call.y) + " " + call.text);
        }
        session.save = readFile("Saves/Ace.txt");
        session.results = pilot.results();
        FakePlatform::keepAllDraws(false);
        return session;
    }

    ScratchDir m_dir;
};

TEST_P(FrameLoopTest, SteppedFrameByFrameItPlaysTheGameRunPlays) {
    const Session ran = play(false);
    const Session stepped = play(true);
    ASSERT_EQ(ran.results.size(), 2u);
    EXPECT_TRUE(ran.results[1].complete);
    EXPECT_EQ(stepped.results.size(), ran.results.size());
    EXPECT_EQ(stepped.frames, ran.frames);
    EXPECT_EQ(stepped.ticks, ran.ticks);
    EXPECT_EQ(stepped.save, ran.save);
    EXPECT_EQ(saveLines("Ace")[1], "1") << "the victory on Alderande counts, the Tutoriel's not";
    ASSERT_EQ(stepped.texts.size(), ran.texts.size());
    for (std::size_t k = 0; k < ran.texts.size(); ++k) {
        ASSERT_EQ(stepped.texts[k], ran.texts[k]) << "draw call " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, FrameLoopTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "configured" : "never_configured");
                         });

// With no pilot to choose, the hangar ends at once and so does the loop.
TEST(FrameLoop, EndsAtOnceWhenTheHangarCannotOpen) {
    ScratchDir dir;
    FakePlatform::reset();
    Game game;
    ASSERT_TRUE(game.init());
    FrameLoop loop(game);
    EXPECT_FALSE(loop.step());
    EXPECT_EQ(FakePlatform::frames(), 0u);
}

} // namespace
