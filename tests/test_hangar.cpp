// SPDX-License-Identifier: GPL-3.0-or-later
// The hangar: picking a level, a ship and a pilot with the keys and the mouse,
// whether the pilot may fly the ship, what the three panels show, and how the
// hangar is left.

#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Ceiling on the frames a test may run, checked in TearDown(). The longest script here leaves
// after 13 frames, so reaching 400 means menu() never came back by itself.
constexpr unsigned kSafetyFrames = 400;

// One expected draw call. Alpha is left out because the layout test expects 255 for every call.
struct Look {
    std::string text;
    int x;
    int y;
    Uint8 r;
    Uint8 g;
    Uint8 b;
};

const Uint8 kWhite[3] = {255, 255, 255};
const Uint8 kGreen[3] = {0, 255, 42};
const Uint8 kRed[3] = {255, 0, 0};

// The colour is taken as a reference to an array of exactly three bytes, so an array of another
// length does not compile.
Look look(const std::string& text, int x, int y, const Uint8 (&colour)[3]) {
    return Look{text, x, y, colour[0], colour[1], colour[2]};
}

// The call that drew with its top-left corner at (x, y), or null.
const DrawCall* callAt(const std::vector<DrawCall>& calls, int x, int y) {
    // The first match in draw order wins. The pointer refers into the caller's vector and must not
    // be used after that vector is gone or changed.
    for (const DrawCall& call : calls) {
        if (call.x == x && call.y == y) {
            return &call;
        }
    }
    return nullptr;
}

// The text drawn with its top-left corner at (x, y), or "" when none is.
std::string textAt(const std::vector<DrawCall>& calls, int x, int y) {
    const DrawCall* call = callAt(calls, x, y);
    // A missing call gives "", so a comparison with an expected text fails instead of
    // dereferencing null. A call that drew an empty text gives the same answer.
    return call != nullptr ? call->text : "";
}

// The three panels are recognised by the fixed place of their first line: ship at (50, 50), pilot
// at (50, 360), level at (640, 50). Moving a panel in the game means changing these helpers.
std::string shownShip(const std::vector<DrawCall>& calls) {
    return textAt(calls, 50, 50);
}
std::string shownPilot(const std::vector<DrawCall>& calls) {
    return textAt(calls, 50, 360);
}
std::string shownLevel(const std::vector<DrawCall>& calls) {
    return textAt(calls, 640, 50);
}
// The label "Can be driven :" has 15 characters of 8 pixels from x = 50, so it ends at 170; one
// blank column later the answer starts at 178.
std::string canBeDriven(const std::vector<DrawCall>& calls) {
    return textAt(calls, 178, 70);
}

// The six digits of a counter drawn from (x0, y).
std::string counterAt(const std::vector<DrawCall>& calls, int x0, int y) {
    std::string digits;
    // Each digit is a draw call of its own, 8 pixels after the last: a counter from x0 = 146 has
    // them at 146, 154, up to 186. A digit that was not drawn adds nothing, so the result comes
    // out shorter than six characters and the comparison fails.
    for (int k = 0; k < 6; ++k) {
        digits += textAt(calls, x0 + 8 * k, y);
    }
    return digits;
}

// Gives each test three levels, three ships and three pilots on disk, and one Game opened on
// demand. Tests script input by frame number, run menu() until it returns, then read the logged
// draw calls.
class HangarTest : public ::testing::Test {
protected:
    // Some tests call this again midway to restore the files and the platform. It does not touch
    // m_game, so a game already opened keeps its selections across such a call.
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(kSafetyFrames);
        // A line starting with ">" opens a level and the lines after it describe it, so these six
        // lines make three entries, the last without a description.
        writeIndex("Levels", {"> Alderande", "A green world.", "> Faiz", "Dust.", "> Titan"});
        writeIndex("Ships", {"Moineau", "Faucon", "Aigle"});
        writePlayerShip("Moineau", {"[-m"});
        writePlayerShip("Faucon", {"[|m"});
        writePlayerShip("Aigle", {"[-m", "[-#"});
        writeIndex("Saves", {"Ace", "Bob", "Cid"});
        // The arguments are the CPU capacity, the number of wins, whether the pilot has the
        // shield, and one digit per weapon in the order of the panel: "10100000" unlocks the first
        // and the third.
        writePilot("Ace", pilotSave(40, 3, false, "10100000"));
        writePilot("Bob", pilotSave(100, 12, true, "11000000"));
        writePilot("Cid", pilotSave(1000, 0, false, "11111111"));
    }

    void TearDown() override { EXPECT_FALSE(FakePlatform::frameLimitHit()); }

    // Opens the game's window; the hangar is then opened with menu().
    Game& game() {
        // The game is created at the first call, so a test can still rewrite files before it.
        // Later calls return the same object, which is how tests reopen a hangar that remembers
        // its selections.
        if (!m_game) {
            m_game = std::make_unique<Game>();
            EXPECT_TRUE(m_game->init());
        }
        return *m_game;
    }

    // Declared before m_game, so it is built first and destroyed last: the files outlive the game
    // that reads them. It also exists before SetUp() writes anything.
    ScratchDir scratch;

