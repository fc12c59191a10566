// SPDX-License-Identifier: GPL-3.0-or-later
// Replays: every mission is recorded into Replays/ as a small text file that
// plays again exactly; a bad file is refused in one line and never crashes
// or hangs the game; the folder keeps the newest fifty; a recording that
// cannot be written costs the recording only; a replay played against
// edited data, or an edited replay, says what differs and where.

#include "App/ReplayRun.h"
#include "Autopilot.h"
#include "Common/Log.h"
#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "Replay/ReplayRecorder.h"
#include "Replay/ReplayText.h"
#include "Settings/Options.h"
#include "Settings/Settings.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// ---- The file's text ----

Replay sampleReplay() {
    // The tests below search the text of this replay for exact pieces and name its line numbers. A
    // changed value, or one more reload, file or run, has to be followed there.
    Replay replay;
    replay.gameVersion = "1.2.3";
    replay.planet = "Alderande";
    replay.ship = "Moineau";
    replay.pilot = {"Ace", 100, 4, true, "10100001"};
    replay.seed = 4242;
    replay.clockStart = 7000;
    replay.features.pause = true;
    replay.features.help = true;
    replay.nearest = {120, 340};
    replay.nearestRow = {-10000, 360};
    replay.heart = {1250, 364};
    // The reader wants weapon identifiers in rising order, and both clocks lie before the
    // mission's start at 7000.
    replay.reloads = {{1, 6800}, {4, 6990}};
    replay.files = {{"Levels/Alderande/w_1.txt", 0x0123456789abcdefULL},
                    {"Ships/Moineau.txt", 0xfedcba9876543210ULL}};
    replay.startHash = 0x1111222233334444ULL;
    FrameRun still;
    still.step = 16;
    still.count = 60;
    still.controls.held.set(actionIndex(Action::FireAll));
    // Copied from the run before, so the fire action stays held in the last frame as well.
    FrameRun moving = still;
    moving.count = 1;
    moving.controls.yRel = -24;
    moving.controls.x = 640;
    moving.controls.y = 336;
    moving.controls.pressed.set(actionIndex(Action::Help));
    moving.controls.close = true;
    moving.controls.alt = true;
    replay.runs = {still, moving};
    // The check belongs to the state after frame 60, where the first run ends. The two runs add up
    // to 60 + 1 = 61 frames, and frameCount has to agree or the reader refuses the file.
    replay.checks = {{60, 0xaaaabbbbccccddddULL}};
    replay.outcome = ReplayOutcome::Escaped;
    replay.frameCount = 61;
    replay.firstWave = 1;
    replay.finalHash = 0x5555666677778888ULL;
    return replay;
}

// Fields are compared one by one first, because a field the writer forgot would go unnoticed if
// only the texts were compared.
TEST(ReplayText, ReadsBackEverythingItWrites) {
    const Replay written = sampleReplay();
    const std::string text = replayText(written);
    Replay read;
    std::string why;
    ASSERT_TRUE(parseReplay(text, read, why)) << why;
    EXPECT_EQ(read.gameVersion, "1.2.3");
    EXPECT_EQ(read.planet, "Alderande");
    EXPECT_EQ(read.ship, "Moineau");
    EXPECT_EQ(read.pilot.name, "Ace");
    EXPECT_EQ(read.pilot.cpu, 100u);
    EXPECT_EQ(read.pilot.wins, 4u);
    EXPECT_TRUE(read.pilot.shield);
    EXPECT_EQ(read.pilot.weapons, "10100001");
    EXPECT_EQ(read.seed, 4242u);
    EXPECT_EQ(read.clockStart, 7000u);
    EXPECT_TRUE(read.features.pause);
    EXPECT_TRUE(read.features.help);
    EXPECT_FALSE(read.features.pad);
    EXPECT_EQ(read.nearestRow.x, -10000);
    EXPECT_EQ(read.heart.y, 364);
    ASSERT_EQ(read.reloads.size(), 2u);
    EXPECT_EQ(read.reloads[1].weapId, 4);
    EXPECT_EQ(read.reloads[1].clock, 6990u);
    ASSERT_EQ(read.files.size(), 2u);
    EXPECT_EQ(read.files[1].path, "Ships/Moineau.txt");
    EXPECT_EQ(read.files[1].hash, 0xfedcba9876543210ULL);
    ASSERT_EQ(read.runs.size(), 2u);
    EXPECT_EQ(read.runs[0].count, 60u);
    EXPECT_TRUE(read.runs[1].controls == written.runs[1].controls);
    EXPECT_EQ(read.runs[1].step, 16u);
    ASSERT_EQ(read.checks.size(), 1u);
    EXPECT_EQ(read.checks[0].hash, 0xaaaabbbbccccddddULL);
    EXPECT_EQ(read.outcome, ReplayOutcome::Escaped);
    EXPECT_EQ(read.frameCount, 61u);
    EXPECT_EQ(read.finalHash, 0x5555666677778888ULL);
    // Writing the result again covers the fields not looked at above, such as the starting hash
    // and the first wave.
    EXPECT_EQ(replayText(read), text);
}

