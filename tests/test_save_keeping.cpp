// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing the game program does loses a pilot's progress: a save holding a
// value it cannot read keeps the pilot on the ground and is never written
// over; two games on one pilot keep every win of both; a save that is a link
// is written through only to a pilot's save; and the victory count stops at
// its largest value. A profile the program never asked to keep progress
// loads, counts and saves as it always has.

#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "Hangar/RefusalReason.h"
#include "LogCapture.h"
#include "ProfileValues.h"
#include "ProgramGame.h"
#include "Rules/SaveReading.h"
#include "Score.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr unsigned kSafetyFrames = 2000;

// A profile as its save file lists it: CPU capacity, victories, the shield,
// then the weapons 1 to 8.
using Values = ProfileValues;

constexpr Values kNewPilot = kNewPilotValues;

// A save the game cannot read, what a profile's reading makes of it, and
// the line the game program says of it on standard error.
struct UnreadableSave {
    const char* what;
    std::string text;
    // The values a profile that read no file before ends with.
    Values loaded;
    std::string fault;  // the reason, as the standard error line starts
    std::string hangar; // the refusal line
};

const std::string kBom = "\xEF\xBB\xBF";

// The whole literal, its NUL bytes included.
template <std::size_t N> std::string withNul(const char (&text)[N]) {
    return std::string(text, N - 1);
}

