// SPDX-License-Identifier: GPL-3.0-or-later
// The game object's start-up on a headless display: the first line it prints,
// the window it opens, the message when the platform cannot start, and the
// "GAME OVER" banner.

#include "FakePlatform.h"
#include "Game.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class GameShellTest : public ::testing::Test {
protected:
    void SetUp() override { FakePlatform::reset(); }
};

TEST_F(GameShellTest, TheFirstLineOfTheGameIsTheKeyboardSize) {
    StdoutCapture out;
    Game game;
    EXPECT_EQ(out.text(), "Il y a 323 touches sur le clavier.\n");
}

TEST_F(GameShellTest, InitOpensTheKorvathWindowSilently) {
    Game game;
    StdoutCapture out;
    ASSERT_TRUE(game.init());
    EXPECT_EQ(out.text(), "");

    const SDL_Surface* window = SDL_GetVideoSurface();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->w, 1280);
    EXPECT_EQ(window->h, 720);
    EXPECT_EQ(window->format->BitsPerPixel, 32);
    char* caption = nullptr;
    char* iconCaption = nullptr;
    SDL_WM_GetCaption(&caption, &iconCaption);
    ASSERT_NE(caption, nullptr);
    EXPECT_STREQ(caption, "Korvath");
    EXPECT_EQ(iconCaption, nullptr);
}

TEST_F(GameShellTest, TheGameOverBannerIsOneWhiteLineAtTheTopLeft) {
    Game game;
    ASSERT_TRUE(game.init());
    FakePlatform::clearDraws();
    game.printGameOver();
    ASSERT_EQ(FakePlatform::draws().size(), 1u);
    const DrawCall& banner = FakePlatform::draws().front();
    EXPECT_EQ(banner.text, "GAME OVER");
    EXPECT_EQ(banner.x, 12);
    EXPECT_EQ(banner.y, 30);
    EXPECT_EQ(banner.r, 255);
    EXPECT_EQ(banner.g, 255);
    EXPECT_EQ(banner.b, 255);
    EXPECT_EQ(banner.a, 255);
    EXPECT_EQ(FakePlatform::frames(), 0u); // drawn into the frame being composed, not shown
}

TEST_F(GameShellTest, AVideoDriverThatCannotStartIsReportedAndInitFails) {
    // Start from a platform that is not running, as a fresh launch does.
    SDL_Quit();
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    const bool hadDriver = previous != nullptr;
    const std::string previousDriver = hadDriver ? previous : "";
    setenv("SDL_VIDEODRIVER", "nosuchdriver", 1);
    {
        Game game;
        StdoutCapture out;
        EXPECT_FALSE(game.init());
        const std::string text = out.text();
        EXPECT_EQ(text, "Impossible d'initialiser la SDL: " + std::string(SDL_GetError()) + "\n");
        EXPECT_NE(std::string(SDL_GetError()), "");
    }
    if (hadDriver) {
        setenv("SDL_VIDEODRIVER", previousDriver.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
    EXPECT_EQ(SDL_GetVideoSurface(), nullptr);
}

} // namespace