private:
    std::unique_ptr<Game> m_game;
};

TEST_F(HangarTest, EscapeOrACloseRequestLeavesTheHangarWithQuit) {
    // Frames count from 0, so Escape at frame 2 leaves after frames 0, 1 and 2 have been shown.
    FakePlatform::keyDown(2, SDLK_ESCAPE);
    EXPECT_EQ(game().menu(), "Quit");
    EXPECT_EQ(FakePlatform::frames(), 3u); // the leaving frame is still shown

    // Escape is still held when the hangar reopens at frame 3 and must be released there, or it
    // would end the second visit at once. Frame numbers run on across visits, so the close request
    // at frame 5 makes six frames in all.
    FakePlatform::keyUp(3, SDLK_ESCAPE);
    FakePlatform::quit(5);
    EXPECT_EQ(game().menu(), "Quit");
    EXPECT_EQ(FakePlatform::frames(), 6u);
}

TEST_F(HangarTest, EveryFrameIsDrawnWholeThenFlippedAndFollowedByA16MsPause) {
    FrameLog log;
    FakePlatform::keyDown(4, SDLK_ESCAPE);
    game().menu();
    ASSERT_EQ(log.size(), 5u);
    for (const std::vector<DrawCall>& frame : log.frames()) {
        EXPECT_EQ(shownShip(frame), "Moineau");
        EXPECT_EQ(shownPilot(frame), "Ace");
        EXPECT_EQ(shownLevel(frame), "> Alderande");
    }
    // One pause per frame shown, the leaving frame included: five frames, five delays of 16.
    EXPECT_EQ(FakePlatform::delays(), std::vector<Uint32>(5, 16));
}

TEST_F(HangarTest, TheHangarShowsAndFreesThePointer) {
    FakePlatform::keyDown(3, SDLK_ESCAPE);
    // Gives the hangar a pointer movement to react to; the empty warp list then shows that it did
    // not move the pointer back.
    FakePlatform::mouseMotion(1, 200, 150, 5, 5);
    game().menu();
    EXPECT_EQ(FakePlatform::cursorShown(), SDL_ENABLE);
    EXPECT_TRUE(FakePlatform::warps().empty());
}

