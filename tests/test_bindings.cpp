// SPDX-License-Identifier: GPL-3.0-or-later
// The named controls: the binding table's defaults are the game's own keys
// and buttons, actions read through it answer as the keys do, and a rebound
// action answers on its new key only.

#include "Control/Bindings.h"
#include "Control/Controls.h"
#include "Control/Input.h"
#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "HitManager.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Only keys and mouse buttons are compared here, as the pad bindings in the same lists have their
// own test. The table puts no limit on sharing: A is both FireProtoSeeker's and PreviousPilot's,
// and the left button both FireGun's and PointForward's.
TEST(BindingsTest, TheDefaultsAreTheGamesOwnControls) {
    const Binding left = mouseBinding(SDL_BUTTON_LEFT);
    const Binding right = mouseBinding(SDL_BUTTON_RIGHT);
    struct Case {
        Action action;
        std::vector<Binding> bindings;
    };
    const Case cases[] = {
        {Action::FireGun, {left}},
        {Action::FireCutter, {right}},
        {Action::FireDisper, {keyBinding(SDLK_e)}},
        {Action::FireProtoSeeker, {keyBinding(SDLK_a)}},
        {Action::FireMissile, {keyBinding(SDLK_z)}},
        {Action::FireBrexit, {keyBinding(SDLK_r)}},
        {Action::FireHecto, {keyBinding(SDLK_t)}},
        {Action::FireSniper, {keyBinding(SDLK_y)}},
        {Action::FireAll, {keyBinding(SDLK_SPACE)}},
        {Action::Leave, {keyBinding(SDLK_ESCAPE)}},
        {Action::Launch, {keyBinding(SDLK_RETURN)}},
        {Action::NextShip, {keyBinding(SDLK_RIGHT)}},
        {Action::PreviousShip, {keyBinding(SDLK_LEFT)}},
        {Action::NextPilot, {keyBinding(SDLK_d)}},
        {Action::PreviousPilot, {keyBinding(SDLK_a), keyBinding(SDLK_q)}},
        {Action::NextLevel, {keyBinding(SDLK_DOWN)}},
        {Action::PreviousLevel, {keyBinding(SDLK_UP)}},
        {Action::PointForward, {left}},
        {Action::PointBack, {right}},
        {Action::Pause, {keyBinding(SDLK_p), keyBinding(SDLK_PAUSE)}},
        {Action::Mute, {keyBinding(SDLK_m)}},
        {Action::Fullscreen, {keyBinding(SDLK_F11)}},
        {Action::Help, {keyBinding(SDLK_F1), keyBinding(SDLK_h)}},
        {Action::SteerUp, {keyBinding(SDLK_UP), keyBinding(SDLK_w)}},
        {Action::SteerDown, {keyBinding(SDLK_DOWN), keyBinding(SDLK_s)}},
    };
    const Bindings bindings = Bindings::defaults();
    for (const Case& c : cases) {
        SCOPED_TRACE(actionName(c.action));
        // The filtered list keeps the table's order and vectors compare element by element, so a
        // swapped pair fails as surely as a missing or extra binding: PreviousPilot must give A
        // before Q.
        std::vector<Binding> keysAndMouse;
        for (const Binding& b : bindings.of(c.action)) {
            if (b.device == Device::Key || b.device == Device::MouseButton) {
                keysAndMouse.push_back(b);
            }
        }
        EXPECT_EQ(keysAndMouse, c.bindings);
    }
    // Each weapon identifier has its fire action, in the order of the identifiers.
    EXPECT_EQ(fireAction(1), Action::FireGun);
    // Weapon identifiers start at 1, not 0, so the eighth fire action of the table above belongs
    // to 8.
    EXPECT_EQ(fireAction(8), Action::FireSniper);
}

