// SPDX-License-Identifier: GPL-3.0-or-later
// The mission loop: how a mission ends and what it reports, the fire controls,
// the steering, what each frame shows, and the pacing of the frames.

#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "Shot/Gun.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr unsigned kSafetyFrames = 3000;
// The hangar launches in its second frame, so a mission's first frame is 2.
constexpr unsigned kFirst = 2;
constexpr unsigned kSeed = 7;

// The player's ship "[-m": mirrored, it flies as "m-]" with its heart on the left.
const std::vector<std::string> kSparrow = {"[-m"};
// One mount of every weapon, one per row, the heart in the top row.
const std::vector<std::string> kArsenal = {"[-m", "[|#", "[<#", "[O#", "[>#", "[{#", "[~#", "[=#"};

// The weapon identifier of a shot's drawing; 0 for anything else (ship
// cells are white, shots have colours or characters of their own).
int shotKind(const DrawCall& c) {
    const auto colour = [&](int r, int g, int b) { return c.r == r && c.g == g && c.b == b; };
    if (c.text == "+" && colour(255, 255, 255)) {
        return 1;
    }
    if (c.text == "|" && colour(255, 255, 0)) {
        return 2;
    }
    if (c.text == "*") {
        return 3;
    }
    if (c.text == "o" && colour(0, 100, 255)) {
        return 4;
    }
    if ((c.text == "<-" || c.text == "|" || c.text == "^" || c.text == "v") &&
        colour(255, 120, 0)) {
        return 5;
    }
    if (c.text == "X" && colour(0, 255, 0)) {
        return 6;
    }
    if (c.text == "H") {
        return 7;
    }
    if (c.text == "=" && c.r == 255 && c.g == 0) {
        return 8;
    }
    return 0;
}

std::vector<int> shotKinds(const std::vector<DrawCall>& calls) {
    std::vector<int> kinds;
    for (const DrawCall& c : calls) {
        if (shotKind(c) != 0) {
            kinds.push_back(shotKind(c));
        }
    }
    return kinds;
}

// The player's heart cell as drawn: an "m" in the right half of the window.
const DrawCall* playerHeart(const std::vector<DrawCall>& calls) {
    for (const DrawCall& c : calls) {
        if (c.text == "m" && c.x > 640 && c.x < 1281) {
            return &c;
        }
    }
    return nullptr;
}

class MissionTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(kSafetyFrames);
        writeIndex("Levels", {"> Alpha"});
        writeIndex("Saves", {"Ace"});
        writePilot("Ace", pilotSave(100000, 0, true, "11111111"));
        // Alpha: one enemy on the player's row. Wrecks: a wave whose only
        // ship has no shape file, destroyed from the start. Void: no waves.
        writeEnemyShip("Alpha", "scout", {"##m"});
        writeWaveFile("Alpha", 1, "scout 50 0\n");
        writeWaveFile("Wrecks", 1, "ghost 50 0\n");
    }

    void TearDown() override { EXPECT_FALSE(FakePlatform::frameLimitHit()); }

    // Loads the player's ship the way the game does, through the hangar, and
    // leaves the game ready for a mission starting at frame 2.
    Game& hangarLoads(const std::vector<std::string>& ship) {
        writeIndex("Ships", {"Test"});
        writePlayerShip("Test", ship);
        m_game = std::make_unique<Game>();
        EXPECT_TRUE(m_game->init());
        std::srand(kSeed);
        FakePlatform::setTicks(100000); // long after the wave manager was made
        FakePlatform::keyDown(0, SDLK_RETURN);
        FakePlatform::keyUp(kFirst, SDLK_RETURN);
        EXPECT_EQ(m_game->menu(), "> Alpha");
        EXPECT_EQ(FakePlatform::frames(), kFirst);
        return *m_game;
    }

    ScratchDir scratch;

private:
    std::unique_ptr<Game> m_game;
};