// Pins the whole first frame call by call, order included. Inserting, dropping or reordering a
// draw call in the hangar breaks it even when the picture looks the same.
TEST_F(HangarTest, TheFramesLayoutPanelByPanel) {
    FrameLog log;
    FakePlatform::keyDown(1, SDLK_ESCAPE);
    game().menu();
    ASSERT_EQ(log.size(), 2u);

    // Moineau "[-m", mirrored for the player's side, then the three panels.
    std::vector<Look> expected = {
        look("m", 50, 100, kWhite),           look("-", 58, 100, kWhite),
        look("]", 66, 100, kWhite),           look("Moineau", 50, 50, kWhite),
        look("CPU needed :", 50, 60, kWhite),
    };
    const std::string cpuNeed = "000023"; // 3 cells and a Gun mount
    for (int k = 0; k < 6; ++k) {
        // The need is split into single characters because the game draws it digit by digit: the
        // "2" is the fifth, at 146 + 32 = 178.
        expected.push_back(look(cpuNeed.substr(k, 1), 146 + 8 * k, 60, kWhite));
    }
    expected.push_back(look("Can be driven :", 50, 70, kWhite));
    expected.push_back(look("Yes", 178, 70, kGreen));
    expected.push_back(look("> Alderande", 640, 50, kWhite));
    expected.push_back(look("A green world.", 640, 62, kWhite));
    expected.push_back(look("Ace", 50, 360, kWhite));
    expected.push_back(look("Nombre de victoires :", 50, 372, kWhite));
    for (int k = 0; k < 6; ++k) {
        expected.push_back(look(std::string("000003").substr(k, 1), 224 + 8 * k, 372, kWhite));
    }
    expected.push_back(look("CPU disponible :", 50, 384, kWhite));
    for (int k = 0; k < 6; ++k) {
        expected.push_back(look(std::string("000040").substr(k, 1), 186 + 8 * k, 384, kWhite));
    }
    expected.push_back(look("Possede le bouclier :", 50, 396, kWhite));
    expected.push_back(look("Non", 224, 396, kRed));
    struct Weapon {
        const char* name;
        bool unlocked;
    };
    // The flags follow Ace's save "10100000": only the first and third weapons are available.
    const Weapon weapons[] = {{"Gun", true},
                              {"Cutter", false},
                              {"Disper", true},
                              {"ProtoSeeker", false},
                              {"Missile Launcher", false},
                              {"Brexit Launcher", false},
                              {"Hecto Combustion", false},
                              {"Sniper Rifle", false}};
    for (int i = 1; i <= 8; ++i) {
        const Weapon& w = weapons[i - 1];
        // Rows continue 12 pixels apart below the shield line at 396: Gun at 408, Disper at 432,
        // Sniper Rifle at 492.
        const int y = 396 + 12 * i;
        expected.push_back(look(w.name, 50, y, kWhite));
        // The state follows the name, so its column depends on the name's length: "Disper" has 6
        // characters, which gives 60 + 48 = 108.
        const int x = 60 + 8 * static_cast<int>(std::string(w.name).size());
        expected.push_back(w.unlocked ? look(": Disponible", x, y, kGreen)
                                      : look(": Inconnue", x, y, kRed));
    }

    const std::vector<DrawCall>& frame = log.frames()[0];
    // The sizes must agree before the loop indexes both vectors; a fatal assertion stops the test
    // here otherwise.
    ASSERT_EQ(frame.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(frame[i].text, expected[i].text);
        EXPECT_EQ(frame[i].x, expected[i].x) << expected[i].text;
        EXPECT_EQ(frame[i].y, expected[i].y) << expected[i].text;
        EXPECT_EQ(frame[i].r, expected[i].r) << expected[i].text;
        EXPECT_EQ(frame[i].g, expected[i].g) << expected[i].text;
        EXPECT_EQ(frame[i].b, expected[i].b) << expected[i].text;
        EXPECT_EQ(frame[i].a, 255) << expected[i].text;
    }
}

// One way of stepping through one list, and what the frame shows of it.
struct Navigation {
    const char* name;
    std::function<void(unsigned)> next;
    std::function<void(unsigned)> previous;
    std::function<std::string(const std::vector<DrawCall>&)> shown;
    std::vector<std::string> entries;
};

// Nothing is scripted until the returned function is called with a frame. That matters because the
// wrap test resets the platform for each case after this table has been built.
std::function<void(unsigned)> press(int key) {
    return [key](unsigned frame) { FakePlatform::keyPress(frame, key); };
}
// Captures by value, since the parameters no longer exist when the function runs.
std::function<void(unsigned)> click(Uint8 button, Uint16 x, Uint16 y) {
    return [=](unsigned frame) { FakePlatform::mouseClick(frame, button, x, y); };
}

// These lists must match the names and the order that SetUp() writes; level entries keep their ">
// ".
const std::vector<std::string> kShips = {"Moineau", "Faucon", "Aigle"};
const std::vector<std::string> kPilots = {"Ace", "Bob", "Cid"};
const std::vector<std::string> kLevels = {"> Alderande", "> Faiz", "> Titan"};