// A recording of the first format has no features line: it was played with
// none of them, and reads so.
TEST(ReplayText, ReadsAFileOfTheFirstFormatAsPlayedWithoutFeatures) {
    std::string text = replayText(sampleReplay());
    // Both edits are needed to make a file of the older format: the 16 characters of the heading
    // are replaced, and the 20 of the features line, its line end included, are taken out.
    text.replace(text.find("korvath replay 2"), 16, "korvath replay 1");
    text.erase(text.find("features pause help\n"), 20);
    Replay read;
    std::string why;
    ASSERT_TRUE(parseReplay(text, read, why)) << why;
    EXPECT_FALSE(read.features.pause);
    EXPECT_FALSE(read.features.help);
    EXPECT_EQ(read.frameCount, 61u);
}

// An action set of one action, as a frame line writes it.
std::string oneAction(Action action) {
    // Actions are bits of a hexadecimal number written without leading zeros. Bit 10 gives 1 << 2,
    // the digit 4, followed by 10 / 4 = 2 zeros: "400".
    const char* digits = "0123456789abcdef";
    const std::size_t bit = actionIndex(action);
    return std::string(1, digits[1U << (bit % 4)]) + std::string(bit / 4, '0');
}

TEST(ReplayText, FoldsARunOfIdenticalFramesIntoOneLine) {
    const std::string text = replayText(sampleReplay());
    // Fire all held through the 61 frames, help pressed in the last; its
    // close request and Alt flagged.
    const std::string fire = oneAction(Action::FireAll);
    // A frame line holds the step, the held and the pressed actions, four numbers for position and
    // movement, and the flags, with "-" for none. The count follows as *60 and is left out for a
    // single frame. The check stands right after the last frame it covers.
    EXPECT_NE(text.find("\ncontrols\n16 " + fire + " 0 0 0 0 0 - *60\n= 60 aaaabbbbccccdddd\n16 " +
                        fire + " " + oneAction(Action::Help) + " 640 336 0 -24 ca\nend\n"),
              std::string::npos)
        << text;
}

// The action set of the first action beyond the game's list, as a frame
// line writes it.
std::string unknownAction() {
    return oneAction(Action::Count);
}

// One change to the sample's text and the start of the one line the reader
// must give for it.
struct BadText {
    // The first place where from occurs is the one replaced, so from must be long enough to hit
    // the intended line. why need only be the beginning of the message.
    const char* what;
    std::string from;
    std::string to;
    std::string why;
};

// GoogleTest finds this by its name and parameter type and uses it to show the case.
void PrintTo(const BadText& bad, std::ostream* out) {
    *out << bad.what;
}

class ReplayRefusal : public ::testing::TestWithParam<BadText> {};

