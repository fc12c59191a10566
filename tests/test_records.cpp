// SPDX-License-Identifier: GPL-3.0-or-later
// The pilots' records as files of Records/: what a mission scores, a
// pilot's file written and read back, the ten best of a planet kept with
// their recordings (and the recordings of those pushed out removed), a file
// the game cannot read in full neither crashing it nor lost without a word,
// and missions flown with an assist kept out of the best.

#include "Common/Log.h"
#include "Events/GameEvent.h"
#include "Records/HangarProgress.h"
#include "Records/MissionScore.h"
#include "Records/MissionTally.h"
#include "Records/PilotRecords.h"
#include "Records/RecordBook.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

GameEvent event(GameEventKind kind, bool ally, Uint32 size = 0) {
    GameEvent e;
    e.kind = kind;
    e.ally = ally;
    e.size = size;
    return e;
}

// A mission of 80 s, its clock's steps added up, that destroyed a 9-cell
// and a 3-cell ship and was hit twice (once on the shield), its ship back
// with 30 of its 40 armour.
MissionTally wonTally() {
    MissionTally tally;
    tally.begin(40);
    tally.count({event(GameEventKind::ShipDestroyed, false, 9),
                 event(GameEventKind::ArmourHit, true), event(GameEventKind::ArmourHit, false)},
                15000, 35);
    tally.count(
        {event(GameEventKind::ShieldHit, true), event(GameEventKind::ShipDestroyed, false, 3)},
        40000, 30);
    tally.count({}, 9000, 30);
    tally.count({event(GameEventKind::MissionComplete, false)}, 16000, 30);
    // After the mission is complete, nothing changes its time or armour.
    tally.count({event(GameEventKind::ArmourHit, true)}, 14000, 10);
    return tally;
}

TEST(MissionTallyTest, CountsKillsBySizeHitsTakenAndSettlesOnCompletion) {
    const MissionTally tally = wonTally();
    EXPECT_EQ(tally.kills(), 2u);
    EXPECT_EQ(tally.cellsDestroyed(), 12u);
    EXPECT_EQ(tally.hitsTaken(), 3u);
    EXPECT_TRUE(tally.complete());
    EXPECT_EQ(tally.time(), 80000u);
    EXPECT_EQ(tally.armourKept(), 30u);
}

TEST(MissionTallyTest, AnEscapeOrTheHeartLostSettlesTheMissionLost) {
    MissionTally escaped;
    escaped.begin(10);
    escaped.count({event(GameEventKind::EnemyEscaped, false)}, 12000, 10);
    escaped.count({event(GameEventKind::MissionComplete, false)}, 18000, 10);
    EXPECT_TRUE(escaped.enemyThrough());
    EXPECT_FALSE(escaped.complete());
    EXPECT_EQ(escaped.time(), 12000u);

    MissionTally destroyed;
    destroyed.begin(10);
    destroyed.count({event(GameEventKind::ShipDestroyed, true, 5)}, 7000, 0);
    EXPECT_TRUE(destroyed.heartDestroyed());
    EXPECT_EQ(destroyed.kills(), 0u);
    EXPECT_EQ(destroyed.armourKept(), 0u);
}

// A continue after a loss: the mission runs on, kills and time added up,
// and the completion that follows settles it won.
TEST(MissionTallyTest, AContinueReopensALostMissionThatIsThenWon) {
    MissionTally tally;
    tally.begin(20);
    tally.count({event(GameEventKind::ShipDestroyed, false, 4)}, 5000, 20);
    tally.count({event(GameEventKind::EnemyEscaped, false)}, 3000, 12);
    ASSERT_TRUE(tally.settled());
    tally.count({}, 4000, 12);
    tally.reopen();
    EXPECT_FALSE(tally.settled());
    EXPECT_FALSE(tally.enemyThrough());
    tally.count({event(GameEventKind::ShipDestroyed, false, 2)}, 6000, 20);
    tally.count({event(GameEventKind::MissionComplete, false)}, 1000, 18);
    EXPECT_TRUE(tally.complete());
    EXPECT_EQ(tally.kills(), 2u);
    EXPECT_EQ(tally.cellsDestroyed(), 6u);
    // The frames while "GAME OVER" showed are not the mission's time.
    EXPECT_EQ(tally.time(), 15000u);
    EXPECT_EQ(tally.armourKept(), 18u);
}

// With escapes that leave the wave (an assist), an escape loses nothing.
TEST(MissionTallyTest, AnEscapeThatLeavesTheWaveDoesNotSettleTheMission) {
    MissionTally tally;
    tally.begin(10, false);
    tally.count({event(GameEventKind::EnemyEscaped, false)}, 12000, 10);
    EXPECT_FALSE(tally.settled());
    tally.count({event(GameEventKind::MissionComplete, false)}, 8000, 7);
    EXPECT_TRUE(tally.complete());
    EXPECT_FALSE(tally.enemyThrough());
    EXPECT_EQ(tally.time(), 20000u);
}

