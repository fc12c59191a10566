// SPDX-License-Identifier: GPL-3.0-or-later
// The options screen rebinds a control to a pad's button, an axis pushed
// one way or a way of its cross: the first one pressed once the wait has
// begun, not one already held, in place of the control's pad bindings (its
// key or mouse button kept), and written to the settings.

#include "FakeJoystick.h"
#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "Settings/Settings.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int kAxes = 8;
constexpr int kButtons = 11;
// The options' rows: twelve settings (the language last), then the controls in their order.
constexpr unsigned kFirstControlRow = 12;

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

class PadRebindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(3000);
        FakeJoystick::reset();
        FakeJoystick::setLayout(kAxes, kButtons);
        writeIndex("Levels", {"> Alpha"});
        writeIndex("Ships", {"One"});
        writePlayerShip("One", {"[-m"});
        writeIndex("Saves", {"Ace"});
        writePilot("Ace", pilotSave(100, 0, false));
        m_settings.load("settings.txt");
        m_game = std::make_unique<Game>();
        m_game->configure(m_settings, false);
        ASSERT_TRUE(m_game->init());
    }
    void TearDown() override { EXPECT_FALSE(FakePlatform::frameLimitHit()); }

    // O, then Down to the row of the action and Return: from the frame
    // returned on, the options wait for a control.
    static unsigned waitFor(Action action) {
        FakePlatform::keyPress(2, SDLK_o);
        unsigned frame = 4;
        for (unsigned k = 0; k < kFirstControlRow + actionIndex(action); ++k, frame += 2) {
            FakePlatform::keyPress(frame, SDLK_DOWN);
        }
        FakePlatform::keyPress(frame, SDLK_RETURN);
        return frame + 2;
    }
    // Escape closes the options, Escape again quits.
    void closeAndQuit(unsigned frame) {
        FakePlatform::keyPress(frame, SDLK_ESCAPE);
        FakePlatform::keyPress(frame + 4, SDLK_ESCAPE);
        EXPECT_EQ(m_game->menu(), "Quit");
    }

    ScratchDir m_scratch;
    Settings m_settings;
    std::unique_ptr<Game> m_game;
};

TEST_F(PadRebindingTest, APadButtonTakesThePadsPlaceAndTheMouseStays) {
    const unsigned waiting = waitFor(Action::FireGun);
    FakePlatform::schedule(waiting + 2, padButton(true, 9));
    FakePlatform::schedule(waiting + 3, padButton(false, 9));
    closeAndQuit(waiting + 6);
    EXPECT_EQ(m_settings.binding("bind_fire_gun"), "mouse 1, pad button 9");
    EXPECT_EQ(m_game->getBindings().of(Action::FireGun),
              (std::vector<Binding>{mouseBinding(SDL_BUTTON_LEFT), padButtonBinding(9)}));
}

TEST_F(PadRebindingTest, AnAxisHeldBeforeTheWaitCountsOnlyOncePushedAgain) {
    // The trigger on axis 2 is held from the start; axis 3 is pushed down
    // during the wait, then the trigger pushed anew.
    FakePlatform::schedule(1, padAxis(2, 30000));
    const unsigned waiting = waitFor(Action::FireCutter);
    FakePlatform::schedule(waiting + 2, padAxis(3, -30000));
    FakePlatform::schedule(waiting + 4, padAxis(3, 0));
    closeAndQuit(waiting + 6);
    EXPECT_EQ(m_settings.binding("bind_fire_cutter"), "mouse 3, pad axis 3-");
}

TEST_F(PadRebindingTest, AWayOfTheCrossIsBoundAsTheHat) {
    const unsigned waiting = waitFor(Action::Pause);
    FakePlatform::onFlip([waiting](unsigned frame) {
        if (frame == waiting + 2) {
            FakeJoystick::setHat(SDL_HAT_LEFT);
        } else if (frame == waiting + 4) {
            FakeJoystick::setHat(SDL_HAT_CENTERED);
        }
    });
    closeAndQuit(waiting + 8);
    FakePlatform::onFlip(nullptr);
    EXPECT_EQ(m_settings.binding("bind_pause"), "key p, key pause, pad hat left");
}

} // namespace