TEST_P(ReplayRefusal, SaysWhatIsWrongWhereAndKeepsNothing) {
    std::string text = replayText(sampleReplay());
    const BadText& bad = GetParam();
    // A case whose text no longer occurs in the sample has to fail here; otherwise the unchanged
    // replay would be tested.
    const std::size_t at = text.find(bad.from);
    ASSERT_NE(at, std::string::npos) << bad.from;
    text.replace(at, bad.from.size(), bad.to);
    Replay replay;
    std::string why;
    EXPECT_FALSE(parseReplay(text, replay, why));
    // rfind from position 0 can match only at the very start, so this asks whether the message
    // begins with the expected words.
    EXPECT_EQ(why.rfind(bad.why, 0), 0u) << bad.what << ": " << why;
    // A refusal must leave no frames behind, even when the fault lies after lines that were read
    // well.
    EXPECT_TRUE(replay.runs.empty());
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, ReplayRefusal,
    ::testing::Values(
        BadText{"another file", "korvath replay 2", "> Alderande", "not a Korvath replay"},
        BadText{"a newer format", "korvath replay 2", "korvath replay 3",
                "written in replay format 3 by a newer game; this one reads 2"},
        BadText{"a feature of a newer game", "features pause help", "features pause rewind",
                "line 9: the feature \"rewind\" is not one this game has"},
        BadText{"no features", "features pause help", "features ",
                "line 9: \"features ...\" expected"},
        BadText{"a line missing", "clock 7000\n", "", "line 8: \"clock ...\" expected"},
        BadText{"binary", "ship Moineau", std::string("ship Moi\0eau", 12), "line 4: a control"},
        BadText{"a long line", "ship Moineau", "ship " + std::string(600, 'x'), "line 4: longer"},
        BadText{"a folder in a name", "ship Moineau", "ship ../../Moineau", "line 4: bad ship"},
        BadText{"an aim of two points", "aim 120 340 -10000 360 1250 364", "aim 120 340 1 2",
                "line 10: \"aim\" needs three points"},
        BadText{"reloads out of order", "reload 4 6990", "reload 1 6990",
                "line 12: 1 is out of range (2 to 8)"},
        BadText{"no number", "seed 4242", "seed 42a2", "line 7: \"42a2\" is not a number"},
        BadText{"a huge step", "16 100 0", "99999999999 100 0", "line 17: 99999999999 is out"},
        BadText{"an unknown action", "16 100 0", "16 " + unknownAction() + " 0",
                "line 17: \"" + unknownAction() + "\""},
        BadText{"bad flags", "-24 ca", "-24 ac", "line 19: \"ac\" are not frame flags"},
        BadText{"a run of nothing", "*60", "*0", "line 17: a run of no frames"},
        BadText{"days of frames", "*60", "*2000000", "line 19: more than 2000000 frames"},
        BadText{"a check out of order", "= 60 ", "= 61 ", "line 18: 61 is out of range"},
        BadText{"a short hash", "= 60 aaaabbbbccccdddd", "= 60 aaaa", "line 18: \"aaaa\" is not"},
        BadText{"a wrong count", "frames 61", "frames 62", "line 22: the frame count"},
        BadText{"an unknown outcome", "lost by escape", "lost at sea", "line 21: unknown"},
        BadText{"more at the end", "5555666677778888\n", "5555666677778888\nmore\n",
                "line 25: more after the final state"}),
    [](const ::testing::TestParamInfo<BadText>& info) {
        // Test names may hold only letters, digits and underscores, so "*" or a space becomes "_".
        // The labels must still differ after that. The cast is there because isalnum is undefined
        // for negative characters.
        std::string name;
        for (const char c : std::string(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        return name;
    });

// Tries each length from nothing to all but the last character. Even a file that lacks only its
// final line end is refused, so a recording broken off while being written cannot pass for a whole
// one.
TEST(ReplayText, RefusesTheFileCutShortAnywhere) {
    const std::string text = replayText(sampleReplay());
    for (std::size_t size = 0; size < text.size(); ++size) {
        Replay replay;
        std::string why;
        EXPECT_FALSE(parseReplay(text.substr(0, size), replay, why)) << size;
        // Size 0 is tested first, as there is no character before it to look at.
        const bool lineEnd = size == 0 || text[size - 1] == '\n';
        const std::string expected =
            lineEnd ? (size == 0 ? "empty" : "cut short after line") : "cut short (no line end)";
        EXPECT_NE(why.find(expected), std::string::npos) << size << ": " << why;
    }
}

TEST(ReplayText, RefusesAnEnormousFileAndAMissingOne) {
    ScratchDir dir;
    Replay replay;
    std::string why;
    // The limit applies to text already in memory as well as to files, and one byte over it is
    // enough.
    EXPECT_FALSE(parseReplay(std::string(kMostReplayBytes + 1, 'x'), replay, why));
    EXPECT_EQ(why, "larger than 32 MB");
    writeFile("big.txt", std::string(kMostReplayBytes + 10, '\n'));
    EXPECT_FALSE(readReplay("big.txt", replay, why));
    EXPECT_EQ(why, "larger than 32 MB");
    EXPECT_FALSE(readReplay("missing.txt", replay, why));
    EXPECT_EQ(why, "cannot be read");
    // A pipe nobody writes to would be waited on for ever; a folder reads as nothing.
    ASSERT_EQ(mkfifo("pipe.txt", 0600), 0);
    EXPECT_FALSE(readReplay("pipe.txt", replay, why));
    EXPECT_EQ(why, "is not a file");
    ASSERT_EQ(mkdir("folder.txt", 0700), 0);
    EXPECT_FALSE(readReplay("folder.txt", replay, why));
    EXPECT_EQ(why, "is not a file");
}

// ---- The command line ----

struct ReplayArguments {
    // What follows the program's name on the command line, and what must be understood from it.
    std::vector<const char*> argv;
    std::string path;
    bool verify;
};

class ReplayOption : public ::testing::TestWithParam<ReplayArguments> {};

TEST_P(ReplayOption, NamesTheFileToPlayAndHowTheLastOneGivenWins) {
    // parseCommandLine expects the arguments as main receives them, so the program's name goes in
    // front.
    std::vector<const char*> argv = GetParam().argv;
    argv.insert(argv.begin(), "korvath");
    const CommandLine command =
        parseCommandLine(static_cast<int>(argv.size()), argv.data(), "1.0.0");
    EXPECT_TRUE(command.play);
    EXPECT_EQ(command.options.replayPath, GetParam().path);
    EXPECT_EQ(command.options.verify, GetParam().verify);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, ReplayOption,
    ::testing::Values(ReplayArguments{{}, "", false},
                      ReplayArguments{{"--replay", "a.txt"}, "a.txt", false},
                      ReplayArguments{{"--verify=b.txt"}, "b.txt", true},
                      ReplayArguments{{"--verify", "b.txt", "--replay", "a.txt"}, "a.txt", false},
                      ReplayArguments{
                          {"--replay", "a.txt", "--mute", "--verify", "b.txt"}, "b.txt", true}));

// The option is the last argument here, so there is no value to take; the game does not start and
// the status is 2.
TEST(ReplayOption, WithoutAFileIsAUsageError) {
    for (const char* option : {"--replay", "--verify"}) {
        const char* argv[] = {"korvath", option};
        const CommandLine command = parseCommandLine(2, argv, "1.0.0");
        EXPECT_FALSE(command.play);
        EXPECT_EQ(command.status, 2);
        EXPECT_EQ(command.errors.rfind("korvath: " + std::string(option) + " needs a value", 0), 0u)
            << command.errors;
    }
    EXPECT_NE(usageText().find("--verify FILE"), std::string::npos);
}

// ---- Recording and playing again ----

constexpr unsigned kSeed = 77;

// Flies a short sortie in a scratch folder and plays its recording again. fly() leaves the file
// and the number of frames flown, verify() the verdict, and both write their messages to m_log.
class ReplayGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(20000);
        writeScoutSortie();
        // m_log dies with the test, so TearDown has to take the redirection back, or later
        // messages would go to a stream that is gone.
        Log::redirect(&m_log);
    }
    void TearDown() override { Log::redirect(nullptr); }

    // Flies the sortie (up to frames mission frames) with a recorder
    // following; the file it wrote, if any.
    std::string fly(unsigned frames = 20000) {
        Game game;
        EXPECT_TRUE(game.init());
        // Seeded after init(), so that whatever init() may have drawn does not shift the numbers
        // of the flight.
        std::srand(kSeed);
        ReplayRecorder recorder(game.world(), "test");
        // The recorder is attached twice, as mission tap and as listener. It is declared after the
        // game it refers to and therefore goes first when the function ends.
        game.setMissionTap(&recorder);
        game.addListener(&recorder);
        Autopilot pilot(game, {{"Alderande", "Moineau"}}, frames);
        game.run();
        // Reaching the limit would mean that the run was stopped from outside instead of ending by
        // itself.
        EXPECT_FALSE(FakePlatform::frameLimitHit());
        m_frames = pilot.results().empty() ? 0 : pilot.results()[0].frames;
        return recorder.lastFile();
    }

    int verify(const std::string& file) {
        // The log is emptied so that afterwards it holds only what the verification said; the
        // tests compare it whole.
        FakePlatform::reset();
        m_log.str("");
        return verifyReplay(file);
    }

    std::vector<std::string> replayFiles() const {
        std::vector<std::string> names;
        if (fs::is_directory("Replays")) {
            for (const auto& entry : fs::directory_iterator("Replays")) {
                names.push_back(entry.path().filename().string());
            }
        }
        // A folder is listed in no particular order. The names begin with the date, so sorting
        // puts the oldest recording first.
        std::sort(names.begin(), names.end());
        return names;
    }

    ScratchDir m_dir;
    std::ostringstream m_log;
    unsigned m_frames = 0;
};

