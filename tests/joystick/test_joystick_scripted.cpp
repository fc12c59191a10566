// SPDX-License-Identifier: GPL-3.0-or-later
// The joystick input against a scripted joystick: how it starts, the dead
// zone of the axes, the held buttons, the choice of the main controller, and
// that the keyboard and mouse answer exactly as they do without a joystick.

#include "Control/InputAndJoy.h"
#include "FakeJoystick.h"
#include "FakePlatform.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Drives an InputAndJoy with scripted SDL events and checks what it answers, prints and asks of
// the joystick layer. A test scripts the pad before it builds the input, because the pad is opened
// and its axes and buttons counted during construction. Events are then scheduled by frame number,
// updateEvenements() takes in those that are due, and a flip moves on to the next frame. The last
// test plays one session through a plain Input and through an InputAndJoy and compares the answers
// frame by frame.
const std::string kStartupLine = "Il y a 323 touches sur le clavier.\n";

// Builds an axis event, from joystick 0 unless told otherwise. SDL_Event is a union, so the type
// member and jaxis.type name the same first byte.
SDL_Event joyAxis(Uint8 axis, Sint16 value, Uint8 which = 0) {
    SDL_Event e{};
    e.type = SDL_JOYAXISMOTION;
    e.jaxis.type = SDL_JOYAXISMOTION;
    e.jaxis.which = which;
    e.jaxis.axis = axis;
    e.jaxis.value = value;
    return e;
}

