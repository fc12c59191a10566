// SPDX-License-Identifier: GPL-3.0-or-later
// korvath-check's report and its command line: one line per finding with
// its file, line, column and kind, the summary and exit status, the names
// it offers for a misspelt one, the wave and save files read record by
// record as the game reads them, and the program run as a modder runs it.

#include "CheckFixtures.h"
#include "CheckTables.h"
#include "Common/TextFile.h"
#include "DataCheck.h"
#include "LogCapture.h"
#include "NameHints.h"
#include "Report.h"
#include "Rules/WaveReader.h"
#include "SaveFile.h"
#include "Score.h"
#include "TestSupport.h"
#include "Visible.h"
#include "WaveFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

Report reportOfEachKind() {
    Report report;
    report.error("Levels/Faiz/w_1.txt", 3, "record cut short");
    report.add(Severity::Warning, "Ships/Moineau.txt", 2, 6, "tab");
    report.note("Sounds", 0, "no sound folder");
    report.summary("Ships (Ships/index.txt):");
    return report;
}

TEST(ReportFormat, OneLinePerFindingWithFileLineColumnAndKindThenTheSummaryAndCounts) {
    std::ostringstream out;
    reportOfEachKind().print(out, ReportStyle{});
    EXPECT_EQ(out.str(), "Levels/Faiz/w_1.txt:3: error: record cut short\n"
                         "Ships/Moineau.txt:2:6: warning: tab\n"
                         "Sounds:0: note: no sound folder\n"
                         "\n"
                         "Ships (Ships/index.txt):\n"
                         "\n"
                         "1 error, 1 warning, 1 note\n");
}

TEST(ReportFormat, QuietPrintsTheFindingsOnly) {
    ReportStyle quiet;
    quiet.quiet = true;
    std::ostringstream out;
    reportOfEachKind().print(out, quiet);
    EXPECT_EQ(out.str(), "Levels/Faiz/w_1.txt:3: error: record cut short\n"
                         "Ships/Moineau.txt:2:6: warning: tab\n"
                         "Sounds:0: note: no sound folder\n");
}

// Errors fail; warnings fail only when asked; notes never do.
TEST(ReportFormat, TheExitStatusFollowsTheWorstFinding) {
    struct Case {
        Severity severity;
        int status;
        int withWerror;
    };
    const Case cases[] = {
        {Severity::Note, 0, 0}, {Severity::Warning, 0, 1}, {Severity::Error, 1, 1}};
    for (const Case& c : cases) {
        Report report;
        report.add(c.severity, "f", 1, 0, "m");
        EXPECT_EQ(report.exitStatus(), c.status);
        EXPECT_EQ(report.exitStatus(true), c.withWerror);
    }
    EXPECT_EQ(Report().exitStatus(true), 0);
}

// Names and words from the data files are printed with their invisible
// characters written out, so that no byte of them acts on the terminal.
TEST(ReportFormat, ShowsInvisibleCharactersEscaped) {
    Report report;
    report.error("Ships/index.txt", 1, "ship 'Moineau\r' and \x01, \x7f, \tand\n");
    report.error("Levels/Faiz/w_1.txt", 1, "'\xEF\xBB\xBFLame', '\xE2\x80\x8B', '\xC2\xA0'");
    report.error("Ships/index.txt", 2, "'Gu\xC3\xAApe' and a lone \xC3 and \xFF");
    const std::vector<std::string> expected = {
        "Ships/index.txt:1: error: ship 'Moineau\\r' and \\x01, \\x7F, \\tand\\n",
        "Levels/Faiz/w_1.txt:1: error: 'U+FEFFLame', 'U+200B', 'U+00A0'",
        "Ships/index.txt:2: error: 'Gu\xC3\xAApe' and a lone \\xC3 and \\xFF",
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Report::format(report.findings()[i]), expected[i]);
    }
}

struct NameHint {
    const char* missing;
    const char* hint; // "" for none
};

const NameHint kNameHints[] = {
    {"Requim", "Requin"},
    {"Mouete", "Mouette"},
    {"moineau", "Moineau"},
    {"Moinaeu", "Moineau"},
    {"Requinxy", "Requin"},
    {"Larve", ""},
    {"Lrv", ""},
    {"Ab", "Abc"},
    {"Xyzzy", ""},
};