TEST_F(ReplayGameTest, AWonMissionIsRecordedAndVerifiesAsWon) {
    const std::string file = fly();
    ASSERT_FALSE(file.empty()) << m_log.str();
    EXPECT_EQ(replayFiles().size(), 1u);
    // Replays/2026-12-31_10-53-04_Ace_Alderande.txt
    const std::string name = fs::path(file).filename().string();
    // Only the length of the date is compared, as its value changes with each run; the 19
    // characters of date and time are skipped on the next line.
    EXPECT_EQ(name.size(), std::string("2026-12-31_10-53-04_Ace_Alderande.txt").size()) << name;
    EXPECT_EQ(name.substr(19), "_Ace_Alderande.txt");

    Replay replay;
    std::string why;
    ASSERT_TRUE(readReplay(file, replay, why)) << why;
    EXPECT_EQ(replay.ship, "Moineau");
    EXPECT_EQ(replay.pilot.name, "Ace");
    // 40 CPU and the Gun alone are what a pilot without a save begins with.
    EXPECT_EQ(replay.pilot.cpu, 40u);
    EXPECT_EQ(replay.pilot.weapons, "10000000");
    EXPECT_EQ(replay.outcome, ReplayOutcome::Won);
    EXPECT_GE(replay.frameCount, m_frames);
    // One check for each full stretch; the division drops the rest. With a stretch of 60, a
    // mission of 150 frames holds 2 checks.
    EXPECT_EQ(replay.checks.size(), replay.frameCount / kCheckEvery);
    EXPECT_LT(fs::file_size(file), 20000u);
    // The victory was saved as usual.
    EXPECT_EQ(saveLines("Ace")[1], "1");

    // Status 0 is for a replay that ends exactly as recorded, and then this one line is all that
    // is said.
    EXPECT_EQ(verify(file), 0) << m_log.str();
    EXPECT_EQ(m_log.str(), "korvath: verify Alderande: won, " + std::to_string(replay.frameCount) +
                               " frames, final state " + hashText(replay.finalHash) +
                               ": as recorded\n");
}

