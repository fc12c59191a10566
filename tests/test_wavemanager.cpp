// SPDX-License-Identifier: GPL-3.0-or-later
// The enemy side of a mission: how a wave file places its ships, when the
// next wave comes, when the mission is won or lost, what the overlay shows,
// and which enemy the player's guided weapons go for.

#include "FakePlatform.h"
#include "Foe.h"
#include "HitManager.h"
#include "TestSupport.h"
#include "WaveManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The clock when each test's manager is built. The wait for the first wave is measured from it, so
// tests write their times as kStart plus something.
constexpr Uint32 kStart = 1000;
const std::string kPlanet = "Vega";

// Gives a test the wave number to start from.
class WaveProbe : public WaveManager {
public:
    // Sets the number alone, reading no file: after setLvl(9) a call to nextWave looks for wave
    // 10.
    void setLvl(Uint16 lvl) { m_lvl = lvl; }
};

class WaveManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setSpinReads(0);
        // The clock has to be set before the manager is built below, since its first wait starts
        // at construction.
        FakePlatform::setTicks(kStart);
        // Three columns, heart on the right: 24 pixels wide, 8 high; its heart
        // point lies 20 pixels right of and 4 below its top-left corner.
        writeShape(levelFile("scout"), {"##m"});
        writeShape(levelFile("a"), {"m"});
        writeShape(levelFile("b"), {"#m"});
        waver = std::make_unique<WaveProbe>();
        // Handed over before a wave is loaded, because the ships receive it from the manager and
        // need it to fire.
        waver->giveHitManager(&hiter);
        waver->setPlanet(kPlanet);
    }

    // The manager and its ships go first, while the hit manager they were given still exists.
    void TearDown() override {
        waver.reset();
        hiter.clean();
    }

    static std::string levelFile(const std::string& name) {
        return "Levels/" + kPlanet + "/" + name + ".txt";
    }
    // Takes the character of the file name rather than a number, so a test can also name waves
    // past the ninth, such as ':' for wave 10.
    static void writeWave(char waveChar, const std::string& records) {
        writeFile("Levels/" + kPlanet + "/w_" + std::string(1, waveChar) + ".txt", records);
    }

    // The manager's own list, not a copy: tests can move, kill or swap ships in place. Reading
    // another wave replaces the ships, so a Foe pointer must not be kept across it.
    std::vector<Foe*>& foes() { return *waver->getFoes(); }

    // Reads wave 1 afresh from the given records.
    void loadFirstWave(const std::string& records) {
        // The file must be there before nextWave reads it, and reset puts the number back to 0 so
        // that wave 1 is the next. Calling nextWave directly skips the 3000 ms wait.
        writeWave('1', records);
        waver->reset();
        waver->nextWave();
    }

    // A ship lives by its heart cell. Clearing it in the grid, row first and then column, is
    // enough for allDead to see the death at once, with no update between; the position doesn't
    // change.
    static void kill(Foe* foe) { foe->getSolid()[foe->getHeartY()][foe->getHeartX()] = 0; }

    // Places a ship of the "scout" shape so that its heart point is at (x, y).
    static void putHeartAt(Foe* foe, Sint16 x, Sint16 y) {
        // Cells are 8 pixels wide and high, and the heart is in column 2 of row 0, so its middle
        // is 2 * 8 + 4 = 20 right and 4 down. Another shape would need other offsets.
        foe->setPos(static_cast<Sint16>(x - 20), static_cast<Sint16>(y - 4));
    }

    std::vector<DrawCall> drawOverlay() {
        // Forgets earlier calls, so the result holds one frame. That frame has the ships' cells as
        // well as the overlay's texts.
        FakePlatform::clearDraws();
        waver->draw(nullptr);
        return FakePlatform::draws();
    }

    ScratchDir scratch;
    HitManager hiter;
    std::unique_ptr<WaveProbe> waver;
};

