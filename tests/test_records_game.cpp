// SPDX-License-Identifier: GPL-3.0-or-later
// A mission's results as the player of the game program meets them: the
// panel beside the overlay once a mission is complete or lost, the hangar's
// marks of the planets won with their best score and time, the records and
// the recording of the best kept in Records/ (the pilot's save left its
// eleven lines), and korvath --scores listing them, each recording
// verified. A game never configured shows and keeps none of it.

#include "App/ScoreList.h"
#include "Common/Log.h"
#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "Records/HangarProgress.h"
#include "Records/PilotRecords.h"
#include "Records/RecordBook.h"
#include "Records/ResultsPanel.h"
#include "Replay/ReplayRecorder.h"
#include "Settings/Settings.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr unsigned kSafetyFrames = 6000;
constexpr unsigned kSeed = 11;
constexpr int kPanelX = 448;
constexpr int kCharWidth = 8;
constexpr int kCharHeight = 8;

struct Box {
    int left;
    int top;
    int right;
    int bottom;
};

Box boxOf(const DrawCall& call) {
    return {call.x, call.y, call.x + kCharWidth * static_cast<int>(call.text.size()),
            call.y + kCharHeight};
}

bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The overlay's own texts and the rows under "GAME OVER": every text drawn
// from x 12 above the ships' region.
std::vector<DrawCall> overlayTexts(const std::vector<DrawCall>& calls) {
    std::vector<DrawCall> out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
                 [](const DrawCall& c) { return c.x == 12 && c.y <= 80; });
    return out;
}

// The panel's rows: texts from its left edge, longer than the one character
// of a ship's cell or a shot that may pass there.
std::vector<DrawCall> panelTexts(const std::vector<DrawCall>& calls) {
    std::vector<DrawCall> out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
                 [](const DrawCall& c) { return c.x == kPanelX && c.text.size() > 1; });
    return out;
}

// No panel row meets a text of the overlay, nor another panel row.
void expectApart(const std::vector<DrawCall>& calls) {
    const std::vector<DrawCall> panel = panelTexts(calls);
    const std::vector<DrawCall> overlay = overlayTexts(calls);
    ASSERT_FALSE(overlay.empty());
    for (std::size_t i = 0; i < panel.size(); ++i) {
        for (const DrawCall& designed : overlay) {
            EXPECT_FALSE(overlap(boxOf(panel[i]), boxOf(designed)))
                << "\"" << panel[i].text << "\" over \"" << designed.text << "\"";
        }
        for (std::size_t j = i + 1; j < panel.size(); ++j) {
            EXPECT_FALSE(overlap(boxOf(panel[i]), boxOf(panel[j])))
                << panel[i].text << " / " << panel[j].text;
        }
    }
}