// A mission begins with what the one before it left: weapons still
// reloading, the guided weapons' aiming points, the pause before the first
// wave after a wave destroyed just before leaving. Each recording still
// verifies on its own.
TEST_F(ReplayGameTest, MissionsFlownOneAfterAnotherEachVerifyAlone) {
    writeIndex("Levels", {"> Alderande", "Scouts.", "> Cible", "One scout ahead."});
    writeIndex("Ships", {"Moineau", "Nu"});
    writePlayerShip("Nu", {"#m#"}); // no weapon: the scouts fly through
    writeEnemyShip("Cible", "scout", {"##m"});
    writeWaveFile("Cible", 1, "scout 50 0\n");
    writeWaveFile("Cible", 2, "scout 50 0\n");
    Game game;
    ASSERT_TRUE(game.init());
    std::srand(kSeed);
    std::vector<std::string> files;
    // lastFile() knows only the latest recording, so this recorder notes the path after each
    // mission. The base method has to run first, for it is the one that finishes the file. files
    // is declared earlier and outlives the reference kept here.
    struct Keeper : ReplayRecorder {
        Keeper(Game& g, std::vector<std::string>& f) : ReplayRecorder(g.world(), "test"), kept(f) {}
        void missionEnds(MissionWorld& g, bool won) override {
            ReplayRecorder::missionEnds(g, won);
            kept.push_back(lastFile());
        }
        std::vector<std::string>& kept;
    } recorder(game, files);
    game.setMissionTap(&recorder);
    game.addListener(&recorder);
    // A mission flown unarmed; then the scout ahead destroyed and the
    // mission left before the next wave, with the Gun still reloading and
    // the guided weapons aimed; then the same planet again at once.
    Autopilot pilot(game, {{"Alderande", "Nu"}, {"Cible", "Moineau"}, {"Cible", "Moineau"}}, 200);
    game.run();
    ASSERT_EQ(files.size(), 3u);
    std::vector<Replay> replays(3);
    for (std::size_t k = 0; k < files.size(); ++k) {
        std::string why;
        ASSERT_TRUE(readReplay(files[k], replays[k], why)) << files[k] << ": " << why;
    }
    // The first mission follows none, so no weapon is reloading; the third starts with weapon 1
    // still busy from the second.
    EXPECT_TRUE(replays[0].reloads.empty());
    EXPECT_EQ(replays[1].firstWave, 1u);
    ASSERT_FALSE(replays[2].reloads.empty());
    EXPECT_EQ(replays[2].reloads[0].weapId, 1);
    // The wave destroyed just before the second mission was left holds back
    // the third's first wave.
    EXPECT_GT(replays[2].firstWave, 1u);
    // Verified one at a time, each after a reset: a recording that left out what it inherited from
    // the mission before would differ here.
    for (const std::string& file : files) {
        EXPECT_EQ(verify(file), 0) << file << ": " << m_log.str();
    }
}

