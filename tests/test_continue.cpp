// SPDX-License-Identifier: GPL-3.0-or-later
// C after "GAME OVER": the wave that was lost is played again with the ship
// whole, as many times as the player likes, each continue counted; once
// "Mission accomplie !" shows, C does nothing. The continue is a control of
// the recording like any other, so the mission verifies. A game never
// configured keeps the designed mission, where C does nothing.

#include "App/ReplayRun.h"
#include "Common/Log.h"
#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "Replay/ReplayRecorder.h"
#include "Replay/ReplayText.h"
#include "Screens/GameOverPrompt.h"
#include "Settings/Settings.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kUnarmedShip = {"###", "#m#", "###"};
const std::string kContinueHint = std::string("C") + GameOverPrompt::kContinue;

bool isMissionFrame(const std::vector<DrawCall>& calls) {
    for (const DrawCall& call : calls) {
        if (call.x == 12 && call.y == 10 && call.text.rfind("Vague numero ", 0) == 0) {
            return true;
        }
    }
    return false;
}

bool isHangarFrame(const std::vector<DrawCall>& calls) {
    return hasText(calls, "CPU needed :");
}

// The heart cell's armour, and every cell's.
int heartArmour(Ally& ship) {
    return ship.armourAt(ship.getHeartY(), ship.getHeartX());
}

int hullArmour(Ally& ship) {
    int total = 0;
    for (Uint16 row = 0; row < ship.getShH(); ++row) {
        for (Uint16 col = 0; col < ship.getShW(); ++col) {
            total += ship.armourAt(row, col);
        }
    }
    return total;
}

// One mission frame as the test sees it, after it was shown: the frame's
// number in the mission (from 1) and the number of the game's next frame,
// at which keys can be pressed. True to leave the mission.
using MissionStep = std::function<bool(Game&, unsigned missionFrame, unsigned next)>;

class ContinueTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        writeScoutSortie();
        writePlayerShip("Plume", kUnarmedShip);
        Log::redirect(&m_log);
    }
    void TearDown() override { Log::redirect(nullptr); }

    // Launches the first ship of the index on the first planet, steps the
    // mission until the step leaves it, then quits; recorded. The file.
    std::string fly(const std::string& ship, const MissionStep& step, bool configured = true) {
        writeIndex("Ships", {ship});
        FakePlatform::reset();
        FakePlatform::setFrameLimit(30000);
        Game game;
        if (configured) {
            game.configure(m_settings, false);
        }
        EXPECT_TRUE(game.init());
        std::srand(3);
        ReplayRecorder recorder(game.world(), "test");
        game.setMissionTap(&recorder);
        game.addListener(&recorder);
        bool launched = false;
        bool left = false;
        unsigned missionFrame = 0;
        FakePlatform::onFlip([&](unsigned) {
            const std::vector<DrawCall>& calls = FakePlatform::lastFrame();
            const unsigned next = FakePlatform::frames();
            if (isMissionFrame(calls) && !left) {
                ++missionFrame;
                if (step(game, missionFrame, next)) {
                    left = true;
                    FakePlatform::keyPress(next, SDLK_ESCAPE);
                }
            } else if (isHangarFrame(calls) && !launched) {
                launched = true;
                FakePlatform::keyPress(next, SDLK_RETURN);
            } else if (isHangarFrame(calls) && left) {
                FakePlatform::keyPress(next + 2, SDLK_ESCAPE);
            }
        });
        game.run();
        FakePlatform::onFlip(nullptr);
        EXPECT_FALSE(FakePlatform::frameLimitHit());
        EXPECT_TRUE(left);
        m_continues = game.continuesUsed();
        m_worldContinues = game.world().continuesUsed();
        return recorder.lastFile();
    }

    void expectVerifies(const std::string& file, unsigned continuesPressed) {
        ASSERT_FALSE(file.empty()) << m_log.str();
        Replay replay;
        std::string why;
        ASSERT_TRUE(readReplay(file, replay, why)) << why;
        unsigned pressed = 0;
        for (const FrameRun& run : replay.runs) {
            pressed += run.controls.pressed[actionIndex(Action::Continue)] ? run.count : 0;
        }
        EXPECT_EQ(pressed, continuesPressed);
        FakePlatform::reset();
        m_log.str("");
        EXPECT_EQ(verifyReplay(file), 0) << m_log.str();
        EXPECT_NE(m_log.str().find(": as recorded"), std::string::npos) << m_log.str();
    }

    ScratchDir m_dir;
    Settings m_settings;
    std::ostringstream m_log;
    int m_continues = -1;
    int m_worldContinues = -1;
};