std::string textStartingWith(const std::vector<DrawCall>& calls, const std::string& start) {
    for (const DrawCall& c : calls) {
        if (c.text.rfind(start, 0) == 0) {
            return c.text;
        }
    }
    return std::string();
}

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* item = readdir(dir)) {
            const std::string name = item->d_name;
            if (name != "." && name != "..") {
                names.push_back(name);
            }
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// What one run showed: the frame in which the awaited text first showed, and
// the hangar that opened after the mission.
struct MissionRun {
    std::vector<DrawCall> awaited;
    std::vector<DrawCall> hangarAfter;
    std::string recording;
    // Mission frames before it that showed a row of the panel.
    unsigned panelEarly = 0;
};

class RecordsGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(kSafetyFrames);
        Log::redirect(&m_log);
        writeIndex("Levels", {"> Tutoriel", "A first flight.", "> Breach", "They get through.",
                              "> Alderande", "Two waves of scouts."});
        writeIndex("Ships", {"Moineau"});
        // "m|]-]" in flight: the Gun and Cutter mounts on the heart's row.
        writePlayerShip("Moineau", {"[-[|m"});
        writeIndex("Saves", {"Ace"});
        writePilot("Ace", pilotSave(100, 0, false, "11000000"));
        for (const char* planet : {"Alderande", "Tutoriel", "Breach"}) {
            writeEnemyShip(planet, "scout", {"##m"});
        }
        writeWaveFile("Alderande", 1, "scout 50 0\n");
        writeWaveFile("Alderande", 2, "scout 50 0\nscout 50 40\n");
        writeWaveFile("Tutoriel", 1, "scout 50 0\n");
        // One scout on the top row, out of the guns' reach: it gets through.
        writeWaveFile("Breach", 1, "scout 0 -1200\n");
    }
    void TearDown() override {
        Log::redirect(nullptr);
        EXPECT_FALSE(FakePlatform::frameLimitHit());
    }

    // Launches the level `downs` steps down with Return, holds Space in the
    // mission until `awaited` shows, then leaves with Escape; the hangar
    // that opens next is left with Escape too.
    MissionRun play(int downs, const std::string& awaited, bool configured = true) {
        MissionRun run;
        Game game;
        if (configured) {
            game.configure(m_settings, false);
        }
        EXPECT_TRUE(game.init());
        ReplayRecorder recorder(game.world(), "test");
        game.setMissionTap(&recorder);
        game.addListener(&recorder);
        std::srand(kSeed);
        FakePlatform::setTicks(100000);
        for (int i = 0; i < downs; ++i) {
            FakePlatform::keyPress(static_cast<unsigned>(1 + 2 * i), SDLK_DOWN);
        }
        const auto launch = static_cast<unsigned>(1 + 2 * downs);
        FakePlatform::keyDown(launch, SDLK_RETURN);
        FakePlatform::keyUp(launch + 1, SDLK_RETURN);
        bool inMission = false;
        bool left = false;
        bool quitting = false;
        FrameLog log([&](unsigned frame, const std::vector<DrawCall>& calls) {
            if (hasText(calls, "CPU needed :")) {
                if (inMission && !quitting) {
                    run.hangarAfter = calls;
                    quitting = true;
                    FakePlatform::keyPress(frame + 1, SDLK_ESCAPE);
                }
                return;
            }
            if (textStartingWith(calls, "Vague numero ").empty()) {
                return;
            }
            if (!inMission) {
                FakePlatform::keyDown(frame + 1, SDLK_SPACE);
                inMission = true;
            }
            const bool panel =
                hasText(calls, ResultsPanel::kWonTitle) || hasText(calls, ResultsPanel::kLostTitle);
            if (!left && !hasText(calls, awaited) && panel) {
                ++run.panelEarly;
            }
            if (!left && hasText(calls, awaited)) {
                left = true;
                run.awaited = calls;
                FakePlatform::keyUp(frame + 1, SDLK_SPACE);
                FakePlatform::keyPress(frame + 2, SDLK_ESCAPE);
            }
        });
        game.run();
        run.recording = recorder.lastFile();
        return run;
    }

    ScratchDir m_scratch;
    Settings m_settings;
    std::ostringstream m_log;
};

TEST_F(RecordsGameTest, AWonMissionShowsItsResultsBesideTheOverlayUntilEscape) {
    const MissionRun run = play(2, "Mission accomplie !");
    const std::vector<DrawCall>& frame = run.awaited;
    ASSERT_FALSE(frame.empty());
    // The designed texts stay where and as they are.
    const DrawCall* complete = findText(frame, "Mission accomplie !");
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(complete->x, 12);
    EXPECT_EQ(complete->y, 30);
    const DrawCall* title = findText(frame, ResultsPanel::kWonTitle);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x, kPanelX);
    EXPECT_EQ(title->y, 30);
    // Alderande grants the Disper, which Ace lacks; three scouts of three cells.
    EXPECT_TRUE(hasText(frame, "Butin : Disper"));
    EXPECT_TRUE(hasText(frame, "Ennemis detruits : 3"));
    EXPECT_FALSE(textStartingWith(frame, "Temps : ").empty());
    EXPECT_FALSE(textStartingWith(frame, "Coups recus : ").empty());
    const std::string score = textStartingWith(frame, "Score : ");
    ASSERT_FALSE(score.empty());
    EXPECT_GE(std::stoul(score.substr(8)), 90u) << "three scouts of three cells at least";
    EXPECT_TRUE(hasText(frame, "Classement : 1er de vos 10 meilleurs"));
    EXPECT_FALSE(hasText(frame, ResultsPanel::kAssisted));
    // Alderande is the index's last planet: its win tells the ending.
    EXPECT_TRUE(hasText(frame, ResultsPanel::kEnding[0]));
    expectApart(frame);
    EXPECT_EQ(run.panelEarly, 0u) << "no panel while the mission is flown";
    EXPECT_FALSE(run.hangarAfter.empty()) << "Escape goes straight back to the hangar";
}

TEST_F(RecordsGameTest, APracticeWinGrantsNoLootAndOnlyTheLastPlanetTellsTheEnding) {
    const MissionRun run = play(0, "Mission accomplie !");
    EXPECT_TRUE(hasText(run.awaited, ResultsPanel::kWonTitle));
    EXPECT_TRUE(hasText(run.awaited, "Butin : aucun (entrainement)"));
    EXPECT_FALSE(hasText(run.awaited, ResultsPanel::kEnding[0]));
    EXPECT_EQ(run.panelEarly, 0u);
    // Completed, the practice planet is marked too, though it counts no victory.
    EXPECT_FALSE(textStartingWith(run.hangarAfter, "[X] Tutoriel").empty());
    EXPECT_FALSE(textStartingWith(run.hangarAfter, "[ ] Alderande").empty());
    EXPECT_EQ(saveLines("Ace")[1], "0");
}