// On a busy machine the platform's clock moves on between any two of the
// game's readings of it, at the start of a mission or of a frame: what the
// mission's timers read must still be what the recording gives back.
class ReplayBusyClockTest : public ReplayGameTest,
                            public ::testing::WithParamInterface<unsigned> {};

TEST_P(ReplayBusyClockTest, AClockMovingBetweenReadingsStillVerifies) {
    // Set after the fixture's reset and before the flight, so that the clock already moves between
    // readings while the mission starts.
    FakePlatform::setSpinReads(GetParam());
    const std::string file = fly();
    ASSERT_FALSE(file.empty()) << m_log.str();
    EXPECT_EQ(verify(file), 0) << m_log.str();
}

// A millisecond every 2, 3, 5 or 7 readings: the readings a frame makes
// vary, so the moves fall now between two of them, now elsewhere.
INSTANTIATE_TEST_SUITE_P(Readings, ReplayBusyClockTest, ::testing::Values(2u, 3u, 5u, 7u));

TEST_F(ReplayGameTest, AMissionLeftWithinItsFirstSecondIsNotKept) {
    // Thirty frames of 16 milliseconds are 480, under the second required. Dropping such a mission
    // is no failure, so nothing is logged.
    EXPECT_TRUE(fly(30).empty());
    EXPECT_TRUE(replayFiles().empty());
    EXPECT_EQ(m_log.str(), "");
}

TEST_F(ReplayGameTest, TheFolderKeepsTheFiftyNewestAndWhatThePlayerPutThere) {
    // The minutes are padded to two digits so that the names sort by age, and 2020 makes all fifty
    // older than the one flown here.
    for (int minute = 1; minute <= 50; ++minute) {
        char date[32];
        std::snprintf(date, sizeof date, "2020-01-01_00-%02d-00", minute);
        writeFile("Replays/" + std::string(date) + "_Ace_Alderande.txt", "old");
    }
    writeFile("Replays/my best run.txt", "mine");
    const std::vector<std::string> before = replayFiles();
    const std::string file = fly();
    ASSERT_FALSE(file.empty());
    const std::vector<std::string> after = replayFiles();
    // Fifty recordings, the new one among them, and the player's own file. Without the removal
    // there would be 52.
    EXPECT_EQ(after.size(), 51u);
    EXPECT_TRUE(fileExists(file));
    EXPECT_TRUE(fileExists("Replays/my best run.txt"));
    // The oldest one went.
    std::vector<std::string> old = before;
    // The player's file is taken out so that front() is certain to be the oldest recording, that
    // of minute 01. The next one must still be there, as only one had to go.
    old.erase(std::remove(old.begin(), old.end(), "my best run.txt"), old.end());
    EXPECT_FALSE(fileExists("Replays/" + old.front()));
    EXPECT_TRUE(fileExists("Replays/" + old[1]));
}