TEST(NameHints, OffersTheClosestNameWithinOneOrTwoEditsOrInAnotherCase) {
    const std::vector<std::string> names = {"Requin", "Mouette", "Moineau", "Abc", "Drone"};
    for (const NameHint& c : kNameHints) {
        EXPECT_EQ(closestName(c.missing, names), c.hint) << c.missing;
    }
    EXPECT_EQ(didYouMean("Requim", names), " (did you mean 'Requin'?)");
    EXPECT_EQ(didYouMean("Larve", names), "");
    EXPECT_EQ(editDistance("Moineau", "Moinaeu"), 1u);
    EXPECT_EQ(editDistance("", "abc"), 3u);
}

class WaveReading : public ::testing::TestWithParam<const char*> {};

TEST_P(WaveReading, FindsTheSameRecordsAsTheGame) {
    Report report;
    const std::vector<WaveRecord> records = WaveFile::parse(GetParam(), "w_1.txt", report);

    // The game's own stream reading: a word, then two 16-bit numbers, 0 for
    // a number it cannot read; it stops at the first name it cannot read or
    // after the first record whose numbers it cannot read.
    std::istringstream flux(GetParam());
    std::vector<std::array<std::string, 3>> expected;
    bool stoppedOnANumber = false;
    std::string name;
    while (!stoppedOnANumber && flux >> name) {
        Sint16 pos = 0;
        Sint16 late = 0;
        if (!(flux >> pos)) {
            pos = 0;
            stoppedOnANumber = true;
        } else if (!(flux >> late)) {
            late = 0;
            stoppedOnANumber = true;
        }
        expected.push_back({name, std::to_string(pos), std::to_string(late)});
    }

    std::vector<std::array<std::string, 3>> found;
    for (const WaveRecord& record : records) {
        found.push_back(
            {record.shipName, std::to_string(record.shipPos), std::to_string(record.shipLate)});
    }
    EXPECT_EQ(found, expected);
    // An error exactly when the game stopped on a number it could not read.
    EXPECT_EQ(report.exitStatus(), stoppedOnANumber ? 1 : 0) << allFindings(report);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WaveReading,
    ::testing::Values("Drone 50 0\n", "Drone 50 0Frelon 20 0\n", "A 1 2 B 3 4\nC 5 6",
                      "Drone +5 -3\n", "Drone 5x 3\n", "Drone 1e5 0\n", "Drone 0x10 4\n",
                      "Drone 32767 -32768\n", "Drone 32768 0\n", "Drone -32769 0\n", "Drone - 0\n",
                      "Drone 50\n", "Drone\n", "", "\n \t\n", "Drone 007 -0\r\n",
                      "Drone 99999999999999999999 1\n", "Drone 5O 120\n",
                      "Drone 5-3 0\nFrelon 2 2\n", "A 1 2 3\n", "Drone 50 0 Drone\n20 0\n"));

// A byte-order mark is one error for the file; the game's records, the mark
// in the first name, are what the checker reads, and the rest of the file is
// checked without the mark.
TEST(WaveReading, AByteOrderMarkIsOneErrorAndTheRecordsStayTheGames) {
    Report report;
    const std::vector<WaveRecord> records = WaveFile::parse("\xEF\xBB\xBF"
                                                            "Drone 50 0\nDrone 20 -8\n",
                                                            "w_1.txt", report);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].shipName, "\xEF\xBB\xBF"
                                   "Drone");
    ASSERT_EQ(report.findings().size(), 1u) << allFindings(report);
    EXPECT_EQ(Report::format(report.findings()[0]),
              "w_1.txt:1:1: error: a UTF-8 byte-order mark U+FEFF starts the file, and the game "
              "reads it as part of the first word: the first ship's name, 'U+FEFFDrone', which "
              "names no shape file: that ship is empty and dead from the start (save the file "
              "without the mark; the rest of this check reads it so)");
}

TEST(WaveReading, TellsTheLineOfEachRecordAndOfAnUnreadableNumber) {
    Report report;
    const std::vector<WaveRecord> records =
        WaveFile::parse("\nDrone 50 0\n\nFrelon\n20\nabc\nDrone 1 1\n", "w_1.txt", report);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].line, 2u);
    EXPECT_EQ(records[1].line, 4u);
    const std::vector<std::string> expected = {
        "w_1.txt:4:1: warning: the line holds 1 word where a record has 3 (ship name, position, "
        "delay): the game reads words, not lines, and takes 'Frelon' as the name of a ship whose "
        "position is '20' from line 5 and whose delay is 'abc' from line 6",
        "w_1.txt:5:1: warning: the line holds 1 word where a record has 3 (ship name, position, "
        "delay): the game reads words, not lines, and takes '20' as the position of ship "
        "'Frelon' from line 4",
        "w_1.txt:6:1: error: reading word by word, the game takes 'abc' as the delay of ship "
        "'Frelon' from line 4, and it is not a number from -32768 to 32767: the game takes 0 and "
        "reads no further in this file (the rest of the file, to line 7, is never read)",
    };
    std::vector<std::string> found;
    for (const Finding& finding : report.findings()) {
        found.push_back(Report::format(finding));
    }
    EXPECT_EQ(found, expected);
}