TEST_F(MissionTest, TheFirstFrameAlreadyShowsWaveOne) {
    Game& game = hangarLoads(kSparrow);
    FrameLog log;
    FakePlatform::keyPress(kFirst + 1, SDLK_ESCAPE);
    game.rush("Alpha");
    const std::vector<DrawCall>& first = log.frame(kFirst);
    const DrawCall* wave = findText(first, "Vague numero 1");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->x, 12);
    EXPECT_EQ(wave->y, 10);
    const DrawCall* planet = findText(first, "Alpha");
    ASSERT_NE(planet, nullptr);
    EXPECT_EQ(planet->y, 20);
    // The enemy enters with its right edge on the left edge of the screen.
    const DrawCall* enemyHeart = findText(first, "m");
    ASSERT_NE(enemyHeart, nullptr);
    EXPECT_EQ(enemyHeart->x, -8);
    EXPECT_EQ(enemyHeart->y, 360);
}

TEST_F(MissionTest, TheMissionIsWonOnlyWhenLeftCompleteWithTheShipAlive) {
    struct Case {
        const char* what;
        const char* planet;
        unsigned leaveFrame;
        bool byClose;
        bool won;
    };
    const Case cases[] = {
        {"Escape once complete", "Void", kFirst + 1, false, true},
        {"Escape with the wave in flight", "Alpha", kFirst + 1, false, false},
        {"Escape in the pause after the last wave", "Wrecks", kFirst + 20, false, false},
        {"Escape after the pause", "Wrecks", kFirst + 250, false, true},
        {"a close request once complete", "Void", kFirst + 1, true, true},
        {"a close request with the wave in flight", "Alpha", kFirst + 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Game& game = hangarLoads(kSparrow);
        FrameLog log;
        if (c.byClose) {
            FakePlatform::quit(c.leaveFrame);
        } else {
            FakePlatform::keyPress(c.leaveFrame, SDLK_ESCAPE);
        }
        EXPECT_EQ(game.rush(c.planet), c.won);
        // The frame that read the request is the last one.
        EXPECT_EQ(FakePlatform::frames(), c.leaveFrame + 1);
        EXPECT_EQ(hasText(log.frame(c.leaveFrame), "Mission accomplie !"), c.won);
    }
}

TEST_F(MissionTest, AShipDestroyedAfterTheMissionIsCompleteLosesIt) {
    // The enemy's slow Hecto charge is still on its way when the player
    // destroys it and the mission becomes complete; it then burns the
    // player's heart, the leftmost cell of "m|]-]".
    writeEnemyShip("Burn", "burner", {"[~m"});
    writeWaveFile("Burn", 1, "burner 50 0\n");
    Game& game = hangarLoads({"[-[|m"});
    bool charging = false;
    bool left = false;
    unsigned complete = 0;
    unsigned dead = 0;
    FrameLog log([&](unsigned frame, const std::vector<DrawCall>& calls) {
        if (!charging && hasText(calls, "H")) {
            charging = true; // the player opens fire only now
            FakePlatform::keyDown(frame + 1, SDLK_SPACE);
        }
        if (charging) {
            FakePlatform::advance(3001); // every pause over at once
        }
        if (complete == 0 && hasText(calls, "Mission accomplie !")) {
            complete = frame;
        }
        if (dead == 0 && hasText(calls, "GAME OVER")) {
            dead = frame;
        }
        if (dead != 0 && !left) {
            left = true;
            FakePlatform::keyPress(frame + 1, SDLK_ESCAPE);
        }
    });
    EXPECT_FALSE(game.rush("Burn"));
    ASSERT_NE(complete, 0u);
    ASSERT_NE(dead, 0u);
    EXPECT_LT(complete, dead);
    EXPECT_TRUE(hasText(log.frame(dead), "Mission accomplie !"));
    EXPECT_EQ(playerHeart(log.frame(dead)), nullptr);
}

TEST_F(MissionTest, HoldingSpaceFiresEveryWeaponInTheFireOrder) {
    Game& game = hangarLoads(kArsenal);
    std::vector<int> firstVolley;
    FrameLog log([&](unsigned frame, const std::vector<DrawCall>& calls) {
        FakePlatform::advance(1000); // every weapon reloaded in every frame
        if (firstVolley.empty()) {
            firstVolley = shotKinds(calls);
        }
        if (frame == kFirst + 12) {
            FakePlatform::keyPress(frame + 1, SDLK_ESCAPE);
        }
    });
    FakePlatform::keyDown(kFirst, SDLK_SPACE);
    game.rush("Void");
    // Volleys fired while the mounts are still beyond the right edge leave
    // no shot; the first one inside the window shows the order.
    const std::vector<int> order = {1, 2, 4, 5, 3, 3, 3, 3, 3, 3, 3, 3, 3, 6, 6, 7, 8};
    EXPECT_EQ(firstVolley, order);
}

TEST_F(MissionTest, EachControlFiresItsOwnWeapon) {
    struct Case {
        const char* control;
        std::function<void(unsigned)> hold;
        int weapId;
    };
    const auto key = [](int k) { return [k](unsigned f) { FakePlatform::keyDown(f, k); }; };
    const auto button = [](Uint8 b) {
        return [b](unsigned f) { FakePlatform::mouseDown(f, b, 640, 360); };
    };
    const Case cases[] = {
        {"left button", button(SDL_BUTTON_LEFT), 1},
        {"right button", button(SDL_BUTTON_RIGHT), 2},
        {"a", key(SDLK_a), 4},
        {"z", key(SDLK_z), 5},
        {"e", key(SDLK_e), 3},
        {"r", key(SDLK_r), 6},
        {"t", key(SDLK_t), 7},
        {"y", key(SDLK_y), 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        SetUp();
        Game& game = hangarLoads(kArsenal);
        std::set<int> fired;
        FrameLog log([&](unsigned frame, const std::vector<DrawCall>& calls) {
            FakePlatform::advance(1000);
            for (int kind : shotKinds(calls)) {
                fired.insert(kind);
            }
            if (frame == kFirst + 12) {
                FakePlatform::keyPress(frame + 1, SDLK_ESCAPE);
            }
        });
        c.hold(kFirst);
        game.rush("Void");
        EXPECT_EQ(fired, std::set<int>{c.weapId});
    }
}

TEST_F(MissionTest, AfterTheShipsDeathTheMissionGoesOnUnderGameOver) {
    // No heart cell: the heart falls on the blank corner, so the ship is
    // dead from the start, but its Gun mount still has armour.
    Game& game = hangarLoads({" [-"});
    FrameLog log;
    FakePlatform::keyDown(kFirst, SDLK_SPACE);
    FakePlatform::keyPress(kFirst + 30, SDLK_ESCAPE);
    EXPECT_FALSE(game.rush("Void"));

    int enemyX = 0;
    bool shotsFired = false;
    SetUp(); // a second mission, against an enemy
    Game& again = hangarLoads({" [-"});
    FrameLog fight;
    FakePlatform::keyDown(kFirst, SDLK_SPACE);
    FakePlatform::keyPress(kFirst + 30, SDLK_ESCAPE);
    EXPECT_FALSE(again.rush("Alpha"));
    for (unsigned f = kFirst; f <= kFirst + 30; ++f) {
        SCOPED_TRACE(f);
        const std::vector<DrawCall>& calls = fight.frame(f);
        const DrawCall* banner = findText(calls, "GAME OVER");
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->x, 12);
        EXPECT_EQ(banner->y, 30);
        const DrawCall* enemy = findText(calls, "m");
        ASSERT_NE(enemy, nullptr);
        if (f > kFirst) {
            EXPECT_EQ(enemy->x, enemyX + 1); // the enemy keeps flying
        }
        enemyX = enemy->x;
        EXPECT_FALSE(hasText(calls, "-")); // the dead ship is not drawn
        const std::vector<int> kinds = shotKinds(calls);
        shotsFired = shotsFired || std::count(kinds.begin(), kinds.end(), 1) > 0;
    }
    EXPECT_TRUE(shotsFired); // held fire still fires the standing mount
    EXPECT_TRUE(hasText(log.frame(kFirst + 30), "GAME OVER"));
}

TEST_F(MissionTest, AnEnemyGettingPastTheRightEdgeShowsGameOverWhileTheShipLives) {
    writeEnemyShip("Breach", "scout", {"##m"});
    writeWaveFile("Breach", 1, "scout 0 -1290\n"); // enters at x 1266, y 0
    Game& game = hangarLoads(kSparrow);
    FrameLog log;
    FakePlatform::keyPress(kFirst + 30, SDLK_ESCAPE);
    EXPECT_FALSE(game.rush("Breach"));
    // Made at 1266 in the first frame, it moves from the next: x 1281 in frame 17.
    for (unsigned f = kFirst; f <= kFirst + 30; ++f) {
        EXPECT_EQ(hasText(log.frame(f), "GAME OVER"), f >= 17) << "frame " << f;
    }
    EXPECT_NE(playerHeart(log.frame(kFirst + 30)), nullptr); // the player's ship lives on
}

TEST_F(MissionTest, ThePointerIsHiddenHeldAtTheCentreAndItsVerticalMotionSteers) {
    Game& game = hangarLoads(kSparrow);
    FrameLog log;
    const std::size_t warpsBefore = FakePlatform::warps().size();
    FakePlatform::mouseMotion(kFirst + 2, 700, 380, 0, 0); // 20 down, 60 across
    FakePlatform::mouseMotion(kFirst + 4, 640, 360, 9, 9); // at the centre: no motion
    FakePlatform::mouseMotion(kFirst + 6, 640, 300, 0, 0); // 60 up
    FakePlatform::mouseMotion(kFirst + 8, 640, 0, 0, 0);   // far up: held at the top
    FakePlatform::keyPress(kFirst + 10, SDLK_ESCAPE);
    game.rush("Alpha");
    EXPECT_EQ(FakePlatform::cursorShown(), SDL_DISABLE);
    const std::vector<int> expectedY = {360, 360, 380, 380, 380, 380, 320, 320, 0, 0, 0};
    for (unsigned i = 0; i < expectedY.size(); ++i) {
        const DrawCall* heart = playerHeart(log.frame(kFirst + i));
        ASSERT_NE(heart, nullptr) << "frame " << kFirst + i;
        EXPECT_EQ(heart->y, expectedY[i]) << "frame " << kFirst + i;
        EXPECT_EQ(heart->x, 1278 - 2 * static_cast<int>(i)); // horizontal motion ignored
    }
    // One poll a frame, and one more for Escape's release, each ending with
    // the pointer back at the centre.
    ASSERT_EQ(FakePlatform::warps().size(), warpsBefore + 12);
    for (std::size_t i = warpsBefore; i < FakePlatform::warps().size(); ++i) {
        EXPECT_EQ(FakePlatform::warps()[i], std::make_pair(Uint16(640), Uint16(360)));
    }
}

TEST_F(MissionTest, OnceCompleteTheShipFliesOffToTheLeft) {
    struct Case {
        const char* planet;
        std::vector<int> heartX;
    };
    const Case cases[] = {
        {"Alpha", {1278, 1276, 1274, 1272}},
        {"Void", {1278, 1273, 1268, 1263}}, // complete from the first frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.planet);
        SetUp();
        Game& game = hangarLoads(kSparrow);
        FrameLog log;
        FakePlatform::keyPress(kFirst + 3, SDLK_ESCAPE);
        game.rush(c.planet);
        for (unsigned i = 0; i < c.heartX.size(); ++i) {
            const DrawCall* heart = playerHeart(log.frame(kFirst + i));
            ASSERT_NE(heart, nullptr);
            EXPECT_EQ(heart->x, c.heartX[i]);
        }
    }
}

TEST_F(MissionTest, FramesAreAtLeast16MsApartSleeping2MsAtATimeUpTo11) {
    struct Case {
        Uint32 work; // milliseconds a frame's own work takes
        std::size_t sleeps;
        Uint32 period;
    };
    const Case cases[] = {
        {0, 6, 16}, {1, 6, 16}, {5, 4, 16}, {11, 1, 16}, {12, 0, 16}, {15, 0, 16}, {20, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.work);
        SetUp();
        Game& game = hangarLoads(kSparrow);
        const std::size_t hangarDelays = FakePlatform::delays().size();
        FakePlatform::setFrameWork(c.work);
        std::vector<Uint32> flipTicks;
        std::vector<std::size_t> delaysAtFlip;
        FrameLog log([&](unsigned, const std::vector<DrawCall>&) {
            flipTicks.push_back(FakePlatform::ticks());
            delaysAtFlip.push_back(FakePlatform::delays().size());
        });
        FakePlatform::keyPress(kFirst + 8, SDLK_ESCAPE);
        game.rush("Alpha");
        ASSERT_EQ(flipTicks.size(), 9u);
        for (std::size_t i = 0; i + 1 < flipTicks.size(); ++i) {
            EXPECT_EQ(flipTicks[i + 1] - flipTicks[i], c.period) << "after frame " << i;
            EXPECT_EQ(delaysAtFlip[i + 1] - delaysAtFlip[i], c.sleeps) << "after frame " << i;
        }
        const std::vector<Uint32>& delays = FakePlatform::delays();
        EXPECT_TRUE(std::all_of(delays.begin() + static_cast<long>(hangarDelays), delays.end(),
                                [](Uint32 d) { return d == 2; }));
    }
}

TEST_F(MissionTest, TheMissionHandsOverOnlyOnceEscapeIsReleased) {
    Game& game = hangarLoads(kSparrow);
    FakePlatform::keyDown(kFirst + 2, SDLK_ESCAPE);
    FakePlatform::keyUp(kFirst + 3, SDLK_ESCAPE);
    game.rush("Void");
    EXPECT_EQ(FakePlatform::frames(), kFirst + 3);
    // The hangar opens with Escape released: it runs until the close request.
    FakePlatform::quit(kFirst + 6);
    EXPECT_EQ(game.menu(), "Quit");
    EXPECT_EQ(FakePlatform::frames(), kFirst + 7);
}

TEST_F(MissionTest, WithEscapeNeverReleasedTheMissionKeepsPollingWithoutAFrame) {
    Game& game = hangarLoads(kSparrow);
    FakePlatform::keyDown(kFirst + 2, SDLK_ESCAPE);
    // Fifty thousand polls without a frame stand for "forever": a frame
    // polls a handful of times.
    FakePlatform::setPollGuard(50000);
    game.rush("Void");
    // Only the harness's guard, which releases Escape after a great many
    // polls without a frame, let it return.
    EXPECT_TRUE(FakePlatform::frameLimitHit());
    EXPECT_EQ(FakePlatform::frames(), kFirst + 3);
    FakePlatform::reset();
}

TEST_F(MissionTest, NoShotOrEnemyOfTheLastMissionSurvivesIntoTheNext) {
    Game& game = hangarLoads(kSparrow);
    FakePlatform::keyDown(kFirst, SDLK_SPACE);
    FakePlatform::keyPress(kFirst + 40, SDLK_ESCAPE);
    game.rush("Alpha");
    FakePlatform::keyUp(kFirst + 41, SDLK_SPACE);
    FrameLog log;
    FakePlatform::keyPress(kFirst + 42, SDLK_ESCAPE);
    EXPECT_TRUE(game.rush("Void"));
    const std::vector<DrawCall>& first = log.frame(kFirst + 41);
    EXPECT_TRUE(shotKinds(first).empty());
    EXPECT_FALSE(hasText(first, "#")); // the scout of Alpha
    EXPECT_TRUE(hasText(first, "Vague numero 0"));
    EXPECT_TRUE(hasText(first, "Void"));
}

TEST_F(MissionTest, AShotLeftInTheHitManagerBeforeAMissionIsClearedAtItsStart) {
    Game& game = hangarLoads(kSparrow);
    // A live enemy shot in the middle of the window, as if left over.
    game.getHiter().addShot(new Gun(640, 200, false));
    FrameLog log;
    FakePlatform::keyPress(kFirst + 1, SDLK_ESCAPE);
    game.rush("Void");
    EXPECT_TRUE(shotKinds(log.frame(kFirst)).empty());
}

} // namespace