// Most click points lie at the very edge of their panel, one pixel from the dividing lines x = 640
// and y = 360 or in a corner of the window, so a panel that is slightly too small fails here.
std::vector<Navigation> navigations() {
    return {
        {"ship, arrows", press(SDLK_RIGHT), press(SDLK_LEFT), shownShip, kShips},
        {"ship, clicks", click(SDL_BUTTON_LEFT, 100, 100), click(SDL_BUTTON_RIGHT, 639, 359),
         shownShip, kShips},
        {"pilot, D and A", press(SDLK_d), press(SDLK_a), shownPilot, kPilots},
        {"pilot, D and Q", press(SDLK_d), press(SDLK_q), shownPilot, kPilots},
        {"pilot, clicks", click(SDL_BUTTON_LEFT, 0, 719), click(SDL_BUTTON_RIGHT, 639, 361),
         shownPilot, kPilots},
        {"level, arrows", press(SDLK_DOWN), press(SDLK_UP), shownLevel, kLevels},
        {"level, clicks", click(SDL_BUTTON_LEFT, 641, 0), click(SDL_BUTTON_RIGHT, 1279, 719),
         shownLevel, kLevels},
    };
}

TEST_F(HangarTest, EachListWrapsAroundBothWays) {
    for (const Navigation& nav : navigations()) {
        SCOPED_TRACE(nav.name);
        FakePlatform::reset();
        FakePlatform::setFrameLimit(kSafetyFrames);
        FrameLog log;
        nav.previous(2); // from the first entry to the last
        nav.next(4);     // back to the first
        nav.next(6);
        nav.next(8);
        nav.next(10); // from the last to the first
        FakePlatform::keyDown(12, SDLK_ESCAPE);
        FakePlatform::keyUp(13, SDLK_ESCAPE);
        // A new game for each case, so that every list starts on its first entry. It hides the
        // fixture's game(), which this test does not use.
        Game game;
        ASSERT_TRUE(game.init());
        EXPECT_EQ(game.menu(), "Quit");
        ASSERT_EQ(log.size(), 13u);
        const std::vector<std::string>& e = nav.entries;
        // One entry per frame. A step shows in the frame of its own input and is not repeated in
        // the next: back at frame 2 gives e[2] for frames 2 and 3, then forward at frame 4 gives
        // e[0].
        const std::vector<std::string> expected = {e[0], e[0], e[2], e[2], e[0], e[0], e[1],
                                                   e[1], e[2], e[2], e[0], e[0], e[0]};
        for (unsigned f = 0; f < 13; ++f) {
            EXPECT_EQ(nav.shown(log.frame(f)), expected[f]) << "frame " << f;
        }
    }
}

TEST_F(HangarTest, TheOnlyShipStaysSelectedWhicheverWayThePlayerSteps) {
    writeIndex("Ships", {"Moineau"});
    FrameLog log;
    FakePlatform::keyPress(1, SDLK_RIGHT);
    FakePlatform::keyPress(3, SDLK_LEFT);
    FakePlatform::mouseClick(5, SDL_BUTTON_LEFT, 10, 10);
    FakePlatform::keyDown(7, SDLK_ESCAPE);
    game().menu();
    ASSERT_EQ(log.size(), 8u);
    for (const std::vector<DrawCall>& frame : log.frames()) {
        EXPECT_EQ(shownShip(frame), "Moineau");
        EXPECT_EQ(textAt(frame, 50, 100), "m"); // reloaded, still shown at (50, 100)
        // Stepping loads the same ship again. A reload that added cells to the old shape instead
        // of replacing it would raise the need above 23.
        EXPECT_EQ(counterAt(frame, 146, 60), "000023");
    }
}

// The dividing lines belong to no panel: x = 640 and y = 360 are dead, while the neighbouring
// pixels used in navigations() do select.
TEST_F(HangarTest, ClicksOnTheMiddleLinesSelectNothing) {
    FrameLog log;
    FakePlatform::mouseClick(1, SDL_BUTTON_LEFT, 640, 100); // between ship and level panels
    FakePlatform::mouseClick(3, SDL_BUTTON_LEFT, 640, 600);
    FakePlatform::mouseClick(5, SDL_BUTTON_LEFT, 100, 360); // between ship and pilot panels
    FakePlatform::mouseClick(7, SDL_BUTTON_RIGHT, 100, 360);
    FakePlatform::mouseClick(9, SDL_BUTTON_MIDDLE, 100, 100); // no middle-button action
    FakePlatform::keyDown(11, SDLK_ESCAPE);
    game().menu();
    for (const std::vector<DrawCall>& frame : log.frames()) {
        EXPECT_EQ(shownShip(frame), "Moineau");
        EXPECT_EQ(shownPilot(frame), "Ace");
        EXPECT_EQ(shownLevel(frame), "> Alderande");
    }
}