TEST_F(RecordsGameTest, ALostMissionShowsItsCauseFramedAndLargerBesideGameOver) {
    const MissionRun run = play(1, "GAME OVER");
    const std::vector<DrawCall>& frame = run.awaited;
    const DrawCall* banner = findText(frame, "GAME OVER");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->x, 12);
    EXPECT_EQ(banner->y, 30);
    EXPECT_EQ(banner->r, 255);
    EXPECT_EQ(banner->g, 255);
    EXPECT_EQ(banner->b, 255);
    const DrawCall* title = findText(frame, ResultsPanel::kLostTitle);
    ASSERT_NE(title, nullptr);
    EXPECT_GT(title->x, banner->x + 8 * 9);
    EXPECT_TRUE(hasText(frame, ResultsPanel::kEnemyCause));
    EXPECT_FALSE(hasText(frame, ResultsPanel::kHeartCause));
    EXPECT_TRUE(hasText(frame, "Butin : aucun"));
    EXPECT_TRUE(hasText(frame, "Ennemis detruits : 0"));
    EXPECT_FALSE(hasText(frame, ResultsPanel::kWonTitle));
    // Its rows further apart than the won panel's ten pixels.
    const std::vector<DrawCall> panel = panelTexts(frame);
    ASSERT_GE(panel.size(), 6u);
    for (std::size_t i = 1; i < panel.size(); ++i) {
        EXPECT_GT(panel[i].y - panel[i - 1].y, 10);
    }
    expectApart(frame);
    // A lost mission takes no place among the best.
    const PilotRecords records = RecordBook().load("Ace");
    EXPECT_FALSE(records.hasWon("Breach"));
    const PlanetRecord* breach = records.find("Breach");
    EXPECT_TRUE(breach == nullptr || breach->best.empty());
}

TEST_F(RecordsGameTest, TheHangarMarksThePlanetWonWithItsBestScoreAndTime) {
    const MissionRun run = play(2, "Mission accomplie !");
    const std::string score = textStartingWith(run.awaited, "Score : ").substr(8);
    const std::string time = textStartingWith(run.awaited, "Temps : ").substr(8);
    const std::vector<DrawCall>& hangar = run.hangarAfter;
    ASSERT_FALSE(hangar.empty());
    EXPECT_TRUE(hasText(hangar, HangarProgress::kHeading));
    const std::string won = textStartingWith(hangar, "[X] Alderande");
    ASSERT_FALSE(won.empty());
    const std::string digits = std::string(6 - score.size(), '0') + score;
    EXPECT_NE(won.find(" " + digits + " "), std::string::npos) << won;
    EXPECT_NE(won.find(time), std::string::npos) << won;
    EXPECT_FALSE(textStartingWith(hangar, "[ ] Breach").empty());
    EXPECT_FALSE(textStartingWith(hangar, "[ ] Tutoriel").empty());
    // In the level panel's half, below the entry's lines and clear of them.
    const DrawCall* heading = findText(hangar, HangarProgress::kHeading);
    EXPECT_EQ(heading->x, 640);
    for (const DrawCall& c : hangar) {
        if (c.x == 640 && c.text.rfind("[", 0) != 0 && c.text != HangarProgress::kHeading) {
            EXPECT_LT(c.y + 8, heading->y) << c.text;
        }
    }
    EXPECT_LT(findText(hangar, won)->y + 8, 690);
}

TEST_F(RecordsGameTest, RecordsAndTheBestRecordingGoToRecordsAndSavesKeepsItsOwnFiles) {
    const MissionRun run = play(2, "Mission accomplie !");
    ASSERT_FALSE(run.recording.empty());
    const PilotRecords records = RecordBook().load("Ace");
    ASSERT_TRUE(records.hasWon("Alderande"));
    const PlanetRecord* alderande = records.find("Alderande");
    ASSERT_EQ(alderande->best.size(), 1u);
    EXPECT_GT(alderande->fastest, 0u);
    const std::string kept = alderande->best[0].recording;
    EXPECT_EQ(kept.rfind("recordings/", 0), 0u) << kept;
    EXPECT_EQ(readFile("Records/" + kept), readFile(run.recording));
    EXPECT_EQ(filesIn("Saves"), (std::vector<std::string>{"Ace.txt", "index.txt"}));
    EXPECT_EQ(saveLines("Ace").size(), 11u);
}