// Takes the other half of each list: buttons, axis directions and hat directions. One pad control
// may serve several actions, as button 0 does for FireGun and Launch, and button 5 for FireBrexit
// and NextPilot.
TEST(BindingsTest, ThePadDefaultsFollowTheCommonLayout) {
    struct Case {
        Action action;
        std::vector<Binding> pad;
    };
    const Case cases[] = {
        {Action::FireGun, {padButtonBinding(0)}},
        {Action::FireCutter, {padButtonBinding(1)}},
        {Action::FireDisper, {padButtonBinding(2)}},
        {Action::FireProtoSeeker, {padButtonBinding(3)}},
        {Action::FireMissile, {padButtonBinding(4)}},
        {Action::FireBrexit, {padButtonBinding(5)}},
        {Action::FireHecto, {padAxisBinding(2, 1)}},
        {Action::FireSniper, {padAxisBinding(5, 1)}},
        {Action::FireAll, {padButtonBinding(7)}},
        {Action::Leave, {padButtonBinding(6)}},
        {Action::Launch, {padButtonBinding(0)}},
        {Action::NextShip,
         {padAxisBinding(0, 1), padAxisBinding(6, 1), padHatBinding(SDL_HAT_RIGHT)}},
        {Action::PreviousShip,
         {padAxisBinding(0, -1), padAxisBinding(6, -1), padHatBinding(SDL_HAT_LEFT)}},
        {Action::NextPilot, {padButtonBinding(5)}},
        {Action::PreviousPilot, {padButtonBinding(4)}},
        {Action::NextLevel,
         {padAxisBinding(1, 1), padAxisBinding(7, 1), padHatBinding(SDL_HAT_DOWN)}},
        {Action::PreviousLevel,
         {padAxisBinding(1, -1), padAxisBinding(7, -1), padHatBinding(SDL_HAT_UP)}},
        {Action::Pause, {}},
        // The stick's own axis steers already, by how far it is pushed.
        {Action::SteerUp, {}},
        {Action::SteerDown, {}},
    };
    const Bindings bindings = Bindings::defaults();
    for (const Case& c : cases) {
        SCOPED_TRACE(actionName(c.action));
        std::vector<Binding> pad;
        for (const Binding& b : bindings.of(c.action)) {
            if (b.device == Device::PadButton || b.device == Device::PadAxis ||
                b.device == Device::PadHat) {
                pad.push_back(b);
            }
        }
        // An empty expected list is a real check: Pause and the two steering actions fail here if
        // they gain a pad binding of any of the three kinds.
        EXPECT_EQ(pad, c.pad);
    }
    // The stick steers in proportion to its deflection past the dead zone.
    EXPECT_EQ(Controls::steering(3600), 0);
    // The edge belongs to the dead zone on both sides: 3600 itself still gives no steering.
    EXPECT_EQ(Controls::steering(-3600), 0);
    EXPECT_EQ(Controls::steering(32767), Controls::kSteerSpeed);
    EXPECT_EQ(Controls::steering(-32767), -Controls::kSteerSpeed);
    // The travel past the dead zone is 32767 - 3600 = 29167. Half of it, cut to 14583, puts the
    // stick at 18183, which must give half the full speed. The tolerance of 1 takes up the
    // rounding of these halves.
    EXPECT_NEAR(Controls::steering(3600 + (32767 - 3600) / 2), Controls::kSteerSpeed / 2, 1);
}

// The round trip also proves the names distinct: if two actions shared one, the lookup would give
// the same action for both and the comparison would fail for one of them.
TEST(BindingsTest, EveryActionHasADistinctNameThatFindsItAgain) {
    for (std::size_t i = 0; i < kActionCount; ++i) {
        const Action action = static_cast<Action>(i);
        Action found = Action::Count;
        ASSERT_TRUE(actionByName(actionName(action), found)) << i;
        EXPECT_EQ(found, action);
    }
    Action none = Action::Count;
    EXPECT_FALSE(actionByName("fire_everything", none));
    // A failed lookup must leave its output argument as it was, so a caller's starting value
    // survives.
    EXPECT_EQ(none, Action::Count);
}

// Escape is already a default of Leave, so binding it again adds nothing and only Backspace
// counts. With pad button 6 also in the defaults, the list goes from 2 to 3. The size is read
// first so that the test holds if the defaults grow.
TEST(BindingsTest, BindingTwiceKeepsOneAndClearForgetsAll) {
    Bindings bindings = Bindings::defaults();
    const std::size_t before = bindings.of(Action::Leave).size();
    bindings.bind(Action::Leave, keyBinding(SDLK_ESCAPE));
    bindings.bind(Action::Leave, keyBinding(SDLK_BACKSPACE));
    EXPECT_EQ(bindings.of(Action::Leave).size(), before + 1);
    bindings.clear(Action::Leave);
    EXPECT_TRUE(bindings.of(Action::Leave).empty());
}