TEST_F(HangarTest, AKeyAndAClickForTheSameStepInOneFrameStepOnce) {
    FrameLog log;
    FakePlatform::keyPress(1, SDLK_RIGHT);
    FakePlatform::mouseClick(1, SDL_BUTTON_LEFT, 100, 100);
    FakePlatform::keyDown(3, SDLK_ESCAPE);
    game().menu();
    // Two steps would have shown Aigle; key and click are one request within a frame.
    EXPECT_EQ(shownShip(log.frame(1)), "Faucon");
    EXPECT_EQ(shownShip(log.frame(3)), "Faucon");
}

TEST_F(HangarTest, NextAndPreviousInOneFrameLeaveTheSameShipFreshlyLoaded) {
    FrameLog log;
    FakePlatform::keyPress(1, SDLK_RIGHT);
    FakePlatform::keyPress(1, SDLK_LEFT);
    FakePlatform::keyPress(3, SDLK_d);
    FakePlatform::keyPress(3, SDLK_a);
    // D goes from Ace to Bob and the step back returns to Ace. If A and Q each stepped back, the
    // second would wrap round to Cid.
    FakePlatform::keyPress(3, SDLK_q);
    FakePlatform::keyDown(5, SDLK_ESCAPE);
    game().menu();
    EXPECT_EQ(shownShip(log.frame(1)), "Moineau");
    EXPECT_EQ(textAt(log.frame(1), 58, 100), "-");
    // D, then A and Q in the same frame: the pilot test fires once, not twice.
    EXPECT_EQ(shownPilot(log.frame(3)), "Ace");
}

TEST_F(HangarTest, EveryStepOfAFrameActsOnTheListsInTurn) {
    FrameLog log;
    FakePlatform::keyPress(1, SDLK_RIGHT);
    FakePlatform::keyPress(1, SDLK_d);
    // Up from the first level wraps to the last, hence Titan below. All three steps are taken
    // before the frame is drawn, so frame 1 already shows their results.
    FakePlatform::keyPress(1, SDLK_UP);
    FakePlatform::keyDown(3, SDLK_ESCAPE);
    game().menu();
    EXPECT_EQ(shownShip(log.frame(1)), "Faucon");
    EXPECT_EQ(textAt(log.frame(1), 58, 100), "|"); // Faucon's shape is loaded
    EXPECT_EQ(shownPilot(log.frame(1)), "Bob");
    EXPECT_EQ(counterAt(log.frame(1), 224, 372), "000012"); // Bob's profile is loaded
    EXPECT_EQ(shownLevel(log.frame(1)), "> Titan");
}