SDL_Rect point(Sint16 x, Sint16 y) {
    SDL_Rect r{};
    r.x = x;
    r.y = y;
    // Unusual sizes, so that a test can tell whether a search hands back the size it was given.
    r.w = 3;
    r.h = 5;
    return r;
}

void expectWhiteTextAt(const std::vector<DrawCall>& calls, const std::string& text, int x, int y) {
    const DrawCall* call = findText(calls, text);
    // Stops here when the text is missing, since the lines below use the pointer. It leaves just
    // this helper; the calling test goes on.
    ASSERT_NE(call, nullptr) << "\"" << text << "\" not drawn";
    EXPECT_EQ(call->x, x) << text;
    EXPECT_EQ(call->y, y) << text;
    EXPECT_EQ(call->r, 255);
    EXPECT_EQ(call->g, 255);
    EXPECT_EQ(call->b, 255);
    EXPECT_EQ(call->a, 255);
}

TEST_F(WaveManagerTest, ANewWaveManagerWaitsForTheFirstWaveOfSideralSpace) {
    FakePlatform::setTicks(5000);
    WaveManager fresh;
    EXPECT_EQ(fresh.getLvl(), 0);
    EXPECT_EQ(fresh.getPlanet(), "Sideral Space");
    EXPECT_FALSE(fresh.hasWon());
    EXPECT_FALSE(fresh.hasLost());
    // An empty list counts as all dead, though nothing was killed.
    EXPECT_TRUE(fresh.allDead());
    EXPECT_TRUE(fresh.getFoes()->empty());
}

TEST_F(WaveManagerTest, TheFirstWaveComesMoreThan3000MsAfterConstruction) {
    writeWave('1', "scout 50 0\n");
    // Exactly 3000 ms after construction is still too early; the wait must be exceeded, as the
    // next step does with one more.
    FakePlatform::setTicks(kStart + 3000);
    waver->update();
    EXPECT_EQ(waver->getLvl(), 0);
    EXPECT_TRUE(foes().empty());

    FakePlatform::setTicks(kStart + 3001);
    waver->update();
    EXPECT_EQ(waver->getLvl(), 1);
    EXPECT_EQ(foes().size(), 1u);
}

TEST_F(WaveManagerTest, AShipAtHalfHeightWithNoDelayTouchesTheLeftEdgeAtY360) {
    writeShape(levelFile("cruiser"), {"#####", "####m", "#####"});
    loadFirstWave("cruiser 50 0\n");
    ASSERT_EQ(foes().size(), 1u);
    // The position is the top-left corner, so 50 percent puts the ship's top at 360, not its
    // middle. Five columns of 8 pixels make the width 40, and x starts at -40.
    const SDL_Rect* pos = foes()[0]->getPos();
    EXPECT_EQ(pos->y, 360);
    EXPECT_EQ(pos->w, 40);
    EXPECT_EQ(pos->x + pos->w, 0); // its right edge on the screen's left edge
    EXPECT_TRUE(foes()[0]->getIsAlive());
    EXPECT_EQ(foes()[0]->cellAt(1, 4), 'm'); // an enemy ship keeps its shape's facing
}

TEST_F(WaveManagerTest, HeightIsAPercentOf720AndTheDelayPushesTheShipFurtherLeft) {
    struct Case {
        const char* record;
        int x;
        int y;
    };
    // x is minus the width minus the delay: -24 - 7 = -31, and -24 + 1290 = 1266. y is the
    // percentage of 720 with the fraction dropped: 33 gives 237.6, so 237, and 1 gives 7.2, so 7.
    // Values below 0 and a full 100 are not pulled back onto the screen.
    const Case cases[] = {
        {"scout 0 0", -24, 0},         {"scout 100 0", -24, 720}, {"scout 33 0", -24, 237},
        {"scout -5 0", -24, -36},      {"scout 50 7", -31, 360},  {"scout 1 100", -124, 7},
        {"scout 50 -1290", 1266, 360}, // a negative delay puts it inside the screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        loadFirstWave(c.record);
        ASSERT_EQ(foes().size(), 1u);
        EXPECT_EQ(foes()[0]->getPos()->x, c.x);
        EXPECT_EQ(foes()[0]->getPos()->y, c.y);
    }
}