std::vector<UnreadableSave> unreadableSaves() {
    return {
        {"a byte-order mark before the first value", kBom + "90 7 1 1 1 1 1 1 1 1\n", kNewPilot,
         "Saves/Ace.txt, line 1: the CPU capacity is '\\xEF\\xBB\\xBF90', not an unsigned 32-bit "
         "decimal",
         "Sauvegarde illisible, ligne 1 : \"\\xEF\\xBB\\xBF90\" n'est pas un nombre"},
        {"a sign", "+90\n7\n1\n1\n1\n1\n1\n1\n1\n1\n1\n", kNewPilot,
         "Saves/Ace.txt, line 1: the CPU capacity is '+90', not an unsigned 32-bit decimal",
         "Sauvegarde illisible, ligne 1 : \"+90\" n'est pas un nombre"},
        {"a count past 32 bits",
         "90\n4294967296\n1\n1\n1\n1\n1\n1\n1\n1\n1\n",
         {90, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
         "Saves/Ace.txt, line 2: the number of victories is '4294967296', not an unsigned 32-bit "
         "decimal",
         "Sauvegarde illisible, ligne 2 : \"4294967296\" n'est pas un nombre"},
        {"a negative flag",
         "90\n7\n-1\n1\n1\n1\n1\n1\n1\n1\n1\n",
         {90, 7, 0, 1, 0, 0, 0, 0, 0, 0, 0},
         "Saves/Ace.txt, line 3: the shield flag is '-1', not a flag, 0 or 1",
         "Sauvegarde illisible, ligne 3 : \"-1\" n'est ni 0 ni 1"},
        {"nan", "nan\n7\n1\n1\n1\n1\n1\n1\n1\n1\n1\n", kNewPilot,
         "Saves/Ace.txt, line 1: the CPU capacity is 'nan', not an unsigned 32-bit decimal",
         "Sauvegarde illisible, ligne 1 : \"nan\" n'est pas un nombre"},
        {"a number with an exponent",
         "90\n1e999\n1\n1\n1\n1\n1\n1\n1\n1\n1\n",
         {90, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
         "Saves/Ace.txt, line 2: the number of victories is '1e999', not an unsigned 32-bit "
         "decimal",
         "Sauvegarde illisible, ligne 2 : \"1e999\" n'est pas un nombre"},
        {"a NUL byte",
         withNul("90\n7\n1\n1\n1\0\n1\n1\n1\n1\n1\n1\n"),
         {90, 7, 1, 1, 0, 0, 0, 0, 0, 0, 0},
         "Saves/Ace.txt, line 5: the flag of Cutter is '1\\x00', not a flag, 0 or 1",
         "Sauvegarde illisible, ligne 5 : \"1\\x00\" n'est ni 0 ni 1"},
        {"a weapon flag of 2",
         "90\n7\n1\n1\n1\n2\n1\n1\n1\n1\n1\n",
         {90, 7, 1, 1, 1, 0, 0, 0, 0, 0, 0},
         "Saves/Ace.txt, line 6: the flag of Disper is '2', not a flag, 0 or 1",
         "Sauvegarde illisible, ligne 6 : \"2\" n'est ni 0 ni 1"},
    };
}

const std::string kNotice =
    "; Ace cannot fly until the save is mended, and the game leaves it as it is\n";
const std::string kNotSaved = "; not saved, the file stays as it is\n";

// The reading itself.

TEST(SaveReading, StopsAtTheFirstValueItCannotReadAndSaysWhereItLies) {
    const struct {
        const char* what;
        std::string text;
        std::size_t count;
        SaveFault::Kind kind;
        std::size_t line;
        std::string token;
        bool extra;
    } cases[] = {
        {"a whole save", saveText(kNewPilot), 11, SaveFault::Kind::None, 0, "", false},
        {"all on one line", "40 0 0 1 0 0 0 0 0 0 0", 11, SaveFault::Kind::None, 0, "", false},
        {"two lines", "250\n7\n", 2, SaveFault::Kind::None, 0, "", false},
        {"empty", "", 0, SaveFault::Kind::None, 0, "", false},
        {"a twelfth value", saveText(kNewPilot) + "junk\n", 11, SaveFault::Kind::None, 0, "", true},
        {"blank lines and tabs before a bad flag", "250\n\n\t7\r\n1\n\n3\n", 3,
         SaveFault::Kind::NotAFlag, 6, "3", false},
        {"a letter in a count", "12x\n", 0, SaveFault::Kind::NotANumber, 1, "12x", false},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        const SaveReading reading = readSave(in);
        EXPECT_EQ(reading.count, c.count) << c.what;
        EXPECT_EQ(reading.fault.kind, c.kind) << c.what;
        EXPECT_EQ(reading.fault.line, c.line) << c.what;
        EXPECT_EQ(reading.fault.token, c.token) << c.what;
        EXPECT_EQ(reading.extra, c.extra) << c.what;
    }
}

TEST(SaveReading, AMissingSaveIsNotFoundAndAFolderInItsPlaceIsNoFile) {
    ScratchDir dir;
    fs::create_directories("Saves/Folder.txt");
    const SaveReading missing = readSaveFile("Saves/Nobody.txt");
    EXPECT_FALSE(missing.found);
    EXPECT_TRUE(missing.readable());
    const SaveReading folder = readSaveFile("Saves/Folder.txt");
    EXPECT_TRUE(folder.found);
    EXPECT_EQ(folder.fault.kind, SaveFault::Kind::NotAFile);
    EXPECT_EQ(describeFault("Saves/Folder.txt", folder.fault), "Saves/Folder.txt: not a file");
}

// However long the value, and however many of its bytes must be shown as
// \xNN, the hangar's reason fits its two rows whole.
TEST(SaveReading, ALongValueIsShownCutSoThatTheHangarsLineHoldsIt) {
    const std::size_t kRowChars = 51; // the refusal's rows, from x 218 to the level panel
    for (const std::string& token :
         {std::string(200, '9'), std::string(200, '\0'), std::string(200, '\xFF')}) {
        std::istringstream in("40 " + token);
        const std::string line = hangarFaultText(readSave(in).fault);
        const std::vector<std::string> rows = fitRows(line, kRowChars, 2);
        EXPECT_NE(line.find("...\" n'est pas un nombre"), std::string::npos) << line;
        ASSERT_FALSE(rows.empty());
        const std::string end = "n'est pas un nombre";
        EXPECT_EQ(rows.back().substr(rows.back().size() - end.size()), end) << "nothing left out";
    }
}

// A save the game cannot read.

class UnreadableSaveTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directory("Saves"); }
    ScratchDir m_dir;
};