TEST(MissionScoreTest, KillsByCellsTimeAndArmourBonusesAndContinuesHalving) {
    const MissionTally tally = wonTally();
    struct Case {
        bool won;
        int continues;
        Uint32 timeBonus;
        Uint32 armourBonus;
        Uint32 total;
    };
    // 12 cells are 120 points; 80 s leave 3000 - 800 of the time bonus;
    // 30 of 40 armour is three quarters of 2000.
    const Case cases[] = {
        {true, 0, 2200, 1500, 3820}, {true, 1, 2200, 1500, 1910}, {true, 2, 2200, 1500, 955},
        {true, 40, 2200, 1500, 0},   {false, 0, 0, 0, 120},
    };
    for (const Case& c : cases) {
        const MissionScore score = MissionScore::of(tally, c.won, c.continues);
        EXPECT_EQ(score.killPoints, 120u);
        EXPECT_EQ(score.timeBonus, c.timeBonus) << c.won << " " << c.continues;
        EXPECT_EQ(score.armourBonus, c.armourBonus) << c.won << " " << c.continues;
        EXPECT_EQ(score.total, c.total) << c.won << " " << c.continues;
    }
}

TEST(MissionScoreTest, ASlowMissionEarnsNoTimeBonusAndNeverLessThanNothing) {
    MissionTally slow;
    slow.begin(10);
    slow.count({event(GameEventKind::MissionComplete, false)}, 600000, 10);
    const MissionScore score = MissionScore::of(slow, true, 0);
    EXPECT_EQ(score.timeBonus, 0u);
    EXPECT_EQ(score.armourBonus, MissionScore::kArmourBonus);
}

RecordEntry entry(Uint32 score, const std::string& recording = "") {
    RecordEntry e;
    e.score = score;
    e.time = 1000 + score;
    e.kills = 3;
    e.hits = 1;
    e.date = "2026-12-31 18:00";
    e.recording = recording;
    return e;
}

TEST(PilotRecordsTest, WrittenAndReadBackTheSame) {
    PilotRecords records;
    records.markWon("Alderande");
    records.noteTime("Alderande", 83400);
    records.noteTime("Alderande", 90000);
    std::vector<RecordEntry> dropped;
    EXPECT_EQ(records.offer("Alderande", entry(500, "recordings/a.txt"), dropped), 1u);
    EXPECT_EQ(records.offer("Alderande", entry(900), dropped), 1u);
    EXPECT_EQ(records.offer("Planete a espaces", entry(10), dropped), 1u);

    std::vector<std::string> lines;
    std::istringstream text(records.text());
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    EXPECT_EQ(lines.front(), PilotRecords::kHeader);
    PilotRecords again;
    std::string why;
    ASSERT_TRUE(again.read(lines, why)) << why;
    EXPECT_EQ(again.text(), records.text());
    EXPECT_TRUE(again.hasWon("Alderande"));
    EXPECT_FALSE(again.hasWon("Planete a espaces"));
    const PlanetRecord* alderande = again.find("Alderande");
    ASSERT_NE(alderande, nullptr);
    EXPECT_EQ(alderande->fastest, 83400u);
    ASSERT_EQ(alderande->best.size(), 2u);
    EXPECT_EQ(alderande->best[0].score, 900u);
    EXPECT_EQ(alderande->best[1].recording, "recordings/a.txt");
}

TEST(PilotRecordsTest, APlanetKeepsItsTenBestAndAnEqualScoreRanksAfterTheOlder) {
    PilotRecords records;
    std::vector<RecordEntry> dropped;
    for (Uint32 score = 100; score <= 1000; score += 100) {
        records.offer("Faiz", entry(score, "recordings/" + std::to_string(score)), dropped);
    }
    EXPECT_TRUE(dropped.empty());
    // Lower than all ten: not among them.
    EXPECT_EQ(records.offer("Faiz", entry(50), dropped), 0u);
    EXPECT_TRUE(dropped.empty());
    // Equal to the fifth best: after it, and the lowest goes.
    EXPECT_EQ(records.offer("Faiz", entry(600, "recordings/new"), dropped), 6u);
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].score, 100u);
    const PlanetRecord* faiz = records.find("Faiz");
    ASSERT_EQ(faiz->best.size(), PilotRecords::kKept);
    EXPECT_EQ(faiz->best[4].recording, "recordings/600");
    EXPECT_EQ(faiz->best[5].recording, "recordings/new");
    EXPECT_EQ(faiz->best.back().score, 200u);
    EXPECT_FALSE(records.keepsRecording("recordings/100"));
}