// What the mission looked like in the frames around a continue.
struct WaveView {
    unsigned wave = 0;
    std::size_t foes = 0;
    bool lost = false;
    bool alive = false;
    bool gameOverShown = false;
    bool hintShown = false;
    int hull = 0;
    int heart = 0;
    Sint16 x = 0;
};

WaveView viewOf(Game& game) {
    WaveView view;
    const std::vector<DrawCall>& calls = FakePlatform::lastFrame();
    view.wave = game.getWaver().getLvl();
    view.foes = game.getWaver().getFoes()->size();
    view.lost = game.getWaver().hasLost();
    view.alive = game.getPlayer().getIsAlive();
    view.gameOverShown = hasText(calls, "GAME OVER");
    view.hintShown = hasText(calls, kContinueHint);
    view.hull = hullArmour(game.getPlayer());
    view.heart = heartArmour(game.getPlayer());
    view.x = game.getPlayer().getPos()->x;
    return view;
}

// The unarmed ship lets the first scout through: "GAME OVER", with the
// hint; C brings wave 1 back, both its scouts, the ship whole at the right
// edge, the banner gone. A second loss and a second continue count two.
TEST_F(ContinueTest, CPlaysTheLostWaveAgainWithTheShipWhole) {
    WaveView start;
    WaveView lost;
    std::vector<WaveView> after;
    unsigned continuedAt = 0;
    const std::string file = fly("Plume", [&](Game& game, unsigned frame, unsigned next) {
        const WaveView view = viewOf(game);
        if (frame == 2) {
            start = view;
        }
        if (view.lost && continuedAt == 0 && view.gameOverShown) {
            lost = view;
            continuedAt = frame;
            FakePlatform::keyPress(next, SDLK_c);
        } else if (continuedAt != 0 && after.size() < 3) {
            after.push_back(view);
        }
        if (after.size() == 3 && view.lost && game.continuesUsed() == 1) {
            FakePlatform::keyPress(next, SDLK_c);
        }
        return game.continuesUsed() == 2 && !view.lost;
    });
    ASSERT_NE(continuedAt, 0u);
    EXPECT_EQ(lost.wave, 1u);
    EXPECT_TRUE(lost.hintShown);
    ASSERT_EQ(after.size(), 3u);
    // The frame after the one C was pressed in is the first of the wave again.
    const WaveView& again = after[1];
    EXPECT_EQ(again.wave, 1u);
    EXPECT_EQ(again.foes, 2u);
    EXPECT_FALSE(again.lost);
    EXPECT_FALSE(again.gameOverShown);
    EXPECT_FALSE(again.hintShown);
    EXPECT_EQ(again.hull, start.hull);
    EXPECT_GE(again.x, 1270);
    EXPECT_EQ(m_continues, 2);
    EXPECT_EQ(m_worldContinues, 2);
    expectVerifies(file, 2);
}

// With the escapes assist, the fourth scout through destroys the heart in
// wave 2, every ship of it gone: C plays wave 2 again, not the next one, the
// heart whole again and the escapes counted afresh.
TEST_F(ContinueTest, AHeartDestroyedByEscapesPlaysItsWaveAgain) {
    m_settings.setAssistEscapes(true);
    int fullHeart = 0;
    bool continued = false;
    WaveView afterContinue;
    unsigned framesAfter = 0;
    const std::string file = fly("Plume", [&](Game& game, unsigned frame, unsigned next) {
        const WaveView view = viewOf(game);
        if (frame == 2) {
            fullHeart = view.heart;
        }
        if (!view.alive && !continued) {
            EXPECT_EQ(view.wave, 2u);
            EXPECT_TRUE(view.hintShown);
            continued = true;
            FakePlatform::keyPress(next, SDLK_c);
        } else if (continued && ++framesAfter == 2) {
            afterContinue = view;
        }
        return continued && framesAfter == 2;
    });
    ASSERT_TRUE(continued);
    EXPECT_EQ(afterContinue.wave, 2u);
    EXPECT_EQ(afterContinue.foes, 2u);
    EXPECT_TRUE(afterContinue.alive);
    EXPECT_EQ(afterContinue.heart, fullHeart);
    EXPECT_EQ(m_continues, 1);
    expectVerifies(file, 1);
}