// A wave file of many lines that are not one record each is told line by
// line up to ten, then in one finding.
TEST(WaveReading, TellsTenOddLinesThenCountsTheRest) {
    std::string text;
    for (int i = 0; i < 15; ++i) {
        text += "Drone 50 0 Drone 20 0\n";
    }
    Report report;
    EXPECT_EQ(WaveFile::parse(text, "w_1.txt", report).size(), 30u);
    ASSERT_EQ(report.findings().size(), 11u) << allFindings(report);
    EXPECT_EQ(Report::format(report.findings()[0]),
              "w_1.txt:1:12: warning: the line holds 6 words where a record has 3 (ship name, "
              "position, delay): the game reads words, not lines, and takes 'Drone' 50 0, then "
              "'Drone' 20 0");
    EXPECT_EQ(Report::format(report.findings()[10]),
              "w_1.txt:11: warning: 5 more lines from here on hold other than one record of "
              "three words");
}

// A save file's values as far as the game reads them: the checker's count of
// values read matches the point where Score::load stops, and the fields
// after it keep the previous pilot's values.
class SaveReading : public ::testing::TestWithParam<const char*> {};

TEST_P(SaveReading, StopsWhereTheGameStops) {
    ScratchDir dir;
    // A previous pilot whose values differ from every value below.
    writeFile("Saves/Avant.txt", "777 55 1 0 1 1 1 1 1 1 1\n");
    writeFile("Saves/Pilote.txt", GetParam());
    Score score;
    score.load("Avant");
    score.load("Pilote");

    Report report;
    const SaveProfile profile = SaveFile::parse(GetParam(), "Saves/Pilote.txt", report);
    const std::size_t n = profile.valuesRead;
    EXPECT_EQ(score.getCpuLoad(), n > 0 ? profile.cpuLoad : 777u);
    EXPECT_EQ(score.getWinNumber(), n > 1 ? profile.winNumber : 55u);
    EXPECT_EQ(score.hasShield(), n > 2 ? profile.flags[0] : true);
    const bool before[9] = {false, false, true, true, true, true, true, true, true};
    for (std::size_t id = 1; id <= 8; ++id) {
        EXPECT_EQ(score.hasWeapon(static_cast<int>(id)),
                  n > 2 + id ? profile.flags[id] : before[id])
            << "weapon " << id;
    }
    // Whatever the game cannot read in full is an error.
    EXPECT_EQ(report.exitStatus(), n < 11 ? 1 : 0) << allFindings(report);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SaveReading,
    ::testing::Values("40\n0\n0\n1\n0\n0\n0\n0\n0\n0\n0\n", "300 12 1 1 1 1 1 0 1 1 0", "40\n0\n",
                      "40 0 2 1 0 0 0 0 0 0 0", "-40 0 0 1 0 0 0 0 0 0 0",
                      "4294967295 4294967296 0 1 0 0 0 0 0 0 0", "40 0 0 1 0 0 0 0 0 0 0 1 1", "",
                      "40 x 0", "40\r\n3\r\n1\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n"));

// The program itself, as a modder runs it.
struct CheckRun {
    int status;
    std::string output;
};

CheckRun runChecker(const std::string& arguments) {
    const std::string command = std::string(KORVATH_CHECK_PROGRAM) + " " + arguments + " 2>&1";
    CheckRun run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.output.append(buffer, n);
    }
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string lastLine(const std::string& text) {
    const std::size_t end = text.find_last_not_of('\n');
    const std::size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - start);
}

TEST(CheckProgram, CleanDataEndsWithStatusZeroAndTheSummary) {
    ScratchDir dir;
    copyCleanData();
    const CheckRun run = runChecker("data");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.rfind("data/Sounds:0: note: there is no sound folder", 0), 0u)
        << run.output;
    EXPECT_NE(run.output.find("\n\nShips (data/Ships/index.txt):\n"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("\n  Moineau: 5 x 3 cells, CPU need 31"), std::string::npos)
        << run.output;
    EXPECT_EQ(lastLine(run.output), "0 errors, 0 warnings, 1 note");
}