TEST_F(HangarTest, AShipCanBeDrivenWhenItsCpuNeedIsCoveredAndItsMountsUnlocked) {
    struct Case {
        const char* what;
        std::vector<std::string> ship;
        std::string save;
        bool canDrive;
    };
    // "[-m" needs 23, so capacities of 23 and 22 test both sides of the limit: an equal capacity
    // is enough.
    std::vector<Case> cases = {
        {"CPU need equal to the capacity", {"[-m"}, pilotSave(23, 0, false), true},
        {"CPU need one above the capacity", {"[-m"}, pilotSave(22, 0, false), false},
        {"a shield the pilot lacks", {"()m"}, pilotSave(1000, 0, false), false},
        {"a shield the pilot has", {"()m"}, pilotSave(33, 0, true), true},
        {"no mount at all", {"m"}, pilotSave(1, 0, false, "00000000"), true},
    };
    // Indexed by weapon number from 1 to 8; entry 0 only fills the place so that the codes line up
    // with the numbers.
    const char mountCodes[9] = {0, '-', '|', '<', 'O', '>', '{', '~', '='};
    for (int id = 1; id <= 8; ++id) {
        // For weapon 3 this gives "11011111" for the pilot who lacks just that one and "00100000"
        // for the pilot who has nothing else. The capacity of 1000 keeps the CPU need from
        // deciding the answer.
        std::string allBut(8, '1');
        allBut[id - 1] = '0';
        std::string only(8, '0');
        only[id - 1] = '1';
        const std::string row = std::string("[") + mountCodes[id] + "m";
        cases.push_back(
            {"a weapon the pilot lacks", {row}, pilotSave(1000, 0, true, allBut), false});
        cases.push_back({"a weapon the pilot has", {row}, pilotSave(1000, 0, true, only), true});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.ship[0]);
        FakePlatform::reset();
        FakePlatform::setFrameLimit(kSafetyFrames);
        writeIndex("Ships", {"Test"});
        writePlayerShip("Test", c.ship);
        writeIndex("Saves", {"Pilot"});
        writePilot("Pilot", c.save);
        FrameLog log;
        // Return held from the first frame; Escape ends a hangar that does not launch.
        FakePlatform::keyDown(0, SDLK_RETURN);
        // Separates the two outcomes by frame count: an accepted ship launches at frame 1, after
        // two frames, while a refused one stays until Escape at frame 4, after five.
        FakePlatform::keyDown(4, SDLK_ESCAPE);
        Game game;
        ASSERT_TRUE(game.init());
        const std::string answer = game.menu();
        // Frame 0 is shown whether or not the ship launches, so the answer and its colour can be
        // read there in both cases.
        const DrawCall* shown = callAt(log.frame(0), 178, 70);
        ASSERT_NE(shown, nullptr);
        if (c.canDrive) {
            EXPECT_EQ(answer, "> Alderande");
            EXPECT_EQ(FakePlatform::frames(), 2u);
            EXPECT_EQ(shown->text, "Yes");
            EXPECT_EQ(shown->r, 0);
            EXPECT_EQ(shown->g, 255);
            EXPECT_EQ(shown->b, 42);
        } else {
            EXPECT_EQ(answer, "Quit");
            EXPECT_EQ(FakePlatform::frames(), 5u);
            EXPECT_EQ(shown->text, "No");
            EXPECT_EQ(shown->r, 255);
            EXPECT_EQ(shown->g, 0);
            EXPECT_EQ(shown->b, 0);
        }
    }
}

// The first frame of a visit does not act on Return, so the hangar is seen at least once. Escape
// has no such delay: the test of leaving below ends after one frame.
TEST_F(HangarTest, ReturnHeldAtTheOpeningLaunchesOnlyInTheSecondFrame) {
    FrameLog log;
    FakePlatform::keyDown(0, SDLK_RETURN);
    EXPECT_EQ(game().menu(), "> Alderande");
    EXPECT_EQ(FakePlatform::frames(), 2u);
    EXPECT_EQ(canBeDriven(log.frame(0)), "Yes");
}

TEST_F(HangarTest, ReturnLaunchesTheLevelSelectedInThatFrame) {
    FakePlatform::keyPress(2, SDLK_DOWN);
    FakePlatform::keyDown(4, SDLK_RETURN);
    // menu() answers with the header line as written in the index, "> " included, not with the
    // bare planet name.
    EXPECT_EQ(game().menu(), "> Faiz");
    EXPECT_EQ(FakePlatform::frames(), 5u);
}

TEST_F(HangarTest, ReturnNeverLaunchesWhenTheHangarIsLeftByEscapeOrAClose) {
    // Return held with a ship the pilot may fly, Escape in the same frame.
    FakePlatform::keyDown(0, SDLK_RETURN);
    FakePlatform::keyDown(0, SDLK_ESCAPE);
    EXPECT_EQ(game().menu(), "Quit");
    EXPECT_EQ(FakePlatform::frames(), 1u);

    // Only Escape is released; Return stays down, so the second visit also opens with it held and
    // must still answer "Quit" to the close request.
    FakePlatform::keyUp(1, SDLK_ESCAPE);
    FakePlatform::quit(1);
    EXPECT_EQ(game().menu(), "Quit");
    EXPECT_EQ(FakePlatform::frames(), 2u);
}

