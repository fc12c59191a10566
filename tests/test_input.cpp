// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard, mouse and close events as one poll a frame sees them.

#include "Control/Input.h"
#include "Control/TextEntry.h"
#include "FakePlatform.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Scripts key, mouse and close events on a fake platform, each due at a numbered frame, and checks
// what one poll makes of them. A test queues its events, calls updateEvenements to take in those
// that are due, then reads the state; nextFrame flips the screen so that later events fall due.
// The fixture resets the platform before each of its tests, so frame numbers start at 0 and no
// event carries over. Typed characters also depend on a TextEntry being open, which the last tests
// cover.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { FakePlatform::reset(); }
    // Flips a frame so that the events of the next frame become due.
    static void nextFrame() { SDL_Flip(nullptr); }
};

TEST(InputStartup, PrintsTheKeyboardSizeOnConstruction) {
    // The capture has to exist before the Input, because the line is printed by the constructor.
    StdoutCapture out;
    Input input;
    EXPECT_EQ(out.text(), "Il y a 323 touches sur le clavier.\n");
}

TEST_F(InputTest, AKeyPressedAndReleasedWithinOnePollIsInstantButNotHeld) {
    Input input;
    FakePlatform::keyDown(0, SDLK_a);
    FakePlatform::keyUp(0, SDLK_a);
    // Press and release are both due at frame 0, so this one poll takes in both: the release
    // clears the held state but leaves the instant one set.
    input.updateEvenements();
    EXPECT_TRUE(input.getToucheInstant(SDLK_a));
    EXPECT_FALSE(input.getToucheHeld(SDLK_a));
}

TEST_F(InputTest, AHeldKeyIsInstantInItsFirstPollOnlyAndHeldUntilReleased) {
    Input input;
    FakePlatform::keyDown(0, SDLK_RIGHT);
    // Released at frame 3, so the polls of frames 0, 1 and 2 see the key held and the fourth does
    // not. The flip closes each pass, which keeps the loop's counter equal to the platform's
    // frame.
    FakePlatform::keyUp(3, SDLK_RIGHT);
    const bool expectedInstant[] = {true, false, false, false};
    const bool expectedHeld[] = {true, true, true, false};
    for (int frame = 0; frame < 4; ++frame) {
        input.updateEvenements();
        EXPECT_EQ(input.getToucheInstant(SDLK_RIGHT), expectedInstant[frame]) << "frame " << frame;
        EXPECT_EQ(input.getToucheHeld(SDLK_RIGHT), expectedHeld[frame]) << "frame " << frame;
        nextFrame();
    }
}

TEST_F(InputTest, APollWithoutEventsKeepsHeldStateAndClearsTheRest) {
    Input input;
    FakePlatform::keyDown(0, SDLK_SPACE);
    FakePlatform::mouseDown(0, 1, 10, 10);
    FakePlatform::mouseMotion(0, 10, 12, 3, 4);
    input.updateEvenements();
    // Shows that movement was seen at all; without it the final check for no movement could pass
    // on an Input that ignores the mouse.
    ASSERT_TRUE(input.mouvementSouris());
    nextFrame();
    input.updateEvenements();
    EXPECT_TRUE(input.getToucheHeld(SDLK_SPACE));
    EXPECT_TRUE(input.getBoutonSourisHeld(1));
    EXPECT_FALSE(input.getToucheInstant(SDLK_SPACE));
    EXPECT_FALSE(input.getBoutonSourisInstant(1));
    EXPECT_EQ(input.getXRel(), 0);
    EXPECT_EQ(input.getYRel(), 0);
    EXPECT_FALSE(input.mouvementSouris());
}

