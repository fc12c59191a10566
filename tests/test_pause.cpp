// SPDX-License-Identifier: GPL-3.0-or-later
// The pause of a mission, and the quick taps of the keys that leave and
// launch: P or Pause (or the window losing the keyboard) freezes the mission
// and every timer in it; Escape still leaves; a key down and up within one
// frame counts as a held one.

#include "Control/Bindings.h"
#include "DrawnFrame.h"
#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "ProgramGame.h"
#include "Screens/HelpOverlay.h"
#include "Screens/PauseOverlay.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr unsigned kSafetyFrames = 2000;
// The hangar launches in its second frame, so a mission's first frame is 2.
constexpr unsigned kFirst = 2;

SDL_Event focusEvent(bool gain, Uint8 state) {
    SDL_Event e{};
    e.type = SDL_ACTIVEEVENT;
    e.active.type = SDL_ACTIVEEVENT;
    e.active.gain = gain ? 1 : 0;
    e.active.state = state;
    return e;
}

// Draw calls without their frame number, to compare two frames' pictures.
std::vector<std::string> picture(const std::vector<DrawCall>& calls) {
    std::vector<std::string> out;
    for (const DrawCall& c : calls) {
        out.push_back(std::to_string(c.x) + "," + std::to_string(c.y) + " " + c.text);
    }
    return out;
}

class PauseTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(kSafetyFrames);
        writeIndex("Levels", {"> Alpha"});
        writeIndex("Saves", {"Ace"});
        writePilot("Ace", pilotSave(100000, 0, true, "11111111"));
        writeIndex("Ships", {"Gunner"});
        writePlayerShip("Gunner", {"[-m"});
        // Alpha: an armed enemy on the player's row. Wrecks: a wave whose
        // only ship has no shape file, destroyed from the start.
        writeEnemyShip("Alpha", "scout", {"m[-"});
        writeWaveFile("Alpha", 1, "scout 50 0\n");
        writeWaveFile("Wrecks", 1, "ghost 50 0\n");
        // The pause is the game program's: the game as it builds it.
        m_program = std::make_unique<ProgramGame>();
        m_game = &m_program->game();
        ASSERT_TRUE(m_game->init());
        FakePlatform::setTicks(100000);
    }
    void TearDown() override { EXPECT_FALSE(FakePlatform::frameLimitHit()); }

    void launch() {
        FakePlatform::keyDown(0, SDLK_RETURN);
        FakePlatform::keyUp(kFirst, SDLK_RETURN);
        ASSERT_EQ(m_game->menu(), "> Alpha");
    }

    ScratchDir m_scratch;
    std::unique_ptr<ProgramGame> m_program;
    Game* m_game = nullptr;
};

// The pause's hints name the keys the pause and the leave are bound to: a
// player who gave the pause to K reads K there, not the P that no longer
// resumes; with the game's own keys the line is the usual one.
TEST_F(PauseTest, TheHintsNameTheKeysAsBound) {
    EXPECT_EQ(PauseOverlay::hintsFor(Bindings::defaults()), PauseOverlay::kHints);
    m_program = std::make_unique<ProgramGame>(
        ProgramGame::Setup{"bind_pause = key k\nbind_leave = key backspace, key escape\n"});
    m_game = &m_program->game();
    ASSERT_TRUE(m_game->init());
    FakePlatform::setTicks(100000);
    const std::string backspace = HelpOverlay::bindingName({Device::Key, SDLK_BACKSPACE, 0});
    const std::string hints = "K : reprendre    " + backspace + " : rentrer a la base";
    launch();
    FakePlatform::keyPress(60, SDLK_k);
    FakePlatform::keyPress(90, SDLK_k);
    FakePlatform::keyPress(100, SDLK_ESCAPE);
    FrameLog log;
    m_game->rush("Alpha");
    ASSERT_TRUE(hasText(log.frame(70), PauseOverlay::kBanner));
    const DrawCall* line = findText(log.frame(70), hints);
    ASSERT_NE(line, nullptr) << "no " << hints;
    EXPECT_EQ(line->x, (1280 - 8 * static_cast<int>(hints.size())) / 2);
    EXPECT_FALSE(hasText(log.frame(70), PauseOverlay::kHints));
    EXPECT_FALSE(hasText(log.frame(92), PauseOverlay::kBanner)) << "K resumed it";
}

TEST_F(PauseTest, PFreezesThePictureUntilPressedAgain) {
    launch();
    FakePlatform::keyDown(kFirst, SDLK_SPACE); // shots in flight when the pause comes
    FakePlatform::keyPress(60, SDLK_p);
    FakePlatform::keyPress(90, SDLK_PAUSE);
    FakePlatform::keyPress(100, SDLK_ESCAPE);
    FrameLog log;
    m_game->rush("Alpha");
    EXPECT_NE(picture(log.frame(58)), picture(log.frame(59))) << "the mission moves";
    EXPECT_FALSE(hasText(log.frame(59), PauseOverlay::kBanner));
    for (unsigned frame = 60; frame < 90; ++frame) {
        ASSERT_EQ(picture(log.frame(frame)), picture(log.frame(60))) << frame;
    }
    const DrawCall* banner = findText(log.frame(70), PauseOverlay::kBanner);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->x, 620);
    EXPECT_EQ(banner->y, 340);
    EXPECT_TRUE(hasText(log.frame(70), PauseOverlay::kHints));
    EXPECT_NE(picture(log.frame(91)), picture(log.frame(92))) << "Pause resumed it";
    EXPECT_FALSE(hasText(log.frame(91), PauseOverlay::kBanner));
}