class ControlsTest : public ::testing::Test {
protected:
    // The fake platform is reached through static calls and so shared between tests; without the
    // reset, one test's scripted keys could carry over into the next.
    void SetUp() override { FakePlatform::reset(); }
    static void nextFrame() { SDL_Flip(nullptr); }
};

TEST_F(ControlsTest, AnActionIsHeldAndPressedAsItsKeysAndButtonsAre) {
    Input input;
    const Bindings bindings = Bindings::defaults();
    Controls controls(input, bindings);
    FakePlatform::keyDown(0, SDLK_q); // the second key of "previous pilot"
    FakePlatform::mouseDown(0, SDL_BUTTON_RIGHT, 10, 10);
    // The order matters: the input takes in the frame's events first, then the controls work out
    // held and pressed from it. Both calls are repeated for each frame.
    input.updateEvenements();
    controls.read();
    EXPECT_TRUE(controls.pressed(Action::PreviousPilot));
    EXPECT_TRUE(controls.held(Action::PreviousPilot));
    EXPECT_TRUE(controls.held(Action::FireCutter));
    // One right button answers two actions at once, FireCutter and PointBack.
    EXPECT_TRUE(controls.pressed(Action::PointBack));
    EXPECT_FALSE(controls.held(Action::FireGun));
    EXPECT_FALSE(controls.held(Action::Pause));
    nextFrame();
    input.updateEvenements();
    controls.read();
    EXPECT_FALSE(controls.pressed(Action::PreviousPilot)) << "pressed only in its first poll";
    // No release of Q was scripted, so it is still down in the second poll: held stays true while
    // pressed has gone back to false.
    EXPECT_TRUE(controls.held(Action::PreviousPilot));
}

// A mission fired through a rebound table: the Gun answers on its new key,
// and no longer on the mouse button.
TEST(ReboundControlsTest, ARemappedWeaponFiresOnItsNewKeyOnly) {
    // This test has no fixture to reset the platform for it.
    FakePlatform::reset();
    // The limit matches the 200 slots of the shots vector below, which the flip callback indexes
    // without a check; change the two together.
    FakePlatform::setFrameLimit(200);
    ScratchDir scratch;
    writeIndex("Levels", {"> Void"});
    writeIndex("Saves", {"Ace"});
    writePilot("Ace", pilotSave(100000, 0, true, "11111111"));
    writeIndex("Ships", {"Gunner"});
    writePlayerShip("Gunner", {"[-m"});
    Game game;
    ASSERT_TRUE(game.init());
    // Binding adds to an action's list, so the defaults have to be cleared first, or the left
    // button would go on firing beside G.
    game.getBindings().clear(Action::FireGun);
    game.getBindings().bind(Action::FireGun, keyBinding(SDLK_g));
    FakePlatform::setTicks(100000);
    FakePlatform::keyDown(0, SDLK_RETURN);
    FakePlatform::keyUp(2, SDLK_RETURN);
    // Return, a default of Launch, takes the menu through to the level. The entry comes back with
    // its "> " mark, while the mission is started below with the bare name.
    ASSERT_EQ(game.menu(), "> Void");

    // Once the ship has glided in, the left button is held, then G.
    std::vector<std::size_t> shots(200, 0);
    // Records how many shots exist at each flip. The lambda holds the local vector and game by
    // reference, so it is removed once the mission returns, before they go out of scope.
    FakePlatform::onFlip([&](unsigned frame) { shots[frame] = game.getHiter().getShots().size(); });
    // The button is down from frame 100 to 103 and its count is read at 102, inside the hold. G
    // follows only at 110, so a shot from either one cannot be taken for the other's.
    FakePlatform::mouseDown(100, SDL_BUTTON_LEFT, 640, 360);
    FakePlatform::mouseUp(103, SDL_BUTTON_LEFT, 640, 360);
    FakePlatform::keyDown(110, SDLK_g);
    FakePlatform::keyUp(111, SDLK_g);
    // Escape, still bound to Leave, ends the mission well before the frame limit.
    FakePlatform::keyPress(113, SDLK_ESCAPE);
    game.rush("Void");
    FakePlatform::onFlip(nullptr);
    EXPECT_EQ(shots[102], 0U) << "the left button no longer fires the Gun";
    EXPECT_EQ(shots[110], 1U) << "the G key does";
}

} // namespace
