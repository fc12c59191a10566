// SPDX-License-Identifier: GPL-3.0-or-later
// The joystick-capable input on a machine with no joystick at all, through the
// platform's real joystick calls: the game says so, falls back to the
// keyboard and mouse, and every joystick question gets its "none" answer.

#include "Control/InputAndJoy.h"
#include "Control/TextEntry.h"
#include "FakePlatform.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds InputAndJoy where SDL finds no joystick and compares its printed French lines and its
// answers with fixed texts. SetUp skips the test on a machine that has a joystick, and TearDown
// shuts the subsystem that the test's input started. Where a StdoutCapture stands matters: before
// the input it catches the startup lines, after it just the answers to later questions. This text
// is the first startup line, followed by the one from notStartedLine.
const std::string kStartupLine = "Il y a 323 touches sur le clavier.\n";

class NoJoystickTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        // The subsystem has to run for the devices to be counted, and is shut again so that the
        // input under test starts it by itself.
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);
        const int joysticks = SDL_NumJoysticks();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        if (joysticks > 0) {
            GTEST_SKIP() << "this machine has a joystick";
        }
    }
    // The line for a joystick 0 that cannot be opened, with the platform's
    // own words for why.
    static std::string notStartedLine() {
        // Reads SDL's latest error, so it has to be called after the input was built and before
        // another SDL call replaces that error.
        return "Manette non démarrée : " + std::string(SDL_GetError()) + "\n";
    }
    // Each test starts the joystick subsystem afresh, as a launch would.
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_JOYSTICK); }

    static SDL_Event joyAxis(Uint8 axis, Sint16 value) {
        SDL_Event e{};
        // SDL_Event is a union whose members all begin with the type, so this line and the next
        // write the same byte.
        e.type = SDL_JOYAXISMOTION;
        e.jaxis.type = SDL_JOYAXISMOTION;
        e.jaxis.axis = axis;
        e.jaxis.value = value;
        return e;
    }
    static SDL_Event joyButton(Uint8 type, Uint8 button) {
        SDL_Event e{};
        e.type = type;
        e.jbutton.type = type;
        e.jbutton.button = button;
        // A type other than SDL_JOYBUTTONDOWN counts as a release.
        e.jbutton.state = (type == SDL_JOYBUTTONDOWN) ? SDL_PRESSED : SDL_RELEASED;
        return e;
    }
};

TEST_F(NoJoystickTest, StartupSaysTheJoystickDidNotStartAndPicksTheKeyboard) {
    StdoutCapture out;
    InputAndJoy input;
    // Makes sure SDL gave a reason, as the expected line would otherwise end in nothing and could
    // still match.
    EXPECT_NE(std::string(SDL_GetError()), "");
    EXPECT_EQ(out.text(), kStartupLine + notStartedLine());
    EXPECT_EQ(input.getMainCtrl(), 1);
}

TEST_F(NoJoystickTest, EveryAxisAnswersMinusOneWithItsMessage) {
    // Built outside the captures below, so its startup lines do not mix with the messages.
    InputAndJoy input;
    const struct {
        Uint8 axis;
        const char* message;
    } cases[] = {
        {0, "Axe numéro 0 non-éxistant.\n"},
        {3, "Axe numéro 3 non-éxistant.\n"},
        {65, "Axe numéro 65 non-éxistant.\n"}, // a number, not the letter 'A'
        {255, "Axe numéro 255 non-éxistant.\n"},
    };
    for (const auto& c : cases) {
        StdoutCapture out;
        EXPECT_EQ(input.getAxeValue(c.axis), -1) << "axis " << int(c.axis);
        EXPECT_EQ(out.text(), c.message);
    }
}

TEST_F(NoJoystickTest, EveryButtonAnswersFalseWithItsMessage) {
    InputAndJoy input;
    const struct {
        Uint8 button;
        const char* message;
    } cases[] = {
        {0, "Bouton numéro 0 non-éxistant.\n"},
        {7, "Bouton numéro 7 non-éxistant.\n"},
        {49, "Bouton numéro 49 non-éxistant.\n"}, // a number, not the digit '1'
        {255, "Bouton numéro 255 non-éxistant.\n"},
    };
    for (const auto& c : cases) {
        StdoutCapture out;
        EXPECT_FALSE(input.getBoutonPad(c.button)) << "button " << int(c.button);
        EXPECT_EQ(out.text(), c.message);
    }
}

TEST_F(NoJoystickTest, TheJoystickCannotBeMadeTheMainController) {
    InputAndJoy input;
    // 2 asks for the joystick; with none open the request is ignored and the keyboard, 1, stays.
    input.setMainControleur(2);
    EXPECT_EQ(input.getMainCtrl(), 1);
}

TEST_F(NoJoystickTest, StrayJoystickEventsAreDroppedWhileTheKeyboardStillWorks) {
    InputAndJoy input;
    // The stray events are queued ahead of the key and the mouse button, so handling that stopped
    // at the first of them would lose the input checked below.
    FakePlatform::schedule(0, joyAxis(0, 32000));
    FakePlatform::schedule(0, joyButton(SDL_JOYBUTTONDOWN, 0));
    FakePlatform::keyDown(0, SDLK_SPACE);
    FakePlatform::mouseDown(0, 1, 5, 5);
    input.updateEvenements();

    StdoutCapture out;
    EXPECT_EQ(input.getAxeValue(0), -1);
    EXPECT_FALSE(input.getBoutonPad(0));
    EXPECT_EQ(out.text(), "Axe numéro 0 non-éxistant.\nBouton numéro 0 non-éxistant.\n");
    EXPECT_TRUE(input.getToucheHeld(SDLK_SPACE));
    EXPECT_TRUE(input.getToucheInstant(SDLK_SPACE));
    EXPECT_TRUE(input.getBoutonSourisHeld(1));
}

TEST_F(NoJoystickTest, TypedCharactersAreKeptAsThePlainInputKeepsThem) {
    InputAndJoy input;
    const TextEntry entry;
    FakePlatform::schedule(0, joyButton(SDL_JOYBUTTONDOWN, 0));
    FakePlatform::typeKey(0, SDLK_z, 'Z');
    FakePlatform::typeKey(0, SDLK_RETURN, '\r');
    FakePlatform::typeKey(0, SDLK_1, '1');
    input.updateEvenements();
    // The button adds no character and Return's '\r' is left out; 'Z' and '1' stay in the order
    // typed.
    EXPECT_EQ(input.typedCharacters(), (std::vector<Uint16>{'Z', '1'}));
    SDL_Flip(nullptr);
    // No key came since the last update, so the list has to be empty: it holds the characters of
    // one update and does not pile up.
    input.updateEvenements();
    EXPECT_TRUE(input.typedCharacters().empty());
}

TEST_F(NoJoystickTest, CanBeStartedAgainAfterTheFirstOneIsGone) {
    { InputAndJoy first; }
    // The first input is already destroyed, so both captured lines come from the second one's own
    // start.
    StdoutCapture out;
    InputAndJoy second;
    EXPECT_EQ(out.text(), kStartupLine + notStartedLine());
    EXPECT_EQ(second.getMainCtrl(), 1);
}

} // namespace