TEST_F(RecordsGameTest, ScoresListsEachEntryAndMarksOneWhoseRecordingDoesNotVerify) {
    play(2, "Mission accomplie !");
    FakePlatform::reset();
    std::ostringstream fine;
    EXPECT_EQ(listScores(fine), 0) << m_log.str();
    const std::string table = fine.str();
    EXPECT_EQ(table.rfind("Pilot", 0), 0u) << table;
    std::istringstream lines(table);
    std::string heading;
    std::string row;
    std::getline(lines, heading);
    std::getline(lines, row);
    EXPECT_EQ(row.rfind("Ace", 0), 0u) << table;
    EXPECT_NE(row.find("Alderande"), std::string::npos) << table;
    EXPECT_NE(row.find("verified"), std::string::npos) << table;
    EXPECT_EQ(row.find("DOES NOT VERIFY"), std::string::npos) << table;
    EXPECT_EQ(table.find("Il y a "), std::string::npos) << "only the table on standard output";

    // A score raised by hand in the records file is not the recording's.
    const std::string recordsFile = readFile("Records/Ace.txt");
    const PilotRecords before = RecordBook().load("Ace");
    const std::string score = std::to_string(before.find("Alderande")->best[0].score);
    std::string raised = recordsFile;
    raised.replace(raised.find("\t" + score + "\t"), score.size() + 2, "\t999999\t");
    writeFile("Records/Ace.txt", raised);
    FakePlatform::reset();
    std::ostringstream forged;
    EXPECT_EQ(listScores(forged), 1);
    EXPECT_NE(forged.str().find("DOES NOT VERIFY (the score is not the recording's)"),
              std::string::npos)
        << forged.str();
    writeFile("Records/Ace.txt", recordsFile);

    // The kept recording's final state altered: it no longer plays as recorded.
    const PilotRecords records = RecordBook().load("Ace");
    const std::string path = "Records/" + records.find("Alderande")->best[0].recording;
    std::string text = readFile(path);
    const std::size_t final = text.rfind("final ");
    ASSERT_NE(final, std::string::npos);
    text[final + 6] = text[final + 6] == '0' ? '1' : '0';
    writeFile(path, text);
    FakePlatform::reset();
    std::ostringstream marked;
    EXPECT_EQ(listScores(marked), 1);
    EXPECT_NE(marked.str().find("DOES NOT VERIFY"), std::string::npos) << marked.str();
    EXPECT_EQ(marked.str().find("verified"), std::string::npos) << marked.str();
}

TEST_F(RecordsGameTest, ScoresSaysSoWhenNothingIsKept) {
    std::ostringstream out;
    EXPECT_EQ(listScores(out), 0);
    EXPECT_EQ(out.str(), "No high scores yet: Records/ keeps none.\n");
}

TEST_F(RecordsGameTest, AnInvulnerableFlightSaysItIsOutOfTheHighScores) {
    Game game;
    game.configure(m_settings, false);
    ASSERT_TRUE(game.init());
    game.prepareFlight(1, true);
    game.boardShip("Moineau");
    game.getScore().load("Ace");
    std::srand(kSeed);
    FakePlatform::setTicks(100000);
    std::vector<DrawCall> complete;
    FrameLog log([&](unsigned frame, const std::vector<DrawCall>& calls) {
        if (frame == 1) {
            FakePlatform::keyDown(frame + 1, SDLK_SPACE);
        }
        if (complete.empty() && hasText(calls, "Mission accomplie !")) {
            complete = calls;
            FakePlatform::keyUp(frame + 1, SDLK_SPACE);
            FakePlatform::keyPress(frame + 2, SDLK_ESCAPE);
        }
    });
    game.rush("Alderande");
    ASSERT_FALSE(complete.empty());
    EXPECT_TRUE(hasText(complete, ResultsPanel::kAssisted));
    EXPECT_TRUE(hasText(complete, "Butin : aucun (invulnerable)"));
    EXPECT_TRUE(textStartingWith(complete, "Classement").empty());
    EXPECT_FALSE(hasText(complete, ResultsPanel::kEnding[0]));
}

TEST_F(RecordsGameTest, AGameNeverConfiguredShowsAndKeepsNoResults) {
    const MissionRun run = play(2, "Mission accomplie !", false);
    ASSERT_FALSE(run.awaited.empty());
    EXPECT_TRUE(panelTexts(run.awaited).empty());
    EXPECT_FALSE(hasText(run.hangarAfter, HangarProgress::kHeading));
    EXPECT_TRUE(filesIn("Records").empty());
}

} // namespace