TEST(PilotRecordsTest, LinesThatCannotBeReadAreNamedAndTheOthersKept) {
    const std::vector<std::string> lines = {
        PilotRecords::kHeader,
        "won\tAlderande",
        "entry\tAlderande\tlots\t1000\t1\t0\tdate\t",
        "entry\tAlderande\t300\t1000\t1\t0\tdate\trecordings/x.txt",
        "fastest\tAlderande\t-5",
        "garbage",
        "",
    };
    PilotRecords records;
    std::string why;
    EXPECT_FALSE(records.read(lines, why));
    EXPECT_EQ(why, "lines 3, 5, 6 cannot be read");
    EXPECT_TRUE(records.hasWon("Alderande"));
    ASSERT_EQ(records.find("Alderande")->best.size(), 1u);
    EXPECT_EQ(records.find("Alderande")->best[0].score, 300u);

    PilotRecords headless;
    EXPECT_FALSE(headless.read({"won\tFaiz"}, why));
    EXPECT_EQ(why, "line 1 cannot be read");
}

TEST(TimeTextTest, MinutesSecondsAndTenths) {
    EXPECT_EQ(timeText(0), "0:00.0");
    EXPECT_EQ(timeText(83450), "1:23.4");
    EXPECT_EQ(timeText(3600000), "60:00.0");
}

// The hangar's progress rows with more planets than the level panel has
// room for (a campaign and a few mods): the chosen planet's row is always
// among those drawn, every row stays above the bottom hint and below the
// entry's lines, and the heading says which rows of how many are shown.
TEST(HangarProgressTest, ManyPlanetsShowTheRowsAroundTheChosenOne) {
    std::vector<std::string> planets;
    for (int i = 1; i <= 60; ++i) {
        planets.push_back("Planete" + std::to_string(i));
    }
    PilotRecords records;
    records.markWon("Planete58");
    const std::size_t entryLines = 5;
    const int below = 50 + 12 * static_cast<int>(entryLines + 4);
    // 43 rows fit between the entry's lines and the hint.
    const struct {
        std::size_t selected;
        const char* range;
    } cases[] = {{0, " 1-43/60"}, {29, " 9-51/60"}, {57, " 18-60/60"}, {59, " 18-60/60"}};
    for (const auto& c : cases) {
        const std::vector<HangarProgress::Line> lines =
            HangarProgress::lines(planets, records, entryLines, c.selected, 1280, 720);
        ASSERT_EQ(lines.size(), 44u);
        const std::string rowText = HangarProgress::row(planets[c.selected], records);
        const auto chosen =
            std::find_if(lines.begin(), lines.end(),
                         [&](const HangarProgress::Line& l) { return l.text == rowText; });
        EXPECT_NE(chosen, lines.end()) << "the row of " << planets[c.selected];
        EXPECT_EQ(lines.front().text, std::string(HangarProgress::kHeading) + c.range);
        for (const HangarProgress::Line& line : lines) {
            EXPECT_GE(line.y, below) << line.text;
            EXPECT_LT(line.y + 8, 690) << line.text;
        }
    }
    // With room for them all, every row and the heading alone, as before.
    const std::vector<std::string> few(planets.begin(), planets.begin() + 10);
    const std::vector<HangarProgress::Line> lines =
        HangarProgress::lines(few, records, entryLines, 9, 1280, 720);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines.front().text, HangarProgress::kHeading);
    EXPECT_EQ(lines.back().text, HangarProgress::row("Planete10", records));
    EXPECT_EQ(lines.back().y, 678);
}

class RecordBookTest : public ::testing::Test {
protected:
    void SetUp() override { Log::redirect(&m_log); }
    void TearDown() override { Log::redirect(nullptr); }

    RecordedMission won(Uint32 score, const std::string& replay = "") const {
        RecordedMission mission;
        mission.pilot = "Ace";
        mission.planet = "Alderande";
        mission.won = true;
        mission.counted = true;
        mission.entry = entry(score);
        mission.replayFile = replay;
        return mission;
    }

    ScratchDir m_dir;
    std::ostringstream m_log;
    RecordBook m_book;
};

TEST_F(RecordBookTest, AWinIsMarkedRankedAndItsRecordingCopiedApartFromReplays) {
    writeFile("Replays/mission.txt", "the recording\n");
    EXPECT_EQ(m_book.keep(won(700, "Replays/mission.txt")), 1u);
    const PilotRecords records = m_book.load("Ace");
    EXPECT_TRUE(records.hasWon("Alderande"));
    ASSERT_EQ(records.find("Alderande")->best.size(), 1u);
    const std::string kept = records.find("Alderande")->best[0].recording;
    EXPECT_EQ(kept, "recordings/mission.txt");
    EXPECT_EQ(readFile("Records/" + kept), "the recording\n");
    EXPECT_EQ(readFile("Records/Ace.txt").rfind(PilotRecords::kHeader, 0), 0u);
    EXPECT_EQ(m_book.pilots(), std::vector<std::string>{"Ace"});
    EXPECT_TRUE(m_log.str().empty()) << m_log.str();
}