// Larger values lose their leading digits instead of widening the counter: 1000005 shows 000005,
// and 4294967295, the largest Uint32, shows 967295.
TEST_F(HangarTest, CountersShowSixDigitsWithLeadingZeros) {
    struct Case {
        Uint32 wins;
        Uint32 cpu;
        const char* winsShown;
        const char* cpuShown;
    };
    const Case cases[] = {
        {1000005, 40, "000005", "000040"},
        {999999, 1000000, "999999", "000000"},
        {0, 4294967295u, "000000", "967295"},
        {123456, 7, "123456", "000007"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.winsShown);
        // The same Game serves all the cases, so each new save is seen only because menu() reads
        // the profile again when it opens. Note that the capacity comes before the wins here.
        writePilot("Ace", pilotSave(c.cpu, c.wins, false));
        FakePlatform::reset();
        FakePlatform::setFrameLimit(kSafetyFrames);
        FrameLog frames;
        FakePlatform::keyDown(0, SDLK_ESCAPE);
        FakePlatform::keyUp(1, SDLK_ESCAPE);
        game().menu();
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(counterAt(frames.frame(0), 224, 372), c.winsShown);
        EXPECT_EQ(counterAt(frames.frame(0), 186, 384), c.cpuShown);
    }
}

TEST_F(HangarTest, AShipNeedOfAMillionOrMoreShowsItsLastSixDigits) {
    // 143 rows of 100 Missile mounts, and the heart: 28,601 cells and
    // 14,300 mounts at 70 each, 1,029,601 in all.
    std::vector<std::string> rows(143, "");
    for (std::string& row : rows) {
        for (int i = 0; i < 100; ++i) {
            row += "[>";
        }
    }
    rows.push_back("m");
    writePlayerShip("Moineau", rows);
    FrameLog log;
    FakePlatform::keyDown(0, SDLK_ESCAPE);
    game().menu();
    EXPECT_EQ(counterAt(log.frame(0), 146, 60), "029601");
    // Ace is refused on two counts: a capacity of 40 and no Missile Launcher.
    EXPECT_EQ(canBeDriven(log.frame(0)), "No");
}

TEST_F(HangarTest, ALevelEntryShowsItsHeaderAndEveryDescriptionLine) {
    std::vector<std::string> index = {"> Alderande"};
    for (int i = 1; i <= 10; ++i) {
        // The fifth description line is blank. It must still be drawn, as an empty text at y =
        // 110, so that the lines below keep their rows.
        index.push_back(i == 5 ? "" : "Line " + std::to_string(i));
    }
    index.push_back("> Faiz");
    writeIndex("Levels", index);
    FrameLog log;
    FakePlatform::keyDown(0, SDLK_ESCAPE);
    game().menu();
    std::vector<DrawCall> panel;
    for (const DrawCall& call : log.frame(0)) {
        // Column 640 picks out the level panel's calls. Exactly 11 are expected, the header and
        // ten lines, so the entry has to stop at "> Faiz".
        if (call.x == 640) {
            panel.push_back(call);
        }
    }
    ASSERT_EQ(panel.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(panel[i].text, index[i]);
        EXPECT_EQ(panel[i].y, 50 + 12 * i);
    }
}

TEST_F(HangarTest, LinesBeforeTheFirstHeaderBelongToNoLevel) {
    writeFile("Levels/index.txt", "A stray line\n\n> Alderande\nA green world.\n");
    FrameLog log;
    FakePlatform::keyPress(2, SDLK_DOWN); // one entry only: stays on it
    FakePlatform::keyDown(4, SDLK_RETURN);
    EXPECT_EQ(game().menu(), "> Alderande");
    for (const std::vector<DrawCall>& frame : log.frames()) {
        EXPECT_FALSE(hasText(frame, "A stray line"));
        EXPECT_EQ(shownLevel(frame), "> Alderande");
        EXPECT_EQ(textAt(frame, 640, 62), "A green world.");
    }
}

TEST_F(HangarTest, IndexLinesAreTakenWholeCarriageReturnsIncluded) {
    writeFile("Levels/index.txt", "> Faiz\r\nDust.\r\n");
    writeFile("Ships/index.txt", "Moineau\r\n");
    // The ship's name includes the carriage return, and so does its file name. This shape has "#"
    // where the plain Moineau has "-", which tells the two files apart.
    writePlayerShip("Moineau\r", {"[-#m"});
    FrameLog log;
    FakePlatform::keyDown(1, SDLK_RETURN);
    EXPECT_EQ(game().menu(), "> Faiz\r");
    EXPECT_EQ(shownShip(log.frame(0)), "Moineau\r");
    EXPECT_EQ(textAt(log.frame(0), 58, 100), "#"); // from "Ships/Moineau\r.txt"
}