TEST_F(InputTest, FreePointerKeepsPositionAndTheLastEventsOwnMotion) {
    Input input;
    FakePlatform::mouseMotion(0, 100, 200, 5, 6);
    // Both motions fall in one poll. The relative motion is that of the last event, 10 and -10,
    // not the sum 15 and -4.
    FakePlatform::mouseMotion(0, 110, 190, 10, -10);
    input.updateEvenements();
    EXPECT_EQ(input.getX(), 110);
    EXPECT_EQ(input.getY(), 190);
    EXPECT_EQ(input.getXRel(), 10);
    EXPECT_EQ(input.getYRel(), -10);
    EXPECT_TRUE(FakePlatform::warps().empty());
}

TEST_F(InputTest, CapturedPointerReadsMotionFromTheCentreAndIsWarpedBack) {
    ScratchDir dir;
    Input input;
    SDL_Surface* window = SDL_CreateRGBSurface(SDL_SWSURFACE, 1280, 720, 32, 0, 0, 0, 0);
    ASSERT_NE(window, nullptr);
    // The window gives the centre that captured motion is measured from: 1280 by 720 halves to 640
    // and 360.
    input.placerPtr(window);
    EXPECT_EQ(input.getWinHalfW(), 640);
    EXPECT_EQ(input.getWinHalfH(), 360);
    FakePlatform::mouseMotion(0, 300, 400, 1, 1);
    input.updateEvenements(); // free: position taken
    input.capturerPointeur(true);
    nextFrame();
    // Captured, the motion is the distance from the centre: 650 - 640 = 10 and 340 - 360 = -20.
    // The event's own 99s are ignored, and the position stays at the 300, 400 taken while free.
    FakePlatform::mouseMotion(1, 650, 340, 99, 99);
    input.updateEvenements();
    EXPECT_EQ(input.getXRel(), 10);
    EXPECT_EQ(input.getYRel(), -20);
    EXPECT_EQ(input.getX(), 300);
    EXPECT_EQ(input.getY(), 400);
    ASSERT_FALSE(FakePlatform::warps().empty());
    EXPECT_EQ(FakePlatform::warps().back(), std::make_pair(Uint16(640), Uint16(360)));
    nextFrame();
    // A motion that lands exactly on the centre, as a warp back to it does, is an offset of zero
    // and must not count as movement, whatever relative values the event carries.
    FakePlatform::mouseMotion(2, 640, 360, 5, 5);
    input.updateEvenements();
    EXPECT_FALSE(input.mouvementSouris());
    SDL_FreeSurface(window);
}

TEST_F(InputTest, TheCloseRequestStaysSet) {
    Input input;
    // Queued once, for frame 0 only: the later polls get no close event, yet the request must
    // outlast them, unlike the instant states.
    FakePlatform::quit(0);
    input.updateEvenements();
    EXPECT_TRUE(input.terminer());
    for (int i = 0; i < 3; ++i) {
        nextFrame();
        input.updateEvenements();
        EXPECT_TRUE(input.terminer());
    }
}

TEST_F(InputTest, ExtraMouseButtonsAreDropped) {
    Input input;
    // Button numbers come from the platform and can be as high as 255. The valid press of button 3
    // comes after the dropped ones, so it also shows that they do not stop the poll.
    for (Uint8 button : {Uint8(8), Uint8(9), Uint8(255)}) {
        FakePlatform::mouseDown(0, button, 1, 1);
    }
    FakePlatform::mouseDown(0, 3, 1, 1);
    input.updateEvenements();
    EXPECT_TRUE(input.getBoutonSourisHeld(3));
    EXPECT_FALSE(input.getBoutonSourisHeld(8));
    EXPECT_FALSE(input.getBoutonSourisInstant(8));
    EXPECT_TRUE(input.getBoutonSourisInstant(3));
}

TEST_F(InputTest, ShowingAndHidingThePointerGoesToThePlatform) {
    Input input;
    input.afficherPointeur(false);
    EXPECT_EQ(FakePlatform::cursorShown(), SDL_DISABLE);
    input.afficherPointeur(true);
    EXPECT_EQ(FakePlatform::cursorShown(), SDL_ENABLE);
}

