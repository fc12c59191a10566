// SPDX-License-Identifier: GPL-3.0-or-later
// Whole runs of the game's main cycle: the hangar launches a mission, the
// waves come one after the other, the mission ends, its outcome is recorded
// in the pilot's save and the hangar opens again on the updated profile.

#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr unsigned kSafetyFrames = 5000;
constexpr unsigned kSeed = 11;

// How the player leaves the mission.
enum class Leave {
    EscapeWhenComplete, // Escape once "Mission accomplie !" shows
    CloseWhenComplete,  // the window's close button once it shows
    EscapeAtOnce,       // Escape pressed after the mission's fifth frame
    EscapeOnGameOver,   // Escape once "GAME OVER" shows
};

bool isHangarFrame(const std::vector<DrawCall>& calls) {
    return hasText(calls, "CPU needed :");
}
bool isMissionFrame(const std::vector<DrawCall>& calls) {
    for (const DrawCall& c : calls) {
        if (c.text.rfind("Vague numero ", 0) == 0) {
            return true;
        }
    }
    return false;
}
std::string waveShown(const std::vector<DrawCall>& calls) {
    for (const DrawCall& c : calls) {
        if (c.text.rfind("Vague numero ", 0) == 0) {
            return c.text.substr(13);
        }
    }
    return "";
}

// What a run went through, frame by frame.
struct RunRecord {
    unsigned frames = 0;
    unsigned missionFrames = 0;
    std::vector<std::string> wavesInOrder; // each wave number once, as first shown
    std::vector<std::string> planetsShown; // each planet name once, as first shown
    bool completeSeen = false;
    bool gameOverSeen = false;
    std::vector<DrawCall> reopenedHangar; // the first hangar frame after the mission
    unsigned hangarVisits = 0;
};

class CycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(kSafetyFrames);
        writeIndex("Levels", {"> Alderande", "Two waves of scouts.", "> Tutoriel",
                              "A first flight.", "> Breach", "They get through."});
        // "m|]-]" in flight: the Gun and Cutter mounts on the heart's row.
        writeIndex("Ships", {"Moineau"});
        writePlayerShip("Moineau", {"[-[|m"});
        writeIndex("Saves", {"Ace"});
        // An older save on one line: any save the game writes is one value a line.
        writePilot("Ace", "100 0 0 1 1 0 0 0 0 0 0\n");
        // Scouts fly on the player's row; a Gun hit then a Cutter hit burst
        // their heart. Breach sends one in on the top row, out of reach.
        for (const char* planet : {"Alderande", "Tutoriel", "Breach"}) {
            writeEnemyShip(planet, "scout", {"##m"});
        }
        writeWaveFile("Alderande", 1, "scout 50 0\n");
        writeWaveFile("Alderande", 2, "scout 50 0\nscout 50 40\n");
        writeWaveFile("Tutoriel", 1, "scout 50 0\n");
        writeWaveFile("Breach", 1, "scout 0 -1200\n");
    }

    void TearDown() override { EXPECT_FALSE(FakePlatform::frameLimitHit()); }

    // Runs the game's main cycle: in the hangar the level `downs` steps
    // down is launched with Return; in the mission Space is held until the
    // player leaves as `leave` says; the hangar that opens next is left
    // with Escape.
    RunRecord play(int downs, Leave leave) {
        RunRecord record;
        Game game;
        EXPECT_TRUE(game.init());
        std::srand(kSeed);
        FakePlatform::setTicks(100000); // long after the wave manager was made
        for (int i = 0; i < downs; ++i) {
            FakePlatform::keyPress(static_cast<unsigned>(1 + 2 * i), SDLK_DOWN);
        }
        const unsigned launch = static_cast<unsigned>(1 + 2 * downs);
        FakePlatform::keyDown(launch, SDLK_RETURN);
        FakePlatform::keyUp(launch + 1, SDLK_RETURN);

        bool inMission = false;
        bool left = false;
        bool quitting = false;
        FrameLog log([&](unsigned frame, const std::vector<DrawCall>& calls) {
            if (isHangarFrame(calls)) {
                if (inMission || record.hangarVisits == 0) {
                    ++record.hangarVisits;
                }
                if (inMission && !quitting) {
                    record.reopenedHangar = calls;
                    quitting = true;
                    FakePlatform::keyPress(frame + 1, SDLK_ESCAPE);
                }
                inMission = false;
                return;
            }
            if (!isMissionFrame(calls)) {
                return;
            }
            if (!inMission && record.missionFrames == 0) {
                FakePlatform::keyDown(frame + 1, SDLK_SPACE);
            }
            inMission = true;
            ++record.missionFrames;
            const std::string wave = waveShown(calls);
            if (record.wavesInOrder.empty() || record.wavesInOrder.back() != wave) {
                record.wavesInOrder.push_back(wave);
            }
            for (const DrawCall& c : calls) {
                if (c.x == 12 && c.y == 20 &&
                    (record.planetsShown.empty() || record.planetsShown.back() != c.text)) {
                    record.planetsShown.push_back(c.text);
                }
            }
            const bool complete = hasText(calls, "Mission accomplie !");
            const bool gameOver = hasText(calls, "GAME OVER");
            record.completeSeen = record.completeSeen || complete;
            record.gameOverSeen = record.gameOverSeen || gameOver;
            if (left) {
                return;
            }
            const bool leaveNow = (leave == Leave::EscapeWhenComplete && complete) ||
                                  (leave == Leave::CloseWhenComplete && complete) ||
                                  (leave == Leave::EscapeAtOnce && record.missionFrames == 5) ||
                                  (leave == Leave::EscapeOnGameOver && gameOver);
            if (leaveNow) {
                left = true;
                FakePlatform::keyUp(frame + 1, SDLK_SPACE);
                if (leave == Leave::CloseWhenComplete) {
                    FakePlatform::quit(frame + 1);
                } else {
                    FakePlatform::keyPress(frame + 1, SDLK_ESCAPE);
                }
            }
        });
        game.run();
        record.frames = FakePlatform::frames();
        return record;
    }

    static std::vector<std::string> save(Uint32 cpu, Uint32 wins, const std::string& weapons) {
        std::vector<std::string> lines = {std::to_string(cpu), std::to_string(wins), "0"};
        for (char flag : weapons) {
            lines.push_back(std::string(1, flag));
        }
        return lines;
    }

    ScratchDir scratch;
};