TEST_F(UnreadableSaveTest, AProfileLoadsItAsItAlwaysHasAndKnowsItCouldNotReadIt) {
    for (const UnreadableSave& save : unreadableSaves()) {
        writePilot("Ace", save.text);
        Score score;
        LogCapture log;
        score.load("Ace");
        EXPECT_EQ(valuesOf(score), save.loaded) << save.what;
        EXPECT_FALSE(score.readable()) << save.what;
        EXPECT_EQ(describeFault(score.savePath(), score.saveFault()), save.fault) << save.what;
        EXPECT_EQ(log.take(), "") << save.what << ": loading says nothing";
    }
}

TEST_F(UnreadableSaveTest, AProfileKeepingProgressNeverWritesOverIt) {
    for (const UnreadableSave& save : unreadableSaves()) {
        writePilot("Ace", save.text);
        Score score;
        score.keepProgress(true);
        score.load("Ace");
        score.addVictory();
        score.giveLoot("Titan");
        LogCapture log;
        StdoutCapture out;
        score.save();
        EXPECT_EQ(out.text(), "") << save.what;
        EXPECT_EQ(log.take(), save.fault + kNotSaved) << save.what;
        EXPECT_EQ(readFile("Saves/Ace.txt"), save.text) << save.what;
        EXPECT_EQ(treeOfWorkingDir(), (std::set<std::string>{"Saves", "Saves/Ace.txt"}))
            << save.what;
    }
}