TEST_F(ReplayGameTest, AFolderThatCannotBeWrittenLosesOnlyTheRecording) {
    // A plain file already has the folder's name, so the folder cannot be made.
    writeFile("Replays", "a file where the folder should be");
    EXPECT_TRUE(fly().empty());
    const std::string said = m_log.str();
    EXPECT_EQ(said.rfind("korvath: the replay of the mission was not kept: ", 0), 0u) << said;
    // The failure costs one line, not one for each frame or each attempt.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    // The mission was played and won, and saved.
    EXPECT_EQ(saveLines("Ace")[1], "1");
}

TEST_F(ReplayGameTest, ChangedDataIsNamedAndTheReplaySaysWhereItWentAnotherWay) {
    const std::string file = fly();
    ASSERT_FALSE(file.empty());
    // Both files are rewritten after the flight, so their hashes no longer match those in the
    // recording. The new ship also changes the state the mission starts from, which is why the
    // verdict names the start and not a stretch of frames.
    writePlayerShip("Moineau", {"####", "#m[-", "####"});
    writeWaveFile("Alderande", 3, "scout 45 0\n");
    EXPECT_EQ(verify(file), 1);
    std::istringstream lines(m_log.str());
    std::string warning;
    std::string verdict;
    // The warning comes before the verdict because the replay is played in spite of the changed
    // files.
    std::getline(lines, warning);
    std::getline(lines, verdict);
    EXPECT_EQ(warning, "korvath: " + file +
                           ": the data changed since the recording (Ships/Moineau.txt, "
                           "Levels/Alderande/w_3.txt); the replay may go another way");
    EXPECT_EQ(verdict.rfind("korvath: verify Alderande: ", 0), 0u) << verdict;
    EXPECT_NE(verdict.find("; the state differs from the start"), std::string::npos) << verdict;
}

TEST_F(ReplayGameTest, AnEditedFrameIsFoundByTheFirstCheckAfterIt) {
    const std::string file = fly();
    ASSERT_FALSE(file.empty());
    Replay replay;
    std::string why;
    ASSERT_TRUE(readReplay(file, replay, why)) << why;
    // Steer the ship 40 pixels up in frame 100, which lies in the second
    // stretch of checks (61 to 120).
    Uint32 frame = 0;
    std::size_t run = 0;
    // Stops at the run that holds the 100th frame, counting from 1; frame is then the number of
    // frames before that run. There is no test for the end of the list, so the flight must last at
    // least 100 frames.
    while (frame + replay.runs[run].count < 100) {
        frame += replay.runs[run].count;
        ++run;
    }
    FrameRun edited = replay.runs[run];
    edited.count = 1;
    edited.controls.yRel -= 40;
    // The run is split in three. If it begins after 80 frames and holds 60, then 19 stay before
    // the edited frame and 40 after it, and 19 + 1 + 40 is 60 again.
    const Uint32 before = 99 - frame;
    const Uint32 after = replay.runs[run].count - before - 1;
    std::vector<FrameRun> runs(replay.runs.begin(), replay.runs.begin() + run);
    FrameRun part = replay.runs[run];
    for (const auto& [count, piece] :
         {std::pair<Uint32, const FrameRun*>{before, &part}, {1, &edited}, {after, &part}}) {
        // The edited frame may be the first or last of its run, and the reader refuses a run of no
        // frames.
        if (count != 0) {
            FrameRun copy = *piece;
            copy.count = count;
            runs.push_back(copy);
        }
    }
    // The total is unchanged, so the frame count and the places of the checks still fit and the
    // file is accepted; only playing it can show the edit.
    runs.insert(runs.end(), replay.runs.begin() + run + 1, replay.runs.end());
    replay.runs = runs;
    writeFile("edited.txt", replayText(replay));

    EXPECT_EQ(verify("edited.txt"), 1);
    // Check 60 lies before the edit and still agrees. The next one, at 120, is the first to
    // differ, which bounds the stretch as 61 to 120.
    EXPECT_NE(m_log.str().find(
                  "the state first differs between frames 61 and 120 (as recorded at frame 60)"),
              std::string::npos)
        << m_log.str();
}