TEST_F(PauseTest, APausedMinuteDoesNotCountInTheWaitBetweenWaves) {
    launch();
    // The wave is destroyed in the mission's first frames; the next search
    // comes 3000 ms of mission later. Paused at frame 5 for a long minute of
    // the platform's clock, resumed at frame 70.
    FakePlatform::keyPress(5, SDLK_p);
    FakePlatform::keyPress(70, SDLK_p);
    unsigned complete = 0;
    FrameLog log([&](unsigned frame, const std::vector<DrawCall>& calls) {
        if (frame > 5 && frame < 70) {
            FakePlatform::advance(1000);
        }
        if (complete == 0 && hasText(calls, "Mission accomplie !")) {
            complete = frame;
            FakePlatform::keyPress(frame + 1, SDLK_ESCAPE);
        }
    });
    EXPECT_TRUE(m_game->rush("Wrecks"));
    // About 3000 / 16 frames of mission after the pause's end, not at once.
    EXPECT_GT(complete, 70U + 3000 / 16 - 40);
}

TEST_F(PauseTest, EscapeLeavesAPausedMissionAndAWonOneStaysWon) {
    launch();
    unsigned complete = 0;
    FrameLog log([&](unsigned frame, const std::vector<DrawCall>& calls) {
        if (complete == 0 && hasText(calls, "Mission accomplie !")) {
            complete = frame;
            FakePlatform::keyPress(frame + 1, SDLK_p);
            FakePlatform::keyPress(frame + 10, SDLK_ESCAPE);
        }
    });
    EXPECT_TRUE(m_game->rush("Wrecks"));
    ASSERT_GT(complete, 0U);
    EXPECT_TRUE(hasText(log.frame(complete + 5), PauseOverlay::kBanner));
    EXPECT_EQ(FakePlatform::frames(), complete + 11) << "the frame that read Escape is the last";
}

// Escape held on after a mission does not spin: the game program goes on
// showing frames at the mission's pace until the key is released, and the
// hangar then opens with Escape up.
TEST_F(PauseTest, EscapeHeldAfterAMissionKeepsFramesAtThePaceUntilReleased) {
    launch();
    constexpr unsigned kHeld = 300;
    FakePlatform::keyDown(kFirst + 5, SDLK_ESCAPE);
    FakePlatform::keyUp(kFirst + 5 + kHeld, SDLK_ESCAPE);
    std::vector<Uint32> flipTicks;
    FrameLog log([&](unsigned, const std::vector<DrawCall>&) {
        flipTicks.push_back(FakePlatform::ticks());
    });
    const Uint32 start = FakePlatform::ticks();
    EXPECT_FALSE(m_game->rush("Alpha"));
    EXPECT_EQ(FakePlatform::frames(), kFirst + 5 + kHeld);
    EXPECT_GE(FakePlatform::ticks() - start, 16U * kHeld);
    ASSERT_GE(flipTicks.size(), kHeld);
    for (std::size_t i = 1; i < flipTicks.size(); ++i) {
        EXPECT_GE(flipTicks[i] - flipTicks[i - 1], 16U) << "after frame " << i;
    }
    // Each wait sleeps: no turn of it reads the clock without a pause.
    EXPECT_GE(FakePlatform::delays().size(), kHeld);
    FakePlatform::quit(FakePlatform::frames() + 3);
    EXPECT_EQ(m_game->menu(), "Quit");
    EXPECT_EQ(FakePlatform::frames(), kFirst + 5 + kHeld + 4) << "the hangar ran to the close";
}

TEST_F(PauseTest, LosingTheKeyboardPausesAndOnlyPResumes) {
    launch();
    FakePlatform::schedule(10, focusEvent(false, SDL_APPMOUSEFOCUS)); // the pointer left: no pause
    FakePlatform::schedule(20, focusEvent(false, SDL_APPINPUTFOCUS));
    FakePlatform::schedule(30, focusEvent(true, SDL_APPINPUTFOCUS)); // back: still paused
    FakePlatform::keyPress(40, SDLK_p);
    FakePlatform::schedule(50, focusEvent(false, SDL_APPACTIVE)); // minimised
    FakePlatform::keyPress(60, SDLK_ESCAPE);
    std::vector<int> cursor(100, -1);
    FrameLog log([&](unsigned frame, const std::vector<DrawCall>&) {
        cursor[frame] = FakePlatform::cursorShown();
    });
    m_game->rush("Alpha");
    const struct {
        unsigned frame;
        bool paused;
    } expected[] = {{12, false}, {21, true}, {35, true}, {41, false}, {55, true}};
    for (const auto& e : expected) {
        EXPECT_EQ(hasText(log.frame(e.frame), PauseOverlay::kBanner), e.paused) << e.frame;
        // The pointer goes back to the desktop while paused.
        EXPECT_EQ(cursor[e.frame], e.paused ? SDL_ENABLE : SDL_DISABLE) << e.frame;
    }
}