TEST_F(UnreadableSaveTest, AMissingOrShortSaveIsWrittenByTheFirstSaveAsAlways) {
    const struct {
        const char* what;
        const char* text; // nullptr: no file
        Values saved;
    } cases[] = {
        {"no file", nullptr, {40, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"an empty file", "", {40, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"two lines", "250\n7\n", {250, 8, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        fs::remove("Saves/Ace.txt");
        if (c.text != nullptr) {
            writePilot("Ace", c.text);
        }
        Score score;
        score.keepProgress(true);
        score.load("Ace");
        EXPECT_TRUE(score.readable()) << c.what;
        score.addVictory();
        LogCapture log;
        score.save();
        EXPECT_EQ(log.take(), "") << c.what;
        EXPECT_EQ(readFile("Saves/Ace.txt"), saveText(c.saved)) << c.what;
    }
}

TEST_F(UnreadableSaveTest, ASaveThatBecameUnreadableSinceItWasLoadedIsNotWrittenOver) {
    writePilot("Ace", saveText({100, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    Score score;
    score.keepProgress(true);
    score.load("Ace");
    score.addVictory();
    const std::string edited = "100\n3\n0\n1\nO\n0\n0\n0\n0\n0\n0\n"; // a letter O for a 0
    writePilot("Ace", edited);
    LogCapture log;
    score.save();
    EXPECT_EQ(log.take(),
              "Saves/Ace.txt, line 5: the flag of Cutter is 'O', not a flag, 0 or 1" + kNotSaved);
    EXPECT_EQ(readFile("Saves/Ace.txt"), edited);
}

// The hangar of the game program, and a game never configured.

class UnreadablePilotGame : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(kSafetyFrames);
        writeIndex("Levels", {"> Tutoriel", "> Titan"});
        writeIndex("Ships", {"Moineau"});
        writePlayerShip("Moineau", {"[-m"});
        writeIndex("Saves", {"Ace", "Bo"});
        writePilot("Bo", pilotSave(40, 2, false));
        writeEnemyShip("Tutoriel", "drifter", {"m"});
        writeWaveFile("Tutoriel", 1, "drifter 10 0\n");
    }
    void TearDown() override { EXPECT_FALSE(FakePlatform::frameLimitHit()); }

    // The game as the program builds it, or one never configured.
    static std::unique_ptr<EitherGame> start(bool configured) {
        auto either = std::make_unique<EitherGame>(configured);
        EXPECT_TRUE(either->game().init());
        FakePlatform::setTicks(100000);
        return either;
    }

    // A hangar visit from the current frame: Return on Ace, a step to Bo and
    // back to Ace, then Escape. The frames it showed.
    static std::vector<std::vector<DrawCall>> refusedVisit(Game& game, std::string& answer) {
        const unsigned f = FakePlatform::frames();
        FakePlatform::keyPress(f + 3, SDLK_RETURN);
        FakePlatform::keyPress(f + 5, SDLK_d);
        FakePlatform::keyPress(f + 7, SDLK_a);
        FakePlatform::keyPress(f + 10, SDLK_ESCAPE);
        FrameLog log;
        answer = game.menu();
        return log.frames();
    }

    ScratchDir m_scratch;
};

// The refusal's rows right of "Can be driven :", top first, as one line.
std::string refusalLine(const std::vector<DrawCall>& calls) {
    constexpr int kReasonX = 218;
    std::vector<DrawCall> rows;
    for (const DrawCall& call : calls) {
        if (call.x == kReasonX && (call.y == 60 || call.y == 70)) {
            rows.push_back(call);
        }
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const DrawCall& a, const DrawCall& b) { return a.y < b.y; });
    std::string line;
    for (const DrawCall& row : rows) {
        line += (line.empty() ? "" : " ") + row.text;
    }
    return line;
}

TEST_F(UnreadablePilotGame, ThePilotIsRefusedWithTheReasonAndItsFileIsNeverTouched) {
    for (const UnreadableSave& save : unreadableSaves()) {
        writePilot("Ace", save.text);
        const std::unique_ptr<EitherGame> run = start(true);
        Game* game = &run->game();
        LogCapture log;
        StdoutCapture out;
        std::string answer;
        const std::vector<std::vector<DrawCall>> frames = refusedVisit(*game, answer);
        EXPECT_EQ(answer, "Quit") << save.what << ": Return launches nothing";
        ASSERT_GT(frames.size(), 10u);
        EXPECT_EQ(refusalLine(frames[1]), save.hangar) << save.what;
        EXPECT_TRUE(hasText(frames[1], "No")) << save.what;
        EXPECT_EQ(refusalLine(frames[10]), save.hangar) << save.what << ": back on Ace";
        EXPECT_EQ(log.take(), save.fault + kNotice) << save.what << ": said once in the visit";

        // What follows a mission, even a practice one, and a won loot planet.
        game->recordOutcome("Tutoriel", true);
        game->recordOutcome("Titan", true);
        EXPECT_EQ(log.take(), save.fault + kNotSaved + save.fault + kNotSaved) << save.what;
        EXPECT_EQ(readFile("Saves/Ace.txt"), save.text) << save.what << ": byte for byte";
        EXPECT_EQ(out.text(), "") << save.what;

        // The next visit says it again.
        refusedVisit(*game, answer);
        EXPECT_EQ(log.take(), save.fault + kNotice) << save.what;
        EXPECT_EQ(readFile("Saves/Ace.txt"), save.text) << save.what;
    }
}

TEST_F(UnreadablePilotGame, AGameNeverConfiguredFliesThePilotAsItAlwaysHas) {
    writePilot("Ace", unreadableSaves()[0].text);
    const std::unique_ptr<EitherGame> run = start(false);
    Game* game = &run->game();
    LogCapture log;
    FakePlatform::keyPress(3, SDLK_RETURN);
    FrameLog frames;
    EXPECT_EQ(game->menu(), "> Tutoriel");
    EXPECT_TRUE(hasText(frames.frame(2), "Yes"));
    EXPECT_FALSE(hasText(frames.frame(2), unreadableSaves()[0].hangar));
    game->recordOutcome("Tutoriel", true);
    EXPECT_EQ(log.take(), "");
    EXPECT_EQ(readFile("Saves/Ace.txt"), saveText(kNewPilot)) << "saved as it always was";
}

TEST_F(UnreadablePilotGame, ASaveEditedIntoNonsenseDuringAMissionIsLeftAsItIs) {
    writePilot("Ace", pilotSave(40, 5, false));
    const std::unique_ptr<EitherGame> run = start(true);
    Game* game = &run->game();
    FakePlatform::keyPress(3, SDLK_RETURN);
    ASSERT_EQ(game->menu(), "> Tutoriel");
    const std::string edited = kBom + pilotSave(40, 5, false);
    writePilot("Ace", edited);
    FakePlatform::keyPress(FakePlatform::frames() + 3, SDLK_ESCAPE);
    LogCapture log;
    game->recordOutcome("Tutoriel", game->rush("Tutoriel"));
    EXPECT_EQ(log.take(), "Saves/Ace.txt, line 1: the CPU capacity is '\\xEF\\xBB\\xBF40', not "
                          "an unsigned 32-bit decimal" +
                              kNotSaved);
    EXPECT_EQ(readFile("Saves/Ace.txt"), edited);
}

// Two games on one pilot.

// Two games of one pilot, each loaded once, winning and saving in an
// interleaved order: after every save the file holds every victory either
// has saved so far, and in the end every victory and every unlock of both.
TEST_F(UnreadableSaveTest, TwoGamesOnOnePilotKeepEveryWinInAnyOrder) {
    writePilot("Ace", saveText({40, 10, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    Score games[2];
    Uint32 savedWins[2] = {0, 0}; // the victories each has won and saved
    Uint32 wonWins[2] = {0, 0};
    for (Score& game : games) {
        game.keepProgress(true);
        game.load("Ace");
    }
    const char* planets[] = {"Titan", "Faiz", "Tutoriel", "BlueMoon", "Genii", "Nowhere"};
    unsigned seed = 7;
    for (unsigned round = 0; round < 200; ++round) {
        seed = seed * 1103515245u + 12345u;
        const unsigned who = (seed >> 16) & 1u;
        const bool wins = ((seed >> 18) & 3u) != 0;
        Score& game = games[who];
        if (wins) {
            const char* planet = planets[(seed >> 20) % 6];
            game.addVictory();
            game.giveLoot(planet);
            ++wonWins[who];
        }
        game.save();
        savedWins[who] = wonWins[who];
        EXPECT_EQ(saveLines("Ace")[1], std::to_string(10 + savedWins[0] + savedWins[1]))
            << "round " << round;
    }
    for (Score& game : games) {
        game.save();
    }
    Score after;
    after.load("Ace");
    EXPECT_EQ(after.getWinNumber(), 10 + wonWins[0] + wonWins[1]);
    EXPECT_GT(wonWins[0], 0u);
    EXPECT_GT(wonWins[1], 0u);
    EXPECT_EQ(valuesOf(after)[0], 300u) << "the greater CPU capacity";
    EXPECT_TRUE(after.hasShield());
    EXPECT_TRUE(after.hasWeapon(2));
}

// Game A wins a loot planet and saves; game B, started
// before, leaves the practice planet and saves what it loaded.
TEST_F(UnreadableSaveTest, APracticeMissionSavedLaterKeepsTheOtherGamesWinAndLoot) {
    writePilot("Ace", saveText({40, 4, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    Score gameA;
    Score gameB;
    gameA.keepProgress(true);
    gameB.keepProgress(true);
    gameA.load("Ace");
    gameB.load("Ace");
    gameA.addVictory();
    gameA.giveLoot("Alderande");
    gameA.save();
    gameB.save();
    EXPECT_EQ(readFile("Saves/Ace.txt"), saveText({40, 5, 0, 1, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(valuesOf(gameB), (Values{40, 5, 0, 1, 0, 1, 0, 0, 0, 0, 0}))
        << "game B now holds what it saved";
}

// A save that is a symbolic link.

TEST_F(UnreadableSaveTest, ALinkToAnythingButAPilotsSaveIsNeitherFollowedNorReplaced) {
    writeFile("outside/notes.txt", "my notes\n");
    writeFile("outside/short.txt", "250\n7\n");
    fs::create_directory("outside/folder");
    const struct {
        const char* what;
        std::string target;
    } cases[] = {
        {"a text file outside the game's folders", "../outside/notes.txt"},
        {"a save of two lines", "../outside/short.txt"},
        {"a folder", "../outside/folder"},
        {"nothing", "../outside/gone.txt"},
        {"a device", "/dev/null"},
    };
    for (const auto& c : cases) {
        // The pilot loaded from no file; the link appears before the save.
        fs::remove("Saves/Ace.txt");
        Score score;
        score.keepProgress(true);
        score.load("Ace");
        score.addVictory();
        fs::create_symlink(c.target, "Saves/Ace.txt");
        const std::set<std::string> before = treeOfWorkingDir();
        LogCapture log;
        StdoutCapture out;
        score.save();
        EXPECT_EQ(log.take(), "Saves/Ace.txt: a link to " + c.target +
                                  ", which is not a pilot's save; not saved, nothing is "
                                  "written through it\n")
            << c.what;
        EXPECT_EQ(out.text(), "") << c.what;
        EXPECT_TRUE(fs::is_symlink("Saves/Ace.txt")) << c.what;
        EXPECT_EQ(fs::read_symlink("Saves/Ace.txt").string(), c.target) << c.what;
        EXPECT_EQ(treeOfWorkingDir(), before) << c.what;
    }
    EXPECT_EQ(readFile("outside/notes.txt"), "my notes\n");
    EXPECT_EQ(readFile("outside/short.txt"), "250\n7\n");
    EXPECT_FALSE(fs::exists("outside/gone.txt"));
}

TEST_F(UnreadableSaveTest, ALinkToAPilotsSaveIsWrittenThroughAndStaysALink) {
    writeFile("profiles/ace.txt", saveText({100, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    fs::create_symlink("../profiles/ace.txt", "Saves/Ace.txt");
    Score score;
    score.keepProgress(true);
    score.load("Ace");
    EXPECT_EQ(valuesOf(score), (Values{100, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    score.addVictory();
    score.giveLoot("Titan");
    LogCapture log;
    score.save();
    EXPECT_EQ(log.take(), "");
    EXPECT_EQ(readFile("profiles/ace.txt"), saveText({100, 4, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(fs::is_symlink("Saves/Ace.txt"));
    EXPECT_EQ(treeOfWorkingDir(),
              (std::set<std::string>{"Saves", "Saves/Ace.txt", "profiles", "profiles/ace.txt"}));
}

// Counts at their largest value.

TEST_F(UnreadableSaveTest, TheVictoryCountStopsAtItsLargestValue) {
    writePilot("Ace", saveText({40, 4294967295u, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    Score score;
    score.keepProgress(true);
    score.load("Ace");
    score.addVictory();
    EXPECT_EQ(score.getWinNumber(), 4294967295u);
    score.save();
    EXPECT_EQ(saveLines("Ace")[1], "4294967295");
}

TEST_F(UnreadableSaveTest, VictoriesMergedFromAnotherGameStopAtTheLargestValueToo) {
    writePilot("Ace", saveText({40, 4294967290u, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    Score gameA;
    Score gameB;
    gameA.keepProgress(true);
    gameB.keepProgress(true);
    gameA.load("Ace");
    gameB.load("Ace");
    for (int i = 0; i < 4; ++i) {
        gameA.addVictory();
        gameB.addVictory();
    }
    gameA.save();
    gameB.save();
    EXPECT_EQ(saveLines("Ace")[1], "4294967295");
}

} // namespace