TEST_F(HangarTest, AMissingOrEmptyIndexIsReportedAndEndsTheGame) {
    struct Case {
        const char* file;
        const char* content; // nullptr: the file is missing
    };
    const Case cases[] = {
        {"Levels/index.txt", nullptr},
        {"Ships/index.txt", nullptr},
        {"Saves/index.txt", nullptr},
        {"Levels/index.txt", ""},
        {"Ships/index.txt", ""},
        {"Saves/index.txt", ""},
        {"Levels/index.txt", "no header line here\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.content ? " empty" : " missing"));
        // Puts back the file the previous case removed or emptied, so that only one index is bad
        // at a time.
        SetUp();
        std::remove(c.file);
        if (c.content != nullptr) {
            writeFile(c.file, c.content);
        }
        // The game is opened before the capture starts, because its constructor prints a line of
        // its own that would end up in the compared text.
        Game& opened = game();
        StdoutCapture out;
        const std::string answer = opened.menu();
        EXPECT_EQ(out.text(), "Problème de lecture d'un index.\n");
        EXPECT_EQ(answer, "Quit");
        // The indexes are checked before anything is drawn, so no frame is shown.
        EXPECT_EQ(FakePlatform::frames(), 0u);
    }
}

TEST_F(HangarTest, ReopeningShowsTheSameSelectionsWithTheProfileAsSaved) {
    FakePlatform::keyPress(1, SDLK_RIGHT);
    FakePlatform::keyPress(1, SDLK_d);
    FakePlatform::keyPress(1, SDLK_DOWN);
    FakePlatform::keyDown(3, SDLK_RETURN);
    // Return must be up when the hangar reopens at frame 4, or the second frame of that visit
    // would launch the level again before Escape is the only key down.
    FakePlatform::keyUp(4, SDLK_RETURN);
    EXPECT_EQ(game().menu(), "> Faiz");

    writePilot("Bob", pilotSave(300, 13, true, "11100000")); // as a mission leaves it
    FrameLog log;
    FakePlatform::keyDown(5, SDLK_ESCAPE);
    EXPECT_EQ(game().menu(), "Quit");
    // Frames are looked up by their number since the platform's reset, not since the log was made:
    // the first visit used 0 to 3, so the second opens with 4.
    const std::vector<DrawCall>& first = log.frame(4);
    EXPECT_EQ(shownShip(first), "Faucon");
    EXPECT_EQ(shownPilot(first), "Bob");
    EXPECT_EQ(shownLevel(first), "> Faiz");
    EXPECT_EQ(counterAt(first, 224, 372), "000013");
    EXPECT_EQ(counterAt(first, 186, 384), "000300");
    // Bob's first save had no third weapon, so this text can come only from the file written
    // between the visits.
    EXPECT_EQ(textAt(first, 108, 432), ": Disponible"); // Disper
}

TEST_F(HangarTest, ASelectionBeyondAShortenedListGoesBackToTheFirstEntry) {
    FakePlatform::keyPress(1, SDLK_LEFT);
    FakePlatform::keyPress(1, SDLK_a);
    FakePlatform::keyPress(1, SDLK_UP);
    FakePlatform::keyDown(3, SDLK_ESCAPE);
    FakePlatform::keyUp(4, SDLK_ESCAPE);
    // Each step back wraps to the third entry, which the one-entry lists written next no longer
    // have.
    game().menu(); // Aigle, Cid and Titan selected

    writeIndex("Levels", {"> Faiz", "Dust."});
    writeIndex("Ships", {"Faucon"});
    writeIndex("Saves", {"Bob"});
    FrameLog log;
    FakePlatform::keyDown(6, SDLK_ESCAPE);
    FakePlatform::keyUp(7, SDLK_ESCAPE);
    game().menu();
    EXPECT_EQ(shownShip(log.frame(4)), "Faucon");
    EXPECT_EQ(shownPilot(log.frame(4)), "Bob");
    EXPECT_EQ(shownLevel(log.frame(4)), "> Faiz");

    // Lengthened again: the selections stay where they went back to.
    SetUp();
    FakePlatform::keyDown(1, SDLK_ESCAPE);
    FrameLog again;
    game().menu();
    EXPECT_EQ(shownShip(again.frame(0)), "Moineau");
    EXPECT_EQ(shownPilot(again.frame(0)), "Ace");
    EXPECT_EQ(shownLevel(again.frame(0)), "> Alderande");
}

} // namespace