// With the escapes assist, the heart destroyed by the last scout of the last
// wave leaves no ship on screen: the mission waits with "GAME OVER" and the
// continue's hint, it does not go on to "Mission accomplie !" (where C would
// do nothing), and C, pressed long after, plays that wave again.
TEST_F(ContinueTest, AHeartLostWithEscapesLeavingWaitsForTheContinue) {
    m_settings.setAssistEscapes(true);
    unsigned lostAt = 0;
    unsigned completeFrames = 0;
    unsigned promptFrames = 0;
    bool continued = false;
    WaveView afterContinue;
    unsigned framesAfter = 0;
    const unsigned waited = 1500; // 30 s, many times the pause between waves
    const std::string file = fly("Plume", [&](Game& game, unsigned frame, unsigned next) {
        const WaveView view = viewOf(game);
        completeFrames += hasText(FakePlatform::lastFrame(), "Mission accomplie !") ? 1 : 0;
        if (!view.alive && lostAt == 0) {
            lostAt = frame;
        }
        if (lostAt != 0 && !continued) {
            promptFrames += view.gameOverShown && view.hintShown ? 1 : 0;
            if (frame == lostAt + waited) {
                continued = true;
                FakePlatform::keyPress(next, SDLK_c);
            }
        } else if (continued && ++framesAfter == 2) {
            afterContinue = view;
        }
        return continued && framesAfter == 2;
    });
    ASSERT_NE(lostAt, 0u);
    EXPECT_EQ(completeFrames, 0u) << "a lost mission drained to its end";
    EXPECT_EQ(promptFrames, waited + 1);
    ASSERT_TRUE(continued);
    EXPECT_EQ(afterContinue.wave, 2u);
    EXPECT_EQ(afterContinue.foes, 2u);
    EXPECT_TRUE(afterContinue.alive);
    EXPECT_EQ(m_continues, 1);
    expectVerifies(file, 1);
}

// C in flight does nothing, and once "Mission accomplie !" shows it does
// nothing either: no hint, no wave again, no continue counted.
TEST_F(ContinueTest, CDoesNothingInFlightNorAfterTheWin) {
    writeWaveFile("Alderande", 1, "scout 50 0\nscout 50 300\n");
    writeWaveFile("Alderande", 2, "scout 50 100\n");
    unsigned wonAt = 0;
    unsigned hints = 0;
    unsigned wavesAfterWin = 0;
    const std::string file = fly("Moineau", [&](Game& game, unsigned frame, unsigned next) {
        if (frame == 1) {
            FakePlatform::keyDown(next, SDLK_SPACE);
        }
        if (frame == 60) {
            FakePlatform::keyPress(next, SDLK_c);
        }
        hints += hasText(FakePlatform::lastFrame(), kContinueHint) ? 1 : 0;
        if (game.getWaver().hasWon() && wonAt == 0) {
            wonAt = frame;
            FakePlatform::keyPress(next, SDLK_c);
            FakePlatform::keyPress(next + 10, SDLK_c);
        }
        if (wonAt != 0) {
            wavesAfterWin += game.getWaver().hasWon() ? 0 : 1;
        }
        return wonAt != 0 && frame == wonAt + 30;
    });
    ASSERT_NE(wonAt, 0u);
    EXPECT_EQ(hints, 0u);
    EXPECT_EQ(wavesAfterWin, 0u);
    EXPECT_EQ(m_continues, 0);
    expectVerifies(file, 3);
}

// The designed mission: C after "GAME OVER" changes nothing and no hint
// shows.
TEST_F(ContinueTest, AGameNeverConfiguredHasNoContinue) {
    unsigned lostAt = 0;
    bool stillLost = true;
    unsigned hints = 0;
    fly(
        "Plume",
        [&](Game& game, unsigned frame, unsigned next) {
            hints += hasText(FakePlatform::lastFrame(), kContinueHint) ? 1 : 0;
            if (game.getWaver().hasLost() && lostAt == 0) {
                lostAt = frame;
                FakePlatform::keyPress(next, SDLK_c);
            }
            if (lostAt != 0 && frame > lostAt) {
                stillLost = stillLost && game.getWaver().hasLost();
            }
            return lostAt != 0 && frame == lostAt + 5;
        },
        false);
    ASSERT_NE(lostAt, 0u);
    EXPECT_TRUE(stillLost);
    EXPECT_EQ(hints, 0u);
    EXPECT_EQ(m_continues, 0);
}

// The prompt's rows: the continue's hint goes under the causes, and never
// beside "Mission accomplie !".
TEST(ContinuePrompt, TheHintGoesUnderTheCauses) {
    const std::vector<GameOverPrompt::Line> lines =
        GameOverPrompt::lines(MissionLoss{true, true, false}, "C");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3].text, kContinueHint);
    EXPECT_EQ(lines[3].x, 12);
    EXPECT_EQ(lines[3].y, 70);
    for (const GameOverPrompt::Line& line :
         GameOverPrompt::lines(MissionLoss{true, false, true}, "C")) {
        EXPECT_NE(line.text, kContinueHint);
    }
    for (const GameOverPrompt::Line& line :
         GameOverPrompt::lines(MissionLoss{true, false, false})) {
        EXPECT_NE(line.text, kContinueHint);
    }
}

} // namespace
