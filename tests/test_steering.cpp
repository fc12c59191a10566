// SPDX-License-Identifier: GPL-3.0-or-later
// Steering by keys: in a mission of the game program, Up/Down and W/S held
// move the ship at the pad's full speed, a key bound to steering in the
// settings takes their place, and the hangar's arrows still walk its levels.
// The game's own mission is steered by the mouse alone.

#include "Control/Bindings.h"
#include "Control/Controls.h"
#include "Control/Input.h"
#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "ProgramGame.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr unsigned kSafetyFrames = 2000;
// The hangar launches in its second frame, so a mission's first frame is 2.
constexpr unsigned kFirst = 2;
constexpr int kSpeed = Controls::kSteerSpeed;
// The player's ship "[-m" glides in at mid-height: its heart on row 360.
constexpr int kStartY = 360;

// The player's heart cell as drawn: an "m" in the right half of the window.
const DrawCall* playerHeart(const std::vector<DrawCall>& calls) {
    for (const DrawCall& c : calls) {
        if (c.text == "m" && c.x > 640) {
            return &c;
        }
    }
    return nullptr;
}

class SteeringTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(kSafetyFrames);
        writeIndex("Levels", {"> Alpha", "> Beta"});
        writeIndex("Saves", {"Ace"});
        writePilot("Ace", pilotSave(100000, 0, true, "11111111"));
        writeIndex("Ships", {"Sparrow"});
        writePlayerShip("Sparrow", {"[-m"});
        // A wave far away to the left, so that nothing strikes the ship.
        writeEnemyShip("Alpha", "scout", {"##m"});
        writeWaveFile("Alpha", 1, "scout 600 0\n");
        writeEnemyShip("Beta", "scout", {"##m"});
        writeWaveFile("Beta", 1, "scout 600 0\n");
    }
    void TearDown() override { EXPECT_FALSE(FakePlatform::frameLimitHit()); }

    // A game configured as the program configures it (or never configured),
    // its settings file holding the lines, in the hangar.
    Game& start(bool configured, const std::string& settingsLines = "") {
        m_either = std::make_unique<EitherGame>(configured, ProgramGame::Setup{settingsLines});
        EXPECT_TRUE(m_either->game().init());
        FakePlatform::setTicks(100000);
        return m_either->game();
    }

    // The heart's row in each of the mission's first frames while the key is
    // held over three of them (frames 2 to 4 of the mission).
    std::vector<int> rowsWhileHeld(Game& game, int key) {
        FakePlatform::keyDown(0, SDLK_RETURN);
        FakePlatform::keyUp(kFirst, SDLK_RETURN);
        EXPECT_EQ(game.menu(), "> Alpha");
        FakePlatform::keyDown(kFirst + 2, key);
        FakePlatform::keyUp(kFirst + 5, key);
        FakePlatform::keyPress(kFirst + 7, SDLK_ESCAPE);
        FrameLog log;
        game.rush("Alpha");
        std::vector<int> rows;
        for (unsigned frame = kFirst; frame < kFirst + 7; ++frame) {
            const DrawCall* heart = playerHeart(log.frame(frame));
            rows.push_back(heart != nullptr ? heart->y : -1);
        }
        return rows;
    }

    ScratchDir m_scratch;
    std::unique_ptr<EitherGame> m_either;
};

// Up by -1, down by +1: the rows of the seven frames.
std::vector<int> steered(int way) {
    const int s = kSpeed * way;
    return {kStartY,         kStartY,         kStartY + s,    kStartY + 2 * s,
            kStartY + 3 * s, kStartY + 3 * s, kStartY + 3 * s};
}

TEST_F(SteeringTest, AHeldSteeringKeyMovesTheShipAtTheSticksFullSpeedEachFrame) {
    struct Case {
        int key;
        int way;
    };
    const Case cases[] = {{SDLK_UP, -1}, {SDLK_w, -1}, {SDLK_DOWN, 1}, {SDLK_s, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(static_cast<SDLKey>(c.key)));
        FakePlatform::reset();
        FakePlatform::setFrameLimit(kSafetyFrames);
        Game& game = start(true);
        EXPECT_EQ(rowsWhileHeld(game, c.key), steered(c.way));
    }
}

TEST_F(SteeringTest, TheGamesOwnMissionIsSteeredByTheMouseAlone) {
    for (const int key : {SDLK_UP, SDLK_s}) {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(kSafetyFrames);
        Game& game = start(false);
        EXPECT_EQ(rowsWhileHeld(game, key), steered(0));
    }
}

TEST_F(SteeringTest, KeysBoundToSteeringInTheSettingsTakeThePlaceOfTheArrows) {
    const std::string lines = "bind_steer_up = key i\nbind_steer_down = key k\n";
    {
        Game& game = start(true, lines);
        EXPECT_EQ(rowsWhileHeld(game, SDLK_i), steered(-1));
    }
    FakePlatform::reset();
    FakePlatform::setFrameLimit(kSafetyFrames);
    {
        Game& game = start(true, lines);
        EXPECT_EQ(rowsWhileHeld(game, SDLK_k), steered(1));
    }
    FakePlatform::reset();
    FakePlatform::setFrameLimit(kSafetyFrames);
    {
        Game& game = start(true, lines);
        EXPECT_EQ(rowsWhileHeld(game, SDLK_UP), steered(0)) << "Up is no longer a steering key";
    }
}

TEST_F(SteeringTest, InTheHangarTheArrowsStillWalkTheLevels) {
    Game& game = start(true);
    FakePlatform::keyPress(2, SDLK_DOWN);
    FakePlatform::keyPress(4, SDLK_RETURN);
    EXPECT_EQ(game.menu(), "> Beta");
}

// The controls fold the steering keys into the frame's vertical motion, on
// top of the mouse's, so a recording keeps it as the mouse's.
TEST_F(SteeringTest, TheKeysSteeringIsPartOfTheFramesVerticalMotion) {
    struct Case {
        std::vector<int> held;
        bool on;
        int mouseYRel;
        int yRel;
    };
    const Case cases[] = {
        {{}, true, 0, 0},
        {{SDLK_UP}, true, 0, -kSpeed},
        {{SDLK_DOWN}, true, 0, kSpeed},
        {{SDLK_w, SDLK_s}, true, 0, 0},
        {{SDLK_UP, SDLK_w}, true, 0, -kSpeed},
        {{SDLK_s}, true, -5, kSpeed - 5},
        {{SDLK_UP}, false, 0, 0},
        {{SDLK_s}, false, -5, -5},
    };
    for (const Case& c : cases) {
        FakePlatform::reset();
        Input input;
        const Bindings bindings = Bindings::defaults();
        Controls controls(input, bindings);
        controls.steerWithKeys(c.on);
        for (const int key : c.held) {
            FakePlatform::keyDown(0, key);
        }
        FakePlatform::mouseMotion(0, 640, static_cast<Uint16>(360 + c.mouseYRel), 0,
                                  static_cast<Sint16>(c.mouseYRel));
        input.updateEvenements();
        controls.read();
        EXPECT_EQ(controls.pointerYRel(), c.yRel) << c.held.size() << " keys, on " << c.on;
        EXPECT_EQ(controls.held(Action::SteerUp),
                  !c.held.empty() && (c.held[0] == SDLK_UP || c.held[0] == SDLK_w));
    }
}

} // namespace