TEST_F(WaveManagerTest, RecordsReadTheSameHoweverTheyAreSpreadOverLines) {
    const char* layouts[] = {
        "a 10 5\nb 20 6\n",
        "a 10 5 b 20 6",
        "a\n10\n5\n\n   b\t20\n6\n",
        "a 10 5\r\nb 20 6\r\n",
    };
    for (const char* layout : layouts) {
        SCOPED_TRACE(layout);
        loadFirstWave(layout);
        ASSERT_EQ(foes().size(), 2u);
        EXPECT_EQ(foes()[0]->getPos()->x, -13); // "a" is 8 pixels wide
        EXPECT_EQ(foes()[0]->getPos()->y, 72);
        EXPECT_EQ(foes()[1]->getPos()->x, -22); // "b" is 16 pixels wide
        EXPECT_EQ(foes()[1]->getPos()->y, 144);
        EXPECT_EQ(foes()[1]->getShW(), 2);
    }
}

TEST_F(WaveManagerTest, ARecordCutShortAtTheEndTakesZeroForWhatIsMissing) {
    struct Case {
        const char* records;
        int lastX;
        int lastY;
    };
    // A missing height gives y 0 and a missing delay leaves x at minus the width, -16 for the two
    // columns of "b".
    const Case cases[] = {
        {"a 10 5\nb", -16, 0},
        {"a 10 5\nb 20", -16, 144},
        {"a 10 5\nb 20\n", -16, 144},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records);
        loadFirstWave(c.records);
        ASSERT_EQ(foes().size(), 2u);
        EXPECT_EQ(foes()[1]->getPos()->x, c.lastX);
        EXPECT_EQ(foes()[1]->getPos()->y, c.lastY);
    }
}

TEST_F(WaveManagerTest, ARecordWithAnUnreadableNumberBringsItsShipAndEndsTheWave) {
    struct Case {
        const char* records;
        int x;
        int y;
    };
    // The failed number becomes 0 and nothing after it is read. With "ten" the 5 is therefore not
    // taken as the delay: x stays at -8 instead of -13. 99999 becomes 0 too, not the largest value
    // that fits.
    const Case cases[] = {
        {"a ten 5\nb 20 6\n", -8, 0},
        {"a 10 five\nb 20 6\n", -8, 72},
        {"a 99999 5\nb 20 6\n", -8, 0}, // beyond 16 bits
        {"a 10 5x b 20 6\n", -13, 72},  // "5" is read, then "x" names a ship
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records);
        loadFirstWave(c.records);
        // Asks just for a first ship, because the last case brings two.
        ASSERT_FALSE(foes().empty());
        EXPECT_EQ(foes()[0]->getPos()->x, c.x);
        EXPECT_EQ(foes()[0]->getPos()->y, c.y);
    }
    loadFirstWave("a ten 5\nb 20 6\n");
    EXPECT_EQ(foes().size(), 1u);
    // "x" takes the name, "b" fails as its height and the reading ends, so the 20 and 6 left over
    // make no third ship.
    loadFirstWave("a 10 5x b 20 6\n");
    ASSERT_EQ(foes().size(), 2u);         // "x" with "b" as its unreadable height
    EXPECT_EQ(foes()[1]->getPos()->x, 0); // no shape file "x": an empty ship
    EXPECT_FALSE(foes()[1]->getIsAlive());
}

TEST_F(WaveManagerTest, AShipWithoutShapeFileTakesItsPlaceDeadAndEmpty) {
    loadFirstWave("ghost 50 0\nscout 50 0\n");
    ASSERT_EQ(foes().size(), 2u);
    EXPECT_FALSE(foes()[0]->getIsAlive());
    // With no cells the width is 0, so a delay of 0 gives x 0; the height still applies as usual.
    EXPECT_EQ(foes()[0]->getPos()->x, 0);
    EXPECT_EQ(foes()[0]->getPos()->y, 360);
    EXPECT_FALSE(waver->allDead());
    kill(foes()[1]);
    EXPECT_TRUE(waver->allDead());
}