std::string counterAt(const std::vector<DrawCall>& calls, int x0, int y) {
    std::string digits;
    for (int k = 0; k < 6; ++k) {
        for (const DrawCall& c : calls) {
            if (c.x == x0 + 8 * k && c.y == y) {
                digits += c.text;
                break;
            }
        }
    }
    return digits;
}

TEST_F(CycleTest, AWonMissionCountsAVictoryGrantsTheLootAndShowsInTheHangar) {
    const RunRecord run = play(0, Leave::EscapeWhenComplete);
    std::cout << "[ cycle    ] the whole cycle took " << run.frames << " frames, "
              << run.missionFrames << " of them in the mission" << std::endl;

    const std::vector<std::string> waves = {"1", "2"};
    EXPECT_EQ(run.wavesInOrder, waves);
    EXPECT_TRUE(run.completeSeen);
    EXPECT_FALSE(run.gameOverSeen);
    // Alderande grants the Disper, weapon 3.
    EXPECT_EQ(saveLines("Ace"), save(100, 1, "11100000"));

    ASSERT_FALSE(run.reopenedHangar.empty());
    EXPECT_EQ(counterAt(run.reopenedHangar, 224, 372), "000001");
    const DrawCall* disper = findText(run.reopenedHangar, "Disper");
    ASSERT_NE(disper, nullptr);
    EXPECT_EQ(disper->y, 432);
    const std::vector<DrawCall> available = drawsWithText(run.reopenedHangar, ": Disponible");
    ASSERT_EQ(available.size(), 3u);
    EXPECT_EQ(available[2].y, 432);
    EXPECT_EQ(available[2].g, 255);
    // The hangar reopens on the level and ship of the mission.
    EXPECT_TRUE(hasText(run.reopenedHangar, "> Alderande"));
    EXPECT_TRUE(hasText(run.reopenedHangar, "Moineau"));
}

TEST_F(CycleTest, WinningThePracticeLevelCountsNothingButTheProfileIsSaved) {
    const RunRecord run = play(1, Leave::EscapeWhenComplete);
    EXPECT_TRUE(run.completeSeen);
    EXPECT_EQ(saveLines("Ace"), save(100, 0, "11000000"));
    EXPECT_EQ(counterAt(run.reopenedHangar, 224, 372), "000000");
}

TEST_F(CycleTest, ALostMissionSavesTheProfileUnchanged) {
    const RunRecord run = play(2, Leave::EscapeOnGameOver);
    EXPECT_TRUE(run.gameOverSeen);
    EXPECT_FALSE(run.completeSeen);
    EXPECT_EQ(saveLines("Ace"), save(100, 0, "11000000"));
    EXPECT_EQ(run.hangarVisits, 2u);
}

TEST_F(CycleTest, LeavingBeforeTheLastWaveCountsNoVictory) {
    const RunRecord run = play(0, Leave::EscapeAtOnce);
    EXPECT_FALSE(run.completeSeen);
    EXPECT_EQ(run.missionFrames, 6u); // the sixth frame reads Escape
    EXPECT_EQ(saveLines("Ace"), save(100, 0, "11000000"));
    EXPECT_EQ(run.hangarVisits, 2u);
}

TEST_F(CycleTest, ClosingTheWindowOnceWonStillRecordsTheVictoryAndEndsTheGame) {
    const RunRecord run = play(0, Leave::CloseWhenComplete);
    EXPECT_TRUE(run.completeSeen);
    EXPECT_EQ(saveLines("Ace"), save(100, 1, "11100000"));
    // The hangar that follows ends in its first frame.
    ASSERT_FALSE(run.reopenedHangar.empty());
    EXPECT_EQ(run.hangarVisits, 2u);
}

TEST_F(CycleTest, AOneCharacterHeaderFliesAMissionOnAnEmptyPlanetName) {
    // ">" alone: no separator and no name. The mission still runs, on a
    // planet without waves, so it is complete at once and counts when won.
    writeIndex("Levels", {">", "Nowhere at all."});
    const RunRecord run = play(0, Leave::EscapeWhenComplete);
    EXPECT_TRUE(run.completeSeen);
    EXPECT_EQ(run.wavesInOrder, std::vector<std::string>{"0"});
    EXPECT_EQ(run.planetsShown, std::vector<std::string>{""});
    EXPECT_EQ(saveLines("Ace"), save(100, 1, "11000000"));
    EXPECT_TRUE(hasText(run.reopenedHangar, ">"));
}

TEST_F(CycleTest, QuittingFromTheHangarStartsNoMissionAndSavesNothing) {
    Game game;
    ASSERT_TRUE(game.init());
    FakePlatform::keyPress(1, SDLK_ESCAPE);
    FrameLog log;
    game.run();
    EXPECT_EQ(FakePlatform::frames(), 2u);
    for (const std::vector<DrawCall>& frame : log.frames()) {
        EXPECT_TRUE(isHangarFrame(frame));
    }
    EXPECT_EQ(readFile("Saves/Ace.txt"), "100 0 0 1 1 0 0 0 0 0 0\n");
}

} // namespace
