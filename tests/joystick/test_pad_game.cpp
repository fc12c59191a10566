// SPDX-License-Identifier: GPL-3.0-or-later
// The game on a pad: found at start, it takes the plain input's place; the
// hangar is navigated and a mission flown and won on the pad alone, with the
// keyboard and mouse still working beside it. Without a pad, the game says
// nothing of joysticks and keeps its plain input.

#include "App/ReplayRun.h"
#include "Common/Log.h"
#include "Events/EventListener.h"
#include "FakeJoystick.h"
#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "Replay/ReplayRecorder.h"
#include "Replay/ReplayText.h"
#include "Settings/Settings.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kStartupLine = "Il y a 323 touches sur le clavier.\n";
// An Xbox-style pad: 8 axes, 11 buttons.
constexpr int kAxes = 8;
constexpr int kButtons = 11;

SDL_Event padAxis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_JOYAXISMOTION;
    e.jaxis.type = SDL_JOYAXISMOTION;
    e.jaxis.axis = axis;
    e.jaxis.value = value;
    return e;
}

SDL_Event padButton(bool down, Uint8 button) {
    SDL_Event e{};
    e.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    e.jbutton.type = e.type;
    e.jbutton.button = button;
    e.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

void press(unsigned frame, Uint8 button, unsigned frames = 1) {
    FakePlatform::schedule(frame, padButton(true, button));
    FakePlatform::schedule(frame + frames, padButton(false, button));
}

void push(unsigned frame, Uint8 axis, Sint16 value, unsigned frames = 1, Sint16 rest = 0) {
    FakePlatform::schedule(frame, padAxis(axis, value));
    FakePlatform::schedule(frame + frames, padAxis(axis, rest));
}

class Volleys : public EventListener {
public:
    void hear(const std::vector<GameEvent>& events) override {
        for (const GameEvent& e : events) {
            if (e.kind == GameEventKind::Volley && e.ally) {
                weapons.push_back(e.weapId);
            }
        }
    }
    std::vector<int> weapons;
};

class PadGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(3000);
        FakeJoystick::reset();
        FakeJoystick::setLayout(kAxes, kButtons);
    }
    void TearDown() override { EXPECT_FALSE(FakePlatform::frameLimitHit()); }

    // A game configured as the game program configures it, without sound.
    std::unique_ptr<Game> startGame() {
        auto game = std::make_unique<Game>();
        game->configure(m_settings, false);
        EXPECT_TRUE(game->init());
        FakePlatform::setTicks(100000);
        return game;
    }

    ScratchDir m_scratch;
    Settings m_settings;
};

TEST_F(PadGameTest, WithoutAPadNothingIsSaidAndThePlainInputStays) {
    FakeJoystick::unplugged();
    writeIndex("Levels", {"> Alpha"});
    writeIndex("Ships", {"One"});
    writePlayerShip("One", {"[-m"});
    writeIndex("Saves", {"Ace"});
    writePilot("Ace", pilotSave(100, 0, false));
    StdoutCapture out;
    std::unique_ptr<Game> game = startGame();
    FakePlatform::keyPress(2, SDLK_ESCAPE);
    EXPECT_EQ(game->menu(), "Quit");
    EXPECT_EQ(out.text(), kStartupLine) << "no joystick message, no second input";
    EXPECT_EQ(FakeJoystick::calls(), (std::vector<std::string>{"InitSubSystem(512)", "NumJoysticks",
                                                               "QuitSubSystem(512)"}));
}

TEST_F(PadGameTest, TheHangarIsNavigatedOnThePadAndTheKeyboardStillWorks) {
    writeIndex("Levels", {"> Alpha", "> Beta"});
    writeIndex("Ships", {"One", "Two"});
    writePlayerShip("One", {"[-m"});
    writePlayerShip("Two", {"[-m#"});
    writeIndex("Saves", {"Ace", "Bob"});
    writePilot("Ace", pilotSave(100, 0, false));
    writePilot("Bob", pilotSave(100, 0, false));
    // Beta has a first wave: the game launches no planet without one.
    writeEnemyShip("Beta", "scout", {"m"});
    writeWaveFile("Beta", 1, "scout 40 0\n");
    std::unique_ptr<Game> game = startGame();
    push(1, 0, 30000, 2);                  // stick right, held two frames: one step
    press(4, 4);                           // left shoulder: the previous pilot
    push(6, 1, 30000);                     // stick down: the next level
    FakePlatform::keyPress(8, SDLK_RIGHT); // the keyboard beside the pad
    press(10, 0);                          // A launches
    // The cross, as a hat: up in frame 7 (back to Alpha), down in frame 8
    // (Beta again).
    FrameLog log([](unsigned frame, const std::vector<DrawCall>&) {
        FakeJoystick::setHat(frame == 6 ? SDL_HAT_UP : (frame == 7 ? SDL_HAT_DOWN : 0));
    });
    EXPECT_EQ(game->menu(), "> Beta");
    EXPECT_TRUE(hasText(log.frame(2), "Two")) << "the stick stepped the ship once";
    EXPECT_TRUE(hasText(log.frame(5), "Bob")) << "the shoulder stepped the pilot back";
    EXPECT_TRUE(hasText(log.frame(6), "> Beta")) << "the stick stepped the level";
    EXPECT_TRUE(hasText(log.frame(7), "> Alpha")) << "the cross up stepped it back";
    EXPECT_TRUE(hasText(log.frame(8), "> Beta")) << "the cross down stepped it on";
    EXPECT_EQ(game->getShipName(), "One") << "Right went on to the next ship";
    EXPECT_EQ(FakePlatform::frames(), 11U) << "A launched in its frame";
}