TEST_F(WaveManagerTest, EveryShipOfTheWaveGetsTheHitManager) {
    writeShape(levelFile("gunner"), {"[-m"});
    // The delay of -640 puts the ship at x 616, inside the screen.
    loadFirstWave("gunner 50 -640\n");
    ASSERT_EQ(foes().size(), 1u);
    foes()[0]->fire(1); // would dereference a null hit manager otherwise
    EXPECT_EQ(hiter.getShots().size(), 1u);
}

TEST_F(WaveManagerTest, TheNextWaveComesNoSoonerThan3001MsAfterTheLastShipDies) {
    writeWave('2', "a 10 0\nb 20 0\n");
    loadFirstWave("scout 50 0\n");
    ASSERT_EQ(waver->getLvl(), 1);

    FakePlatform::setTicks(kStart + 500);
    waver->update();
    kill(foes()[0]);
    // The ship is killed at 500 but the manager only finds out at its next update, at 800, and the
    // wait starts there. Measured from the kill, it would be over at 3501, and the check at death
    // + 3000, which is 3800, would fail.
    const Uint32 death = kStart + 800;
    FakePlatform::setTicks(death);
    waver->update(); // finds the wave destroyed

    // These updates must not start the wait again; if they did, wave 2 could not come at death +
    // 3001, 1 ms after the last of them.
    for (Uint32 later : {0u, 1000u, 3000u}) {
        FakePlatform::setTicks(death + later);
        waver->update();
        SCOPED_TRACE(later);
        EXPECT_EQ(waver->getLvl(), 1);
        ASSERT_EQ(foes().size(), 1u); // the wreck stays until the next wave
        expectWhiteTextAt(drawOverlay(), "Vague numero 1", 12, 10);
    }

    FakePlatform::setTicks(death + 3001);
    waver->update();
    EXPECT_EQ(waver->getLvl(), 2);
    EXPECT_EQ(foes().size(), 2u);
    EXPECT_FALSE(waver->hasWon());
    expectWhiteTextAt(drawOverlay(), "Vague numero 2", 12, 10);
}

TEST_F(WaveManagerTest, AfterTheLastWaveTheMissionIsAccomplishedAndTheNumberStays) {
    loadFirstWave("scout 50 0\n");
    kill(foes()[0]);
    FakePlatform::setTicks(kStart + 100);
    waver->update();
    FakePlatform::setTicks(kStart + 3101);
    // 3001 ms after the update that found the ship dead. Looking for a wave that isn't there
    // clears the wreck and wins the mission, but doesn't raise the number.
    waver->update(); // there is no w_2

    EXPECT_TRUE(waver->hasWon());
    EXPECT_EQ(waver->getLvl(), 1);
    EXPECT_TRUE(foes().empty());
    const std::vector<DrawCall> overlay = drawOverlay();
    // Two lines for wave and planet, two for the victory, and no ship cells.
    ASSERT_EQ(overlay.size(), 4u);
    expectWhiteTextAt(overlay, "Vague numero 1", 12, 10);
    expectWhiteTextAt(overlay, kPlanet, 12, 20);
    expectWhiteTextAt(overlay, "Mission accomplie !", 12, 30);
    expectWhiteTextAt(overlay, "Appuyer sur ECHAP pour rentrer a la base.", 12, 40);

    // Every later frame looks again for the missing wave and changes nothing.
    for (Uint32 t = kStart + 4000; t < kStart + 20000; t += 5000) {
        FakePlatform::setTicks(t);
        waver->update();
    }
    EXPECT_TRUE(waver->hasWon());
    EXPECT_EQ(waver->getLvl(), 1);
    EXPECT_EQ(drawOverlay().size(), 4u);
}