SDL_Event joyButton(Uint8 type, Uint8 button, Uint8 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.jbutton.type = type;
    e.jbutton.which = which;
    e.jbutton.button = button;
    // The state follows from the type, so a press and its state cannot disagree.
    e.jbutton.state = (type == SDL_JOYBUTTONDOWN) ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

// The joystick number stays 0 from the zeroed event, so a hat event comes from the same pad as the
// default axis and button events.
SDL_Event joyHat(Uint8 hat, Uint8 value) {
    SDL_Event e{};
    e.type = SDL_JOYHATMOTION;
    e.jhat.type = SDL_JOYHATMOTION;
    e.jhat.hat = hat;
    e.jhat.value = value;
    return e;
}

class ScriptedJoystickTest : public ::testing::Test {
protected:
    // Both fakes keep their script in static storage, so without these resets one test's pad, log
    // and events would leak into the next.
    void SetUp() override {
        FakePlatform::reset();
        FakeJoystick::reset();
    }
    // Flips a frame so that the events of the next frame become due.
    static void nextFrame() { SDL_Flip(nullptr); }

    // The axis positions as the game reads them, without their messages.
    static std::vector<int> axes(const InputAndJoy& input, int count) {
        std::vector<int> values;
        for (int a = 0; a < count; ++a) {
            values.push_back(input.getAxeValue(static_cast<Uint8>(a)));
        }
        return values;
    }
    // Keep the count within the scripted layout: a number beyond it reads false and also prints a
    // message, which would end up in a running StdoutCapture.
    static std::vector<bool> buttons(const InputAndJoy& input, int count) {
        std::vector<bool> values;
        for (int b = 0; b < count; ++b) {
            values.push_back(input.getBoutonPad(static_cast<Uint8>(b)));
        }
        return values;
    }
};

// Start-up.

TEST_F(ScriptedJoystickTest, APadThatOpensBecomesTheMainControllerSilently) {
    FakeJoystick::setLayout(3, 5);
    // The capture must begin before the input is built, since the start-up line is printed during
    // construction.
    StdoutCapture out;
    InputAndJoy input;
    EXPECT_EQ(out.text(), kStartupLine);
    // Controller numbers as these tests see them: 2 is the pad, 1 the keyboard, 0 none chosen.
    EXPECT_EQ(input.getMainCtrl(), 2);
    const std::vector<std::string> expected = {
        "InitSubSystem(" + std::to_string(SDL_INIT_JOYSTICK) + ")",
        "EventState(" + std::to_string(SDL_ENABLE) + ")",
        "Open(0)",
        "NumAxes",
        "NumButtons",
    };
    // Comparing the whole vector checks the order too, and that no further joystick call was made.
    EXPECT_EQ(FakeJoystick::calls(), expected);
}

TEST_F(ScriptedJoystickTest, EveryAxisAndButtonOfThePadStartsAtRest) {
    FakeJoystick::setLayout(3, 5);
    InputAndJoy input;
    // Begun after construction, so the start-up line stays out and the empty text below speaks for
    // the reads alone.
    StdoutCapture out;
    EXPECT_EQ(axes(input, 3), std::vector<int>({0, 0, 0}));
    EXPECT_EQ(buttons(input, 5), std::vector<bool>({false, false, false, false, false}));
    EXPECT_EQ(out.text(), "");
}

TEST_F(ScriptedJoystickTest, TheFirstNumberBeyondThePadIsReportedMissing) {
    FakeJoystick::setLayout(3, 5);
    InputAndJoy input;
    StdoutCapture out;
    // Numbers count from 0: three axes are 0 to 2 and five buttons 0 to 4, so 3 and 5 are the
    // first ones missing.
    EXPECT_EQ(input.getAxeValue(3), -1);
    EXPECT_FALSE(input.getBoutonPad(5));
    EXPECT_EQ(out.text(), "Axe numéro 3 non-éxistant.\nBouton numéro 5 non-éxistant.\n");
}

TEST_F(ScriptedJoystickTest, AJoystickSubsystemThatWillNotStartLeavesNoControllerChosen) {
    FakeJoystick::failInit("No joystick hardware here");
    StdoutCapture out;
    {
        // The input lives in its own block so that it is destroyed before the log is compared; a
        // close made by its destructor would then show up.
        InputAndJoy input;
        EXPECT_EQ(input.getMainCtrl(), 0);
        EXPECT_EQ(input.getAxeValue(0), -1);
    }
    EXPECT_EQ(out.text(), kStartupLine +
                              "Problème lors de l'initialisation du matériel pour les manettes : "
                              "No joystick hardware here\n"
                              "Axe numéro 0 non-éxistant.\n");
    // Nothing else is asked of the joystick layer, and nothing is closed.
    EXPECT_EQ(
        FakeJoystick::calls(),
        std::vector<std::string>({"InitSubSystem(" + std::to_string(SDL_INIT_JOYSTICK) + ")"}));
}

TEST_F(ScriptedJoystickTest, AJoystickThatWillNotOpenFallsBackToTheKeyboard) {
    // The platform still counts one joystick here; only opening it fails.
    FakeJoystick::noJoystick("There are 0 joysticks available");
    StdoutCapture out;
    {
        InputAndJoy input;
        EXPECT_EQ(input.getMainCtrl(), 1);
        EXPECT_FALSE(input.getBoutonPad(0));
    }
    EXPECT_EQ(out.text(), kStartupLine + "Manette non démarrée : There are 0 joysticks available\n"
                                         "Bouton numéro 0 non-éxistant.\n");
    EXPECT_TRUE(FakeJoystick::closed().empty());
}

TEST_F(ScriptedJoystickTest, CountsThePlatformCannotGiveMeanNoAxesAndNoButtons) {
    // SDL gives -1 when it cannot tell a count. The pad is open all the same, so it stays the main
    // controller.
    FakeJoystick::setLayout(-1, -1);
    InputAndJoy input;
    EXPECT_EQ(input.getMainCtrl(), 2);
    // Number 0 would exist on a pad with any axes or buttons at all. Sending events for it shows
    // that they are dropped, not just that unsent values read as missing.
    FakePlatform::schedule(0, joyAxis(0, 20000));
    FakePlatform::schedule(0, joyButton(SDL_JOYBUTTONDOWN, 0));
    input.updateEvenements();
    StdoutCapture out;
    EXPECT_EQ(input.getAxeValue(0), -1);
    EXPECT_FALSE(input.getBoutonPad(0));
    EXPECT_EQ(out.text(), "Axe numéro 0 non-éxistant.\nBouton numéro 0 non-éxistant.\n");
}

// Axes.

TEST_F(ScriptedJoystickTest, AxisPositionsInsideTheDeadZoneReadZero) {
    // The zone includes its edges: 3600 and -3600 read 0. Beyond it the position comes through
    // unchanged, so 3601 reads 3601 and not 1. The last case is the lowest Sint16, whose magnitude
    // of 32768 does not fit in that type.
    const struct {
        Sint16 value;
        int read;
    } cases[] = {
        {0, 0},       {1, 0},         {-1, 0},        {3599, 0},      {3600, 0},        {-3600, 0},
        {3601, 3601}, {-3601, -3601}, {20000, 20000}, {32767, 32767}, {-32768, -32768},
    };
    for (const auto& c : cases) {
        // Starts the event script over at frame 0 for each case; the new input below keeps an
        // earlier case's position from carrying over.
        FakePlatform::reset();
        InputAndJoy input;
        FakePlatform::schedule(0, joyAxis(1, c.value));
        input.updateEvenements();
        EXPECT_EQ(input.getAxeValue(1), c.read) << "axis position " << c.value;
        EXPECT_EQ(input.getAxeValue(0), 0) << "the other axis, position " << c.value;
    }
}

TEST_F(ScriptedJoystickTest, AnAxisKeepsItsPositionUntilItReturnsIntoTheDeadZone) {
    InputAndJoy input;
    // frame:          0      1      2     3
    // axis 0 event:  -9000   -      200   -
    FakePlatform::schedule(0, joyAxis(0, -9000));
    FakePlatform::schedule(2, joyAxis(0, 200));
    // Frames 1 and 3 bring no event and repeat the value before them. In frame 2 the position 200
    // lies inside the dead zone and turns -9000 into 0.
    const int expected[] = {-9000, -9000, 0, 0};
    for (int frame = 0; frame < 4; ++frame) {
        input.updateEvenements();
        EXPECT_EQ(input.getAxeValue(0), expected[frame]) << "frame " << frame;
        nextFrame();
    }
}

TEST_F(ScriptedJoystickTest, TheLastAxisEventOfAPollDecides) {
    InputAndJoy input;
    FakePlatform::schedule(0, joyAxis(0, 12000));
    FakePlatform::schedule(0, joyAxis(1, -12000));
    FakePlatform::schedule(0, joyAxis(0, 5000));
    FakePlatform::schedule(0, joyAxis(1, 3000));
    input.updateEvenements();
    // Axis 0 goes from 12000 to 5000 and reads 5000. Axis 1 goes from -12000 to 3000, which is
    // inside the dead zone, so it reads 0 rather than keeping the earlier push.
    EXPECT_EQ(axes(input, 2), std::vector<int>({5000, 0}));
}

// Buttons.

TEST_F(ScriptedJoystickTest, AButtonIsHeldFromItsPressToItsRelease) {
    InputAndJoy input;
    // frame:      0     1     2     3     4
    // button 2:   down  -     -     up    -
    // button 0:   -     down  up    -     -
    FakePlatform::schedule(0, joyButton(SDL_JOYBUTTONDOWN, 2));
    FakePlatform::schedule(1, joyButton(SDL_JOYBUTTONDOWN, 0));
    FakePlatform::schedule(2, joyButton(SDL_JOYBUTTONUP, 0));
    FakePlatform::schedule(3, joyButton(SDL_JOYBUTTONUP, 2));
    // One row per frame, one column per button from 0 to 3. Rows 1 and 2 show that button 0 comes
    // and goes without disturbing button 2, which is still held.
    const std::vector<bool> expected[] = {
        {false, false, true, false},  {true, false, true, false},   {false, false, true, false},
        {false, false, false, false}, {false, false, false, false},
    };
    for (int frame = 0; frame < 5; ++frame) {
        input.updateEvenements();
        EXPECT_EQ(buttons(input, 4), expected[frame]) << "frame " << frame;
        nextFrame();
    }
}

TEST_F(ScriptedJoystickTest, AButtonPressedAndReleasedWithinOnePollIsNotSeen) {
    InputAndJoy input;
    FakePlatform::schedule(0, joyButton(SDL_JOYBUTTONDOWN, 1));
    FakePlatform::schedule(0, joyButton(SDL_JOYBUTTONUP, 1));
    input.updateEvenements();
    // Only the state at the end of the poll counts for a pad button. A key tapped the same way
    // still answers as instant, as the mixed session below shows with z.
    EXPECT_FALSE(input.getBoutonPad(1));
}

// Events that do not fit the pad.

TEST_F(ScriptedJoystickTest, EventsForAxesAndButtonsThePadLacksAreDropped) {
    FakeJoystick::setLayout(2, 4);
    InputAndJoy input;
    // Gives the pad a state other than rest first, so that a stray event wrongly taken in would
    // visibly change it.
    FakePlatform::schedule(0, joyAxis(0, 8000));
    FakePlatform::schedule(0, joyButton(SDL_JOYBUTTONDOWN, 3));
    input.updateEvenements();
    // The strays are scheduled for frame 1 and become due only after this flip.
    nextFrame();

    // Each stray misses the pad in one way: a number just past the layout, a number far past it up
    // to the Uint8 limit, a valid number from joystick 1, or a hat event, which concerns neither
    // axes nor buttons.
    const SDL_Event strays[] = {
        joyAxis(2, 30000),
        joyAxis(255, -30000),
        joyButton(SDL_JOYBUTTONDOWN, 4),
        joyButton(SDL_JOYBUTTONDOWN, 255),
        joyButton(SDL_JOYBUTTONUP, 4),
        joyButton(SDL_JOYBUTTONUP, 200),
        joyAxis(0, -20000, 1),
        joyButton(SDL_JOYBUTTONUP, 3, 1), // another joystick
        joyAxis(1, 20000, 1),
        joyHat(0, SDL_HAT_UP),
    };
    for (const SDL_Event& e : strays) {
        FakePlatform::schedule(1, e);
    }
    input.updateEvenements();
    // Had joystick 1 been listened to, axis 0 would read -20000, axis 1 20000, and button 3 would
    // be released.
    EXPECT_EQ(axes(input, 2), std::vector<int>({8000, 0}));
    EXPECT_EQ(buttons(input, 4), std::vector<bool>({false, false, false, true}));
}

// The main controller.

TEST_F(ScriptedJoystickTest, TheMainControllerChangesOnlyToAControllerThatIsThere) {
    enum class Pad { Opens, Missing, NoSubsystem };
    const struct {
        Pad pad;
        int atStart;
        // Requests run in order on one input, so each result builds on the one before. With an
        // open pad, 0, 3 and -1 leave 2 in place, then 1 is taken and 7 leaves that 1. Without a
        // subsystem the choice stays 0 until 1 is asked for, and the later 2 is refused.
        std::vector<std::pair<int, int>> requestsAndResults;
    } cases[] = {
        {Pad::Opens, 2, {{1, 1}, {2, 2}, {0, 2}, {3, 2}, {-1, 2}, {1, 1}, {7, 1}, {2, 2}}},
        {Pad::Missing, 1, {{2, 1}, {0, 1}, {3, 1}, {1, 1}}},
        {Pad::NoSubsystem, 0, {{2, 0}, {0, 0}, {5, 0}, {1, 1}, {2, 1}}},
    };
    for (const auto& c : cases) {
        // The failure settings add up: without this reset, a case would inherit the refusals
        // scripted by the case before it.
        FakeJoystick::reset();
        if (c.pad == Pad::Missing) {
            FakeJoystick::noJoystick("none");
        } else if (c.pad == Pad::NoSubsystem) {
            FakeJoystick::failInit("none");
        }
        // Keeps the start-up line and the error messages of each case out of the test output.
        StdoutCapture quiet;
        InputAndJoy input;
        EXPECT_EQ(input.getMainCtrl(), c.atStart) << "case " << static_cast<int>(c.pad);
        for (const auto& [request, result] : c.requestsAndResults) {
            input.setMainControleur(request);
            EXPECT_EQ(input.getMainCtrl(), result)
                << "case " << static_cast<int>(c.pad) << ", request " << request;
        }
    }
}

// Closing.

TEST_F(ScriptedJoystickTest, TheOpenJoystickIsClosedOnceWhenTheInputGoes) {
    {
        // The inner block ends the input's life at a known point: nothing is closed while it
        // lives, and exactly one handle once it is gone.
        InputAndJoy input;
        EXPECT_TRUE(FakeJoystick::closed().empty());
    }
    EXPECT_EQ(FakeJoystick::closed(), std::vector<SDL_Joystick*>({FakeJoystick::handle()}));
    EXPECT_EQ(FakeJoystick::calls().back(), "Close");
}

TEST_F(ScriptedJoystickTest, WithoutAnOpenJoystickNothingIsClosed) {
    FakeJoystick::noJoystick("none");
    { InputAndJoy input; }
    FakeJoystick::reset();
    FakeJoystick::failInit("none");
    { InputAndJoy input; }
    EXPECT_TRUE(FakeJoystick::closed().empty());
}

// Keyboard and mouse.

// What a frame's keyboard and mouse questions answer, for a side-by-side
// comparison of the two kinds of input.
struct Answers {
    // Filled by answersOf() in a fixed order shared with the instant list: 0 to 3 are the keys a,
    // z, Escape and Space, 4 and 5 the mouse buttons 1 and 3. The closing checks of the comparison
    // test index by these positions.
    std::vector<bool> held;
    std::vector<bool> instant;
    int x, y, xRel, yRel;
    bool moved;
    bool closing;
    // Compares field by field, so a new field must be added here as well or a difference in it
    // goes unnoticed.
    bool operator==(const Answers& o) const {
        return held == o.held && instant == o.instant && x == o.x && y == o.y && xRel == o.xRel &&
               yRel == o.yRel && moved == o.moved && closing == o.closing;
    }
};

// Takes the base class, so both kinds of input are asked through the very same interface.
Answers answersOf(const Input& input) {
    Answers a{};
    for (int key : {SDLK_a, SDLK_z, SDLK_ESCAPE, SDLK_SPACE}) {
        a.held.push_back(input.getToucheHeld(key));
        a.instant.push_back(input.getToucheInstant(key));
    }
    for (Uint8 button : {1, 3}) {
        a.held.push_back(input.getBoutonSourisHeld(button));
        a.instant.push_back(input.getBoutonSourisInstant(button));
    }
    a.x = input.getX();
    a.y = input.getY();
    a.xRel = input.getXRel();
    a.yRel = input.getYRel();
    a.moved = input.mouvementSouris();
    a.closing = input.terminer();
    return a;
}

// Keyboard, mouse and joystick events mixed over six frames; the pointer is
// captured from frame 3 on.
void scriptMixedSession() {
    FakePlatform::keyDown(0, SDLK_a);
    FakePlatform::schedule(0, joyAxis(0, 15000));
    FakePlatform::mouseMotion(0, 100, 120, 4, -2);
    FakePlatform::mouseDown(1, 1, 100, 120);
    FakePlatform::schedule(1, joyButton(SDL_JOYBUTTONDOWN, 1));
    // Down and up fall in the same frame, so one poll sees the whole tap.
    FakePlatform::keyDown(1, SDLK_z);
    FakePlatform::keyUp(1, SDLK_z);
    FakePlatform::keyUp(2, SDLK_a);
    FakePlatform::mouseUp(2, 1, 100, 120);
    FakePlatform::mouseDown(2, 3, 100, 120);
    // The pointer lands 10 right of and 10 above the centre of a 1280 by 720 window, (640, 360).
    // The scripted relative motion is 550 and 230, so the answer tells whether the input measures
    // from the centre or takes the event's own figures.
    FakePlatform::mouseMotion(3, 650, 350, 550, 230);
    FakePlatform::schedule(4, joyAxis(1, -15000));
    FakePlatform::keyDown(4, SDLK_SPACE);
    FakePlatform::quit(5);
}

// Plays the six scripted frames and returns the answers of each. The script must already be
// scheduled and the platform at frame 0; the pointer warps come back through the second parameter.
std::vector<Answers> playMixedSession(Input& input, std::vector<std::pair<Uint16, Uint16>>& warps) {
    SDL_Surface* window = SDL_CreateRGBSurface(SDL_SWSURFACE, 1280, 720, 32, 0, 0, 0, 0);
    input.placerPtr(window);
    SDL_FreeSurface(window);
    std::vector<Answers> frames;
    for (int frame = 0; frame < 6; ++frame) {
        // Set before the poll, so the motion of frame 3 is already read as a captured one.
        input.capturerPointeur(frame >= 3);
        input.updateEvenements();
        frames.push_back(answersOf(input));
        SDL_Flip(nullptr);
    }
    // Copied out here because the caller resets the platform before the second session.
    warps = FakePlatform::warps();
    return frames;
}

TEST_F(ScriptedJoystickTest, KeyboardAndMouseAnswerAsTheyDoWithoutAJoystick) {
    std::vector<std::pair<Uint16, Uint16>> plainWarps;
    std::vector<std::pair<Uint16, Uint16>> joyWarps;
    scriptMixedSession();
    Input plain;
    const std::vector<Answers> plainFrames = playMixedSession(plain, plainWarps);

    // The first session has flipped past all six frames. Starting again from frame 0 lets the same
    // script come due at the same frames for the second input.
    FakePlatform::reset();
    scriptMixedSession();
    InputAndJoy withJoy;
    const std::vector<Answers> joyFrames = playMixedSession(withJoy, joyWarps);

    // Stops the test on a size mismatch, since the loop below indexes both vectors by the same
    // number.
    ASSERT_EQ(joyFrames.size(), plainFrames.size());
    for (std::size_t f = 0; f < joyFrames.size(); ++f) {
        EXPECT_TRUE(joyFrames[f] == plainFrames[f]) << "frame " << f;
    }
    EXPECT_EQ(joyWarps, plainWarps);

    // The session itself shows held and instant apart, and the joystick events
    // in it reached the joystick.
    EXPECT_TRUE(joyFrames[0].held[0] && joyFrames[0].instant[0]);  // a pressed
    EXPECT_TRUE(joyFrames[1].held[0] && !joyFrames[1].instant[0]); // a still held
    EXPECT_TRUE(!joyFrames[1].held[1] && joyFrames[1].instant[1]); // z tapped in one poll
    EXPECT_FALSE(joyFrames[2].held[0]);                            // a released
    EXPECT_EQ(joyFrames[3].xRel, 10);                              // captured: from the centre
    EXPECT_EQ(joyFrames[3].yRel, -10);
    // While captured, the position stays at the 100 of frame 0 although the event said 650; only
    // the relative motion is reported.
    EXPECT_EQ(joyFrames[3].x, 100);
    EXPECT_TRUE(joyFrames[5].closing);
    // Read after the whole session: axis 0 was last moved in frame 0, axis 1 in frame 4, and
    // button 1 was pressed in frame 1 and never released.
    EXPECT_EQ(withJoy.getAxeValue(0), 15000);
    EXPECT_EQ(withJoy.getAxeValue(1), -15000);
    EXPECT_TRUE(withJoy.getBoutonPad(1));
    EXPECT_EQ(joyWarps.size(), 3u);
}

} // namespace