TEST_F(RecordBookTest, ARecordingPushedOutOfTheTenIsRemovedAndANameUsedAgainKeepsBoth) {
    for (Uint32 score = 1; score <= 10; ++score) {
        writeFile("Replays/m" + std::to_string(score) + ".txt", std::to_string(score));
        m_book.keep(won(score * 100, "Replays/m" + std::to_string(score) + ".txt"));
    }
    ASSERT_EQ(readFile("Records/recordings/m1.txt"), "1");
    // Replays/ pruned and its name taken again by a newer, better mission.
    writeFile("Replays/m10.txt", "newer");
    EXPECT_EQ(m_book.keep(won(5000, "Replays/m10.txt")), 1u);
    EXPECT_EQ(readFile("Records/recordings/m1.txt"), "") << "pushed out, its recording goes";
    EXPECT_EQ(readFile("Records/recordings/m10.txt"), "10");
    const PilotRecords records = m_book.load("Ace");
    const std::string newest = records.find("Alderande")->best[0].recording;
    EXPECT_EQ(newest, "recordings/m10-2.txt");
    EXPECT_EQ(readFile("Records/" + newest), "newer");
    // A mission below all ten is not kept, nor is its recording copied.
    writeFile("Replays/low.txt", "low");
    EXPECT_EQ(m_book.keep(won(1, "Replays/low.txt")), 0u);
    EXPECT_EQ(readFile("Records/recordings/low.txt"), "");
    EXPECT_EQ(m_book.load("Ace").find("Alderande")->best.size(), PilotRecords::kKept);
}

TEST_F(RecordBookTest, AssistedOrLostMissionsStayOutOfTheBest) {
    RecordedMission assisted = won(900);
    assisted.assisted = true;
    EXPECT_EQ(m_book.keep(assisted), 0u);
    RecordedMission lost = won(900);
    lost.won = false;
    EXPECT_EQ(m_book.keep(lost), 0u);
    const PilotRecords records = m_book.load("Ace");
    const PlanetRecord* alderande = records.find("Alderande");
    ASSERT_NE(alderande, nullptr);
    EXPECT_TRUE(alderande->best.empty());
    EXPECT_EQ(alderande->fastest, 0u);
    // The assisted win still counts as won when the profile counted it.
    EXPECT_TRUE(alderande->won);
}

TEST_F(RecordBookTest, AFileThatCannotBeReadInFullIsSaidKeptAsBadAndItsGoodLinesKept) {
    const std::string damaged = std::string(PilotRecords::kHeader) +
                                "\nwon\tFaiz\nentry\tFaiz\t12\x01\xff\n"
                                "entry\tFaiz\t300\t1000\t1\t0\tdate\t\n";
    writeFile("Records/Ace.txt", damaged);
    EXPECT_EQ(m_book.keep(won(700)), 1u);
    EXPECT_NE(m_log.str().find("Records/Ace.txt: line 3 cannot be read"), std::string::npos)
        << m_log.str();
    EXPECT_NE(m_log.str().find("Records/Ace.txt.bad"), std::string::npos) << m_log.str();
    EXPECT_EQ(readFile("Records/Ace.txt.bad"), damaged);
    const PilotRecords records = m_book.load("Ace");
    EXPECT_TRUE(records.hasWon("Faiz"));
    EXPECT_EQ(records.find("Faiz")->best.size(), 1u);
    EXPECT_TRUE(records.hasWon("Alderande"));
    // The copy of the damaged file is never written over by a later one,
    // in this game or the next.
    writeFile("Records/Ace.txt", "nonsense\n");
    m_log.str("");
    m_book.load("Ace");
    EXPECT_TRUE(m_log.str().empty()) << "said once a game: " << m_log.str();
    RecordBook().load("Ace");
    EXPECT_NE(m_log.str().find("Records/Ace.txt: line 1 cannot be read"), std::string::npos)
        << m_log.str();
    EXPECT_EQ(readFile("Records/Ace.txt.bad"), damaged);
}

TEST_F(RecordBookTest, APilotNameThatCannotNameAFileKeepsNoRecords) {
    for (const char* name : {"", ".", "..", "../Saves/Ace", "a/b"}) {
        RecordedMission mission = won(100);
        mission.pilot = name;
        EXPECT_EQ(m_book.keep(mission), 0u) << name;
    }
    EXPECT_TRUE(m_book.pilots().empty());
    EXPECT_EQ(readFile("Saves/Ace.txt"), "");
}

} // namespace