// A FIFO or an endless device in a file's place is named and never waited
// on: the checker ends at once, within a bound of memory.
TEST(CheckProgram, AFifoOrADeviceInAFilesPlaceIsNamedAndNeverWaitedOn) {
    ScratchDir dir;
    copyCleanData();
    std::filesystem::remove("data/Saves/Pilote.txt");
    ASSERT_EQ(mkfifo("data/Saves/Pilote.txt", 0600), 0);
    std::filesystem::remove("data/Ships/index.txt");
    std::filesystem::create_symlink("/dev/zero", "data/Ships/index.txt");
    const CheckRun run = runChecker("--quiet data");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("data/Saves/Pilote.txt:1:1: error: not a regular file"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("data/Ships/index.txt"), std::string::npos) << run.output;
}

TEST(CheckProgram, AnErrorEndsWithStatusOne) {
    ScratchDir dir;
    copyCleanData();
    writeFile("data/Levels/Faiz/w_1.txt", "Drone 50\n");
    const CheckRun run = runChecker("--quiet data");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_EQ(run.output, "data/Levels/Faiz/w_1.txt:1:1: error: record cut short: ship 'Drone' "
                          "has no delay (the game takes 0)\n"
                          "data/Sounds:0: note: there is no sound folder: the game plays without "
                          "its sounds, and says so with one line on standard error\n");
}

TEST(CheckProgram, WarningsFailWithWerror) {
    ScratchDir dir;
    copyCleanData();
    writeFile("data/Levels/Faiz/w_1.txt", "Drone 50 -8\n");
    EXPECT_EQ(runChecker("-q data").status, 0);
    const CheckRun run = runChecker("--werror -q data");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output.rfind("data/Levels/Faiz/w_1.txt:1:10: warning: enemy ship 'Drone' has a "
                               "negative delay, -8",
                               0),
              0u)
        << run.output;
    // A note alone never fails.
    fs::remove("data/Levels/Faiz/w_1.txt");
    writeFile("data/Levels/Faiz/w_1.txt", "Drone 50 0\n");
    EXPECT_EQ(runChecker("--werror -q data").status, 0);
}

TEST(CheckProgram, ChecksTheWorkingDirectoryByDefault) {
    ScratchDir dir;
    copyTree(checkFixture("base"), ".");
    fs::remove("Saves/Pilote.txt");
    const CheckRun run = runChecker("-q");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.rfind("Saves/index.txt:1: warning: pilot 'Pilote' has no save file "
                               "Saves/Pilote.txt",
                               0),
              0u)
        << run.output;
}

TEST(CheckProgram, AWrongCommandLineEndsWithStatusTwo) {
    EXPECT_EQ(runChecker("--no-such-option").status, 2);
    EXPECT_EQ(runChecker("one two").status, 2);
    EXPECT_EQ(runChecker("--mod").status, 2);
    const CheckRun help = runChecker("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(
        help.output.rfind(
            "Usage: korvath-check [--quiet] [--werror] [--mod NAME] [--language L] [FOLDER]\n", 0),
        0u);
}

// Asked for French, the findings and counts are French; the severities stay
// the words editors read.
TEST(CheckProgram, TheFindingsComeInTheLanguageAsked) {
    ScratchDir dir;
    writeFile("Levels/index.txt", "> Nowhere\n");
    writeFile("Ships/index.txt", "Ghost\n");
    writeFile("Saves/index.txt", "Ace\n");
    const CheckRun french = runChecker("--language fr --quiet .");
    EXPECT_NE(french.output.find("Levels/index.txt:1: error: planète 'Nowhere' : son dossier "
                                 "Levels/Nowhere est absent"),
              std::string::npos)
        << french.output;
    const CheckRun counted = runChecker("--language=fr .");
    EXPECT_NE(counted.output.find(" erreurs, "), std::string::npos) << counted.output;
    const CheckRun own = runChecker("--quiet .");
    EXPECT_NE(own.output.find("Levels/index.txt:1: error: planet 'Nowhere': its folder "
                              "Levels/Nowhere is missing"),
              std::string::npos)
        << own.output;
    EXPECT_EQ(runChecker("--language klingon .").status, 2);
}

TEST(CheckProgram, AFolderThatCannotBeReadEndsWithStatusTwo) {
    ScratchDir dir;
    writeFile("plain.txt", "not a folder\n");
    const CheckRun missing = runChecker("no-such-folder");
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.output,
              "korvath-check: cannot read the data folder no-such-folder: no such folder\n");
    EXPECT_EQ(runChecker("plain.txt").status, 2);
}

// A folder of the game's sounds, each a WAV file of a few silent frames.
} // namespace