TEST_F(PauseTest, QuickTapsLaunchAndLeaveAsHeldKeysDo) {
    // Return down and up within the hangar's third frame launches.
    FakePlatform::keyDown(3, SDLK_RETURN);
    FakePlatform::keyUp(3, SDLK_RETURN);
    EXPECT_EQ(m_game->menu(), "> Alpha");
    EXPECT_EQ(FakePlatform::frames(), 4U);
    // Escape tapped within a mission frame leaves at the next.
    const unsigned start = FakePlatform::frames();
    FakePlatform::keyDown(start + 5, SDLK_ESCAPE);
    FakePlatform::keyUp(start + 5, SDLK_ESCAPE);
    EXPECT_FALSE(m_game->rush("Alpha"));
    EXPECT_EQ(FakePlatform::frames(), start + 6);
    // And in the hangar, an Escape tap quits.
    const unsigned hangar = FakePlatform::frames();
    FakePlatform::keyDown(hangar + 3, SDLK_ESCAPE);
    FakePlatform::keyUp(hangar + 3, SDLK_ESCAPE);
    EXPECT_EQ(m_game->menu(), "Quit");
    EXPECT_EQ(FakePlatform::frames(), hangar + 4);
}

TEST_F(PauseTest, AGameNeverConfiguredHasNoPause) {
    Game plain;
    ASSERT_TRUE(plain.init());
    FakePlatform::keyDown(0, SDLK_RETURN);
    FakePlatform::keyUp(kFirst, SDLK_RETURN);
    ASSERT_EQ(plain.menu(), "> Alpha");
    FakePlatform::keyPress(10, SDLK_p);
    FakePlatform::keyPress(20, SDLK_ESCAPE);
    FrameLog log;
    plain.rush("Alpha");
    EXPECT_FALSE(hasText(log.frame(15), PauseOverlay::kBanner));
    EXPECT_NE(picture(log.frame(15)), picture(log.frame(16))) << "the mission went on";
}

TEST_F(PauseTest, AltReturnNeverLaunches) {
    FakePlatform::keyDown(3, SDLK_LALT);
    FakePlatform::keyDown(4, SDLK_RETURN);
    FakePlatform::keyUp(6, SDLK_RETURN);
    FakePlatform::keyUp(7, SDLK_LALT);
    FakePlatform::keyPress(10, SDLK_ESCAPE);
    EXPECT_EQ(m_game->menu(), "Quit");
}

// Drawn over a white picture: under every pixel of both texts, the panel.
TEST(PauseOverlayTest, ItsTextsLieOnADarkPanelClearOfTheMissionsOwnTexts) {
    FakePlatform::reset();
    SDL_Surface* screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 1280, 720, 32, 0, 0, 0, 0);
    ASSERT_NE(screen, nullptr);
    const Uint32 white = SDL_MapRGB(screen->format, 255, 255, 255);
    SDL_FillRect(screen, nullptr, white);
    const PauseOverlay pause;
    const std::vector<DrawCall> drawn = drawnFrame([&] { pause.draw(screen); });
    ASSERT_EQ(drawn.size(), 2u);
    const auto pixel = [screen](int x, int y) {
        return static_cast<Uint32*>(screen->pixels)[y * screen->pitch / 4 + x];
    };
    for (const DrawCall& text : drawn) {
        const int right = text.x + 8 * static_cast<int>(text.text.size());
        for (int y = text.y - 1; y <= text.y + 8; ++y) {
            EXPECT_NE(pixel(text.x - 1, y), white) << text.text << " row " << y;
            EXPECT_NE(pixel(right, y), white) << text.text << " row " << y;
        }
        for (int x = text.x; x < right; ++x) {
            EXPECT_NE(pixel(x, text.y - 1), white) << text.text << " column " << x;
            EXPECT_NE(pixel(x, text.y + 8), white) << text.text << " column " << x;
        }
    }
    // The picture round the panel is left as it was: the mission's own
    // texts in the top-left corner (rows 10 to 67) stay readable.
    const SDL_Rect panel = PauseOverlay().backdrop(*screen);
    EXPECT_GT(panel.y, 67);
    EXPECT_EQ(pixel(panel.x - 1, panel.y - 1), white);
    EXPECT_EQ(pixel(panel.x + panel.w, panel.y + panel.h), white);
    EXPECT_EQ(pixel(12, 10), white);
    SDL_FreeSurface(screen);
}

} // namespace