TEST_F(ReplayGameTest, AnUnusableFileIsOneLineAndStatusTwo) {
    // The older heading is accepted, and the three lines are whole, so the only complaint is that
    // the rest is absent. Status 2 keeps an unusable file apart from a replay that differs, which
    // gives 1.
    writeFile("cut.txt", "korvath replay 1\ngame 1.0.0\nplanet Alderande\n");
    EXPECT_EQ(verify("cut.txt"), 2);
    EXPECT_EQ(m_log.str(), "korvath: cut.txt: cut short after line 3\n");
    // Only verify() empties the log, and watchReplay is called directly here.
    m_log.str("");
    Settings settings;
    EXPECT_EQ(watchReplay("nowhere.txt", settings, false), 2);
    EXPECT_EQ(m_log.str(), "korvath: nowhere.txt: cannot be read\n");
}

TEST_F(ReplayGameTest, WatchingAReplayShowsItAndChangesNoSaveAndRecordsNothing) {
    const std::string file = fly();
    ASSERT_FALSE(file.empty());
    const std::string save = readFile("Saves/Ace.txt");
    const std::vector<std::string> replays = replayFiles();
    FakePlatform::reset();
    unsigned accomplished = 0;
    // Counts the frames that show the victory text, since the last one drawn may no longer show
    // it.
    FakePlatform::onFlip([&accomplished](unsigned) {
        accomplished += hasText(FakePlatform::lastFrame(), "Mission accomplie !") ? 1 : 0;
    });
    Settings settings;
    EXPECT_EQ(watchReplay(file, settings, false), 0);
    // The callback refers to a local variable, so it must be gone before the test ends.
    FakePlatform::onFlip(nullptr);
    EXPECT_GT(accomplished, 0u);
    // Shown at the recorded pace: the fake clock waited out every frame.
    EXPECT_GE(FakePlatform::ticks(), 16u * 60);
    EXPECT_EQ(readFile("Saves/Ace.txt"), save);
    EXPECT_EQ(replayFiles(), replays);
}

// The viewer opens the window as the player's settings ask and takes the
// player's bindings, without a word about keeping settings and without
// touching their file.
TEST_F(ReplayGameTest, TheViewerTakesThePlayersSettingsAndLeavesTheirFileAsItWas) {
    const std::string file = fly();
    ASSERT_FALSE(file.empty());
    const std::string lines = "scale = 2\nbind_leave = key x\n";
    writeFile("settings.txt", lines);
    Settings settings;
    // The settings are loaded before watching, as the viewer gets them from its caller.
    settings.load("settings.txt");
    FakePlatform::reset();
    m_log.str("");
    // The key comes at frame 30, so fewer than 40 frames show that it ended the replay and not the
    // end of the mission.
    FakePlatform::keyDown(30, SDLK_x);
    EXPECT_EQ(watchReplay(file, settings, false), 0);
    EXPECT_LT(FakePlatform::frames(), 40u) << "the player's key for leaving stops the replay";
    EXPECT_EQ(m_log.str(), "");
    EXPECT_EQ(readFile("settings.txt"), lines);
}

TEST_F(ReplayGameTest, TheViewersEscapeStopsAReplay) {
    const std::string file = fly();
    ASSERT_FALSE(file.empty());
    FakePlatform::reset();
    // Default settings are used here, so Escape works without a binding of the player's. Stopping
    // early still gives status 0.
    FakePlatform::keyDown(30, SDLK_ESCAPE);
    Settings settings;
    EXPECT_EQ(watchReplay(file, settings, false), 0);
    EXPECT_LT(FakePlatform::frames(), 40u);
}

} // namespace