TEST_F(PadGameTest, AMissionIsFlownAndWonOnThePadAlone) {
    writeIndex("Levels", {"> Alpha"});
    writeIndex("Ships", {"Arsenal"});
    writePlayerShip("Arsenal", {"[-m", "[|#", "[<#", "[O#", "[>#", "[{#", "[~#", "[=#"});
    writeIndex("Saves", {"Ace"});
    writePilot("Ace", pilotSave(100000, 0, true, "11111111"));
    writeEnemyShip("Alpha", "scout", {"##m"});
    writeWaveFile("Alpha", 1, "scout 40 0\n");
    std::unique_ptr<Game> game = startGame();
    Volleys volleys;
    game->addListener(&volleys);
    // The triggers rest fully pulled back, as a real pad reports them.
    FakePlatform::schedule(0, padAxis(2, -32768));
    FakePlatform::schedule(0, padAxis(5, -32768));
    press(1, 0);
    ASSERT_EQ(game->menu(), "> Alpha");

    // Once in flight: each weapon on its own control, the stick steering,
    // then Start for everything until the mission is complete, then Back.
    const unsigned m = FakePlatform::frames();
    const Uint8 buttons[] = {0, 1, 2, 3, 4, 5}; // Gun, Cutter, Disper, ProtoSeeker, Missile, Brexit
    for (unsigned i = 0; i < 6; ++i) {
        press(m + 10 + 2 * i, buttons[i]);
    }
    push(m + 30, 2, 32767, 1, -32768); // left trigger: Hecto Combustion
    push(m + 32, 5, 32767, 1, -32768); // right trigger: Sniper Rifle
    push(m + 40, 1, 32767, 10);        // the stick full down for ten frames
    Sint16 before = 0;
    Sint16 after = 0;
    unsigned complete = 0;
    FrameLog log([&](unsigned frame, const std::vector<DrawCall>& calls) {
        if (frame == m + 39) {
            before = game->getPlayer().getPos()->y;
        }
        if (frame == m + 50) {
            after = game->getPlayer().getPos()->y;
            FakePlatform::schedule(frame + 1, padButton(true, 7)); // Start: everything
        }
        if (complete == 0 && hasText(calls, "Mission accomplie !")) {
            complete = frame;
            FakePlatform::schedule(frame + 1, padButton(false, 7));
            press(frame + 2, 6); // Back leaves
        }
    });
    EXPECT_TRUE(game->rush("Alpha"));
    ASSERT_GT(complete, 0U);
    const std::vector<int> first(volleys.weapons.begin(),
                                 volleys.weapons.begin() +
                                     std::min<std::size_t>(8, volleys.weapons.size()));
    EXPECT_EQ(first, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}))
        << "each weapon on its pad control";
    EXPECT_EQ(after - before, 10 * Controls::kSteerSpeed) << "full deflection, ten frames";
}

// A mission flown on the pad is recorded as one, verifies, and its viewer
// stops it with the pad's own key for leaving.
TEST_F(PadGameTest, AMissionFlownOnThePadVerifiesAndItsViewerTakesThePad) {
    writeIndex("Levels", {"> Alpha"});
    writeIndex("Ships", {"Arsenal"});
    writePlayerShip("Arsenal", {"[-m", "[O#", "[>#"});
    writeIndex("Saves", {"Ace"});
    writePilot("Ace", pilotSave(100000, 0, true, "11111111"));
    writeEnemyShip("Alpha", "scout", {"##m"});
    writeWaveFile("Alpha", 1, "scout 40 0\n");
    std::ostringstream log;
    Log::redirect(&log);
    std::unique_ptr<Game> game = startGame();
    ReplayRecorder recorder(game->world(), "test");
    game->setMissionTap(&recorder);
    game->addListener(&recorder);
    press(1, 0);
    ASSERT_EQ(game->menu(), "> Alpha");
    const unsigned m = FakePlatform::frames();
    push(m + 20, 1, -32767, 4); // the stick up a little
    push(m + 40, 1, 32767, 4);  // and back down
    FakePlatform::schedule(m + 5, padButton(true, 7));
    unsigned complete = 0;
    FrameLog frames([&](unsigned frame, const std::vector<DrawCall>& calls) {
        if (complete == 0 && hasText(calls, "Mission accomplie !")) {
            complete = frame;
            FakePlatform::schedule(frame + 1, padButton(false, 7));
            press(frame + 2, 6);
        }
    });
    EXPECT_TRUE(game->rush("Alpha"));
    ASSERT_GT(complete, 0U);
    const std::string file = recorder.lastFile();
    ASSERT_FALSE(file.empty()) << log.str();
    Replay replay;
    std::string why;
    ASSERT_TRUE(readReplay(file, replay, why)) << why;
    EXPECT_TRUE(replay.features.pad);
    game.reset();

    FakePlatform::reset();
    log.str("");
    EXPECT_EQ(verifyReplay(file), 0) << log.str();

    FakePlatform::reset();
    FakePlatform::setFrameLimit(3000);
    FakeJoystick::reset();
    FakeJoystick::setLayout(kAxes, kButtons);
    Settings viewing;
    press(20, 6);
    EXPECT_EQ(watchReplay(file, viewing, false), 0);
    EXPECT_LT(FakePlatform::frames(), 40u) << "the pad's Back stops the replay";
    Log::redirect(nullptr);
}

} // namespace