// Keys of one poll, each with the character the platform gives it.
void typeInOnePoll() {
    // Shift goes through keyDown and keyUp, with no character of its own; typeKey pairs a key with
    // the character it produces.
    FakePlatform::keyDown(0, SDLK_LSHIFT);
    FakePlatform::typeKey(0, SDLK_k, 'K');
    FakePlatform::keyUp(0, SDLK_LSHIFT);
    FakePlatform::typeKey(0, SDLK_9, '9');
    FakePlatform::typeKey(0, SDLK_BACKSPACE, '\b');
    FakePlatform::typeKey(0, SDLK_q, 'a'); // a French keyboard's 'a'
    FakePlatform::typeKey(0, SDLK_RETURN, '\r');
    // Zero stands for a key that gives no character.
    FakePlatform::typeKey(0, SDLK_F1, 0);
    FakePlatform::typeKey(0, SDLK_ESCAPE, 27);
    FakePlatform::typeKey(0, SDLK_WORLD_73, 0xE9);
    // Delete's 0x7F lies above the space, so a filter that only drops codes below 0x20 would let
    // it through.
    FakePlatform::typeKey(0, SDLK_DELETE, 0x7F);
    FakePlatform::typeKey(0, SDLK_SPACE, ' ');
}

TEST_F(InputTest, ThePollKeepsTheTypedCharactersInTheirOrderBesideTheKeys) {
    Input input;
    // Must be open before the poll, as characters are gathered only while an entry is.
    TextEntry entry;
    typeInOnePoll();
    input.updateEvenements();
    // Of the ten typed keys five leave a character. Backspace is not applied here, so the '9'
    // before it stays in the list.
    EXPECT_EQ(input.typedCharacters(), (std::vector<Uint16>{'K', '9', 'a', 0xE9, ' '}))
        << "control characters are left to their keys";
    for (const int key : {SDLK_k, SDLK_9, SDLK_BACKSPACE, SDLK_q, SDLK_RETURN, SDLK_F1}) {
        EXPECT_TRUE(input.getToucheInstant(key)) << key;
    }
    EXPECT_FALSE(input.getToucheInstant(SDLK_a)) << "keys are the keys' own symbols";
    nextFrame();
    input.updateEvenements();
    EXPECT_TRUE(input.typedCharacters().empty()) << "each poll starts afresh";
}

// The designed input never asks for characters: keys stay keys only.
TEST_F(InputTest, APlainInputNeverTurnsTheTranslationOn) {
    Input input;
    // The same keys as in the test before; the only difference is that no TextEntry is open.
    typeInOnePoll();
    input.updateEvenements();
    EXPECT_TRUE(input.typedCharacters().empty());
    EXPECT_TRUE(input.getToucheInstant(SDLK_k));
    EXPECT_FALSE(FakePlatform::unicodeOn());
    // Stricter than the translation being off: the platform was not even asked to switch it.
    EXPECT_TRUE(FakePlatform::unicodeCalls().empty());
}

TEST(TextEntryTest, TheTranslationIsOnWhileAnyEntryIsOpen) {
    // This test does not use the fixture, so it resets by hand; the exact list of calls at the end
    // depends on it.
    FakePlatform::reset();
    {
        TextEntry first;
        EXPECT_TRUE(TextEntry::isOpen());
        {
            const TextEntry copy(first);
            // A moved-from entry still counts as open. Three entries are alive here, the
            // assignment below changes nothing, and the end of the block leaves one.
            TextEntry moved(std::move(first));
            moved = copy;
        }
        EXPECT_TRUE(FakePlatform::unicodeOn()) << "the first is still open";
    }
    EXPECT_FALSE(TextEntry::isOpen());
    EXPECT_FALSE(FakePlatform::unicodeOn());
    // One switch on for the first entry and one off after the last: the copy and the move in
    // between make no call of their own.
    EXPECT_EQ(FakePlatform::unicodeCalls(), (std::vector<int>{1, 0}));
}

} // namespace