TEST_F(WaveManagerTest, AnEmptyOrBlankWaveFileEndsTheWavesLikeAMissingOne) {
    for (const char* records : {"", "  \n\t\n"}) {
        SCOPED_TRACE(records);
        loadFirstWave(records);
        EXPECT_TRUE(waver->hasWon());
        // The number rises only when a wave brings ships, so it is still 0 here and the overlay
        // shows that.
        EXPECT_EQ(waver->getLvl(), 0);
        expectWhiteTextAt(drawOverlay(), "Vague numero 0", 12, 10);
    }
}

TEST_F(WaveManagerTest, WavesPastTheNinthAreNamedByTheCharactersAfterNine) {
    struct Case {
        Uint16 before;
        char waveChar;
    };
    // The character is '0' plus the wave number: wave 10 is 48 + 10 = 58, ':', and wave 207 is 48
    // + 207 = 255, the last that fits in one byte.
    const Case cases[] = {{9, ':'}, {10, ';'}, {206, '\xff'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        writeWave(c.waveChar, "scout 50 0\n");
        waver->reset();
        // After reset, which would put the number back to 0.
        waver->setLvl(c.before);
        waver->nextWave();
        EXPECT_EQ(waver->getLvl(), c.before + 1);
        EXPECT_EQ(foes().size(), 1u);
        expectWhiteTextAt(drawOverlay(), std::string("Vague numero ") + c.waveChar, 12, 10);
    }
}

TEST_F(WaveManagerTest, NoWaveIsLookedForOnceItsCharacterWouldWrapPastOneByte) {
    // Wave 208 would be the character 0, which cuts the file name short to
    // "w_"; it is never read.
    writeWave('\xff', "scout 50 0\n");
    // Ships lie in wait under both names that a wrapped character could lead to, so reading either
    // one would leave a ship in the list and fail the test.
    writeFile("Levels/" + kPlanet + "/w_", "scout 50 0\n");
    writeFile("Levels/" + kPlanet + "/w_.txt", "scout 50 0\n");
    waver->setLvl(206);
    waver->nextWave();
    ASSERT_EQ(waver->getLvl(), 207);
    kill(foes()[0]);
    waver->nextWave();
    EXPECT_TRUE(foes().empty());
    EXPECT_TRUE(waver->hasWon());
    EXPECT_EQ(waver->getLvl(), 207);
}

TEST_F(WaveManagerTest, AShipPastX1280LosesTheMissionButOneAt1280DoesNot) {
    loadFirstWave("scout 50 0\n");
    // One update moves a ship one pixel before the edge is checked, so the first ends at 1280,
    // which is still allowed, and the second at 1281.
    foes()[0]->setPos(1279, 360);
    waver->update(); // moves to 1280
    EXPECT_EQ(foes()[0]->getPos()->x, 1280);
    EXPECT_FALSE(waver->hasLost());
    waver->update(); // 1281
    EXPECT_EQ(foes()[0]->getPos()->x, 1281);
    EXPECT_TRUE(waver->hasLost());

    // The loss stays until the next wave is read.
    foes()[0]->setPos(0, 360);
    waver->update();
    EXPECT_TRUE(waver->hasLost());
    waver->nextWave();
    EXPECT_FALSE(waver->hasLost());
}

TEST_F(WaveManagerTest, AWreckLyingPastTheRightEdgeCountsAsAShipThatGotThrough) {
    loadFirstWave("scout 50 -1400\nscout 50 0\n"); // the first at x 1376
    // Dead, it doesn't move, but its place at 1376 is still compared with the edge.
    kill(foes()[0]);
    waver->update();
    EXPECT_TRUE(waver->hasLost());
}

TEST_F(WaveManagerTest, ResetEmptiesTheWaveAndWaitsForWaveOneKeepingTheRest) {
    loadFirstWave("scout 50 -1400\n");
    waver->update();
    ASSERT_TRUE(waver->hasLost());
    waver->reset();
    EXPECT_TRUE(foes().empty());
    EXPECT_EQ(waver->getLvl(), 0);
    EXPECT_FALSE(waver->hasWon());
    // A caller starting over can't rely on reset to clear the loss; nextWave does that.
    EXPECT_TRUE(waver->hasLost());
    EXPECT_EQ(waver->getPlanet(), kPlanet);

    // Waiting for a wave: more than 3000 ms after the construction, the
    // next update brings wave 1.
    FakePlatform::setTicks(kStart + 3001);
    waver->update();
    EXPECT_EQ(waver->getLvl(), 1);
}

TEST_F(WaveManagerTest, TheOverlayComesFirstThenTheShipsInWaveOrder) {
    writeShape(levelFile("first"), {"AAm"});
    writeShape(levelFile("second"), {"BBm"});
    // Both stand at x -24 + 100 = 76 and y 72, so the order of drawing decides which one is seen.
    // Each cell is one call with its own letter, which makes that order readable below.
    loadFirstWave("first 10 -100\nsecond 10 -100\n"); // the second covers the first
    std::vector<std::string> texts;
    for (const DrawCall& call : drawOverlay()) {
        texts.push_back(call.text);
    }
    const std::vector<std::string> expected = {
        "Vague numero 1", kPlanet, "A", "A", "m", "B", "B", "m"};
    EXPECT_EQ(texts, expected);
    expectWhiteTextAt(drawOverlay(), kPlanet, 12, 20);
}

TEST_F(WaveManagerTest, AShipDestroyedIsNoLongerDrawnButStaysInTheWave) {
    loadFirstWave("scout 50 0\nscout 20 0\n");
    kill(foes()[0]);
    // Two overlay texts and the three cells of the ship still alive.
    EXPECT_EQ(drawOverlay().size(), 2u + 3u);
    EXPECT_EQ(foes().size(), 2u);
    EXPECT_FALSE(waver->allDead());
}

TEST_F(WaveManagerTest, ADeadShipNeitherMovesNorFiresButIsStillUpdated) {
    loadFirstWave("scout 50 0\nscout 20 0\n");
    kill(foes()[0]);
    // Both start at x -24; the living one moves a pixel to -23 and the dead one stays.
    waver->update();
    EXPECT_EQ(foes()[0]->getPos()->x, -24);
    EXPECT_EQ(foes()[1]->getPos()->x, -23);
}

TEST_F(WaveManagerTest, TheNearestLiveShipToAPointWinsTiesByWaveOrder) {
    loadFirstWave("scout 50 0\nscout 50 0\nscout 50 0\n");
    putHeartAt(foes()[0], 400, 300); // 100 to the left
    putHeartAt(foes()[1], 600, 300); // 100 to the right: a tie
    putHeartAt(foes()[2], 500, 450); // 150 below
    SDL_Rect answer = waver->nearestFromPoint(point(500, 300));
    EXPECT_EQ(answer.x, 400);
    EXPECT_EQ(answer.y, 300);

    // Swaps the pointers in the manager's own list and moves no ship, so only the order can change
    // the answer from 400 to 600.
    std::swap(foes()[0], foes()[1]);
    answer = waver->nearestFromPoint(point(500, 300));
    EXPECT_EQ(answer.x, 600);
    EXPECT_EQ(answer.y, 300);
}

TEST_F(WaveManagerTest, ADeadShipIsNeverTheAnswerEvenWhenNearest) {
    loadFirstWave("scout 50 0\nscout 50 0\n");
    // Five pixels from the point and on its very row, so it would win both searches if it were
    // alive.
    putHeartAt(foes()[0], 505, 300);
    putHeartAt(foes()[1], 900, 700);
    kill(foes()[0]);
    const SDL_Rect byPoint = waver->nearestFromPoint(point(500, 300));
    EXPECT_EQ(byPoint.x, 900);
    EXPECT_EQ(byPoint.y, 700);
    const SDL_Rect byAxe = waver->nearestFromAxe(point(500, 300));
    EXPECT_EQ(byAxe.x, 900);
    EXPECT_EQ(byAxe.y, 700);
}

TEST_F(WaveManagerTest, WithNoLiveShipBothSearchesAnswerFarToTheLeftAtTheSameHeight) {
    const SDL_Rect ref = point(1180, 364);
    // The first pass searches before any wave is loaded; the end of the pass loads two ships and
    // kills them for the second.
    for (int wave = 0; wave < 2; ++wave) {
        SCOPED_TRACE(wave == 0 ? "empty wave" : "every ship dead");
        const SDL_Rect byPoint = waver->nearestFromPoint(ref);
        const SDL_Rect byAxe = waver->nearestFromAxe(ref);
        for (const SDL_Rect& answer : {byPoint, byAxe}) {
            // A fixed place far left of the screen, with the row and size of the rectangle passed
            // in, so callers get a usable rectangle and no separate sign that nothing was found.
            EXPECT_EQ(answer.x, -10000);
            EXPECT_EQ(answer.y, 364);
            EXPECT_EQ(answer.w, ref.w);
            EXPECT_EQ(answer.h, ref.h);
        }
        loadFirstWave("scout 50 0\nscout 10 0\n");
        kill(foes()[0]);
        kill(foes()[1]);
    }
}

TEST_F(WaveManagerTest, TheNearestToTheRowLooksOnlyAtTheHeightDifference) {
    loadFirstWave("scout 50 0\nscout 50 0\n");
    putHeartAt(foes()[0], 1050, 320); // near the point, 20 off the row
    putHeartAt(foes()[1], 100, 305);  // far away, 5 off the row
    const SDL_Rect ref = point(1100, 300);
    const SDL_Rect byPoint = waver->nearestFromPoint(ref);
    EXPECT_EQ(byPoint.x, 1050);
    EXPECT_EQ(byPoint.y, 320);
    const SDL_Rect byAxe = waver->nearestFromAxe(ref);
    EXPECT_EQ(byAxe.x, 100);
    EXPECT_EQ(byAxe.y, 305);

    // Now 5 above the row while the other is 5 below: the sign of the difference doesn't matter,
    // and the tie goes to the first listed.
    putHeartAt(foes()[0], 1050, 295); // 5 off the row too: the first listed wins
    EXPECT_EQ(waver->nearestFromAxe(ref).x, 1050);
}

TEST_F(WaveManagerTest, AShipAsFarAsSixteenBitsAllowIsStillFound) {
    loadFirstWave("scout 50 0\n");
    // The two are 60000 apart on each axis, more than 16 bits hold, and the squares add up to
    // 7200000000, more than 32 bits hold. The distance must be worked out in a wider type, and the
    // search must not start from a smaller limit.
    putHeartAt(foes()[0], -30000, -30000);
    const SDL_Rect answer = waver->nearestFromPoint(point(30000, 30000));
    EXPECT_EQ(answer.x, -30000);
    EXPECT_EQ(answer.y, -30000);
    EXPECT_EQ(waver->nearestFromAxe(point(30000, 30000)).y, -30000);
}

TEST_F(WaveManagerTest, CleanDestroysEveryShipOfTheWave) {
    loadFirstWave("scout 50 0\nscout 20 0\na 0 0\n");
    ASSERT_EQ(foes().size(), 3u);
    // Unlike reset, this leaves the wave number as it is.
    waver->clean();
    EXPECT_TRUE(foes().empty());
    EXPECT_TRUE(waver->allDead());
    EXPECT_EQ(waver->getLvl(), 1); // only the ships go
}

TEST_F(WaveManagerTest, ReadingTheNextWaveReplacesTheShipsOfThePreviousOne) {
    writeWave('2', "a 0 0\n");
    loadFirstWave("scout 50 0\nscout 20 0\n");
    // Called with both ships alive and no time passed: nextWave itself checks neither, the waiting
    // being left to update. The single column identifies "a"; a list that was added to would hold
    // three ships.
    waver->nextWave();
    ASSERT_EQ(foes().size(), 1u);
    EXPECT_EQ(foes()[0]->getShW(), 1);
}

} // namespace
