// korvath-check, the modders' data checker: it reads a data folder the way
// the game does and points at each file and line that would not play as its
// author meant, with an exit status of 1 when there is an error.

#include "DataCheck.h"
#include "HitManager.h"
#include "Report.h"
#include "SaveFile.h"
#include "Score.h"
#include "TestSupport.h"
#include "WaveFile.h"
#include "WaveManager.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string checkFixture(const std::string& name) {
    return fixtureDir() + "/check/" + name;
}

// A clean data folder in the scratch directory: one practice level, the nine
// loot planets with one wave each, one ship and one pilot.
void copyCleanData() {
    copyTree(checkFixture("base"), "data");
}

std::string allFindings(const Report& report) {
    std::string text;
    for (const Finding& finding : report.findings()) {
        text += "\n  " + Report::format(finding);
    }
    return text.empty() ? " none" : text;
}

// The finding at that place ("path:line") whose message holds the words.
const Finding* findingAt(const Report& report, const std::string& where, const std::string& words) {
    for (const Finding& finding : report.findings()) {
        const std::string place = finding.path + ":" + std::to_string(finding.line);
        if (place == where && finding.message.find(words) != std::string::npos) {
            return &finding;
        }
    }
    return nullptr;
}

// A broken data folder: the clean one with the files of an overlay folder
// written over it and one file or folder taken away.
struct BrokenData {
    const char* name;
    const char* overlay; // under tests/data/check/cases, or ""
    const char* removed; // a path of the clean data, or ""
    Severity severity;
    const char* where; // "path:line" of the finding, under data/
    const char* says;  // words of its message
    std::size_t findings;
    int status;
};

constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;

const BrokenData kBrokenData[] = {
    // The index files: the game quits at once without any of them.
    {"LevelIndexMissing", "", "Levels/index.txt", E, "Levels/index.txt:0",
     "the level index is missing", 1, 1},
    {"LevelIndexEmpty", "level_index_empty", "", E, "Levels/index.txt:0", "holds no line", 1, 1},
    {"LevelIndexWithoutHeader", "level_index_no_header", "", E, "Levels/index.txt:0",
     "holds no level header", 2, 1},
    {"ShipIndexMissing", "", "Ships/index.txt", E, "Ships/index.txt:0", "the ship index is missing",
     1, 1},
    {"ShipIndexEmpty", "ship_index_empty", "", E, "Ships/index.txt:0", "holds no ship name", 1, 1},
    {"PilotIndexMissing", "", "Saves/index.txt", E, "Saves/index.txt:0",
     "the pilot index is missing", 1, 1},
    {"PilotIndexEmpty", "pilot_index_empty", "", E, "Saves/index.txt:0", "holds no pilot name", 1,
     1},
    // The level index.
    {"LinesBeforeTheFirstHeader", "lines_before_header", "", W, "Levels/index.txt:1",
     "before the first level header", 1, 0},
    {"HeaderWithoutPlanet", "header_without_planet", "", E, "Levels/index.txt:21",
     "names no planet", 1, 1},
    {"HeaderSeparatorIsDropped", "header_separator", "", W, "Levels/index.txt:1",
     "the planet is 'Tutoriel'", 1, 0},
    {"DescriptionInUtf8", "description_utf8", "", W, "Levels/index.txt:2",
     "column 6: non-ASCII byte 0xC3", 1, 0},
    {"PlanetWithoutLoot", "planet_without_loot", "", W, "Levels/index.txt:21",
     "planet 'Nebula' has no loot", 1, 0},
    {"LootPlanetNotInTheIndex", "loot_planet_not_indexed", "", W, "Levels/index.txt:0",
     "loot planet 'Genii' is not in the level index: its loot (a CPU capacity of 300)", 1, 0},
    // Planet folders and wave files.
    {"PlanetFolderMissing", "", "Levels/Genii", E, "Levels/index.txt:19",
     "its folder data/Levels/Genii is missing", 1, 1},
    {"FirstWaveMissing", "", "Levels/Faiz/w_1.txt", E, "Levels/index.txt:5",
     "has no first wave file data/Levels/Faiz/w_1.txt", 1, 1},
    {"FirstWaveEmpty", "first_wave_empty", "", E, "Levels/Faiz/w_1.txt:0",
     "the first wave holds no foe record", 1, 1},
    {"LaterWaveEmpty", "later_wave_empty", "", W, "Levels/Faiz/w_2.txt:0",
     "the level ends after wave 1", 2, 0},
    {"WaveAfterAGap", "wave_gap", "", W, "Levels/Faiz/w_3.txt:0",
     "wave 3 is never played: the waves end at wave 1, before w_2.txt", 1, 0},
    {"TenthWaveMisnamed", "wave_ten_misnamed", "", W, "Levels/Faiz/w_10.txt:0",
     "not a wave file name the game reads", 1, 0},
    {"EnemyShapeMissing", "enemy_shape_missing", "", E, "Levels/Faiz/w_1.txt:2",
     "enemy ship 'Spectre': its shape file data/Levels/Faiz/Spectre.txt is missing", 1, 1},
    {"RecordCutShort", "record_cut_short", "", E, "Levels/Faiz/w_1.txt:2",
     "record cut short: ship 'Drone' has no delay", 1, 1},
    {"RecordWithAWord", "record_unreadable", "", E, "Levels/Faiz/w_1.txt:2",
     "the position of ship 'Drone' is 'fifty'", 1, 1},
    {"RecordBeyond16Bits", "record_out_of_range", "", E, "Levels/Faiz/w_1.txt:1",
     "the delay of ship 'Drone' is '40000'", 1, 1},
    {"EnemyBelowTheWindow", "enemy_outside_window", "", W, "Levels/Faiz/w_1.txt:2",
     "top edge at y 720, wholly outside the window", 1, 0},
    {"EnemyTooNarrow", "enemy_too_narrow", "", W, "Levels/Faiz/Drone.txt:0",
     "2 columns wide: fast shots can pass through", 1, 0},
    {"EnemyWithTwentyTwoShieldCells", "enemy_too_many_shields", "", E, "Levels/Faiz/Drone.txt:1",
     "22 shield cells", 1, 1},
    // The player's ships.
    {"ShipIndexEmptyLine", "ship_index_empty_name", "", E, "Ships/index.txt:2",
     "empty line: a ship with no name", 1, 1},
    {"ShipIndexWithDosLineEnds", "ship_index_crlf", "", W, "Ships/index.txt:1",
     "column 8: carriage return", 2, 1},
    {"ShipShapeMissing", "ship_shape_missing", "", E, "Ships/index.txt:2",
     "ship 'Fantome': its shape file data/Ships/Fantome.txt is missing", 1, 1},
    {"ShipWithoutHeartOnABlankCorner", "ship_no_heart_blank", "", E, "Ships/Moineau.txt:1",
     "dead from the start", 1, 1},
    {"ShipWithoutHeartOnACell", "ship_no_heart_corner", "", W, "Ships/Moineau.txt:1",
     "stands in as the heart", 1, 0},
    {"ShipShapeEmpty", "ship_empty_shape", "", E, "Ships/Moineau.txt:0", "the shape file is empty",
     1, 1},
    {"ShipWithDosLineEnds", "ship_crlf", "", W, "Ships/Moineau.txt:1",
     "column 5 (and on 2 more lines): carriage return: it becomes an armoured cell", 1, 0},
    {"ShipWithATab", "ship_tab", "", W, "Ships/Moineau.txt:2",
     "column 6: tab: it becomes one armoured cell", 1, 0},
    {"ShipInUtf8", "ship_utf8", "", W, "Ships/Moineau.txt:3", "column 3: non-ASCII byte 0xC3", 1,
     0},
    {"ShipWithAMissileLauncher", "ship_missile", "", W, "Ships/Moineau.txt:2",
     "mounts Missile Launcher, which no planet's loot unlocks", 1, 0},
    {"ShipWithASniperRifle", "ship_sniper", "", W, "Ships/Moineau.txt:2",
     "mounts Sniper Rifle, which no planet's loot unlocks", 1, 0},
    // Pilots and their save files.
    {"PilotNameOutsideSaves", "pilot_unsafe_name", "", E, "Saves/index.txt:2",
     "outside the Saves folder", 1, 1},
    {"SaveFileMissing", "", "Saves/Pilote.txt", W, "Saves/index.txt:1",
     "pilot 'Pilote' has no save file", 1, 0},
    {"SaveCutShort", "save_cut_short", "", E, "Saves/Pilote.txt:2", "holds 2 values of 11", 1, 1},
    {"SaveFlagOtherThanZeroOrOne", "save_bad_flag", "", E, "Saves/Pilote.txt:3",
     "the third value, the shield flag, is '2'", 1, 1},
    {"SaveWithASignedCpu", "save_signed_cpu", "", E, "Saves/Pilote.txt:1",
     "the first value, the CPU capacity, is '-40'", 1, 1},
    {"SaveBeyond32Bits", "save_too_big", "", E, "Saves/Pilote.txt:1", "'4294967296'", 1, 1},
    {"SaveWithATwelfthValue", "save_extra_values", "", W, "Saves/Pilote.txt:12",
     "after the eleventh are never read", 1, 0},
};

class BrokenDataCheck : public ::testing::TestWithParam<BrokenData> {};

TEST_P(BrokenDataCheck, PointsAtTheFileAndLine) {
    const BrokenData& c = GetParam();
    ScratchDir dir;
    copyCleanData();
    if (*c.overlay != '\0') {
        copyTree(checkFixture(std::string("cases/") + c.overlay), "data");
    }
    if (*c.removed != '\0') {
        ASSERT_TRUE(fs::remove_all(std::string("data/") + c.removed) > 0) << c.removed;
    }

    const Report report = DataCheck("data").run();

    const Finding* finding = findingAt(report, std::string("data/") + c.where, c.says);
    ASSERT_NE(finding, nullptr) << "no finding at " << c.where << " saying \"" << c.says
                                << "\"; found:" << allFindings(report);
    EXPECT_EQ(finding->severity, c.severity) << Report::format(*finding);
    EXPECT_EQ(report.findings().size(), c.findings) << allFindings(report);
    EXPECT_EQ(report.exitStatus(), c.status) << allFindings(report);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BrokenDataCheck, ::testing::ValuesIn(kBrokenData),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataCheck, TheCleanFixtureHasNoFinding) {
    const Report report = DataCheck(checkFixture("base")).run();
    EXPECT_TRUE(report.findings().empty()) << allFindings(report);
    EXPECT_EQ(report.exitStatus(), 0);
}

// Data that looks odd but plays as meant.
struct SoundData {
    const char* name;
    const char* overlay;
};

const SoundData kSoundData[] = {
    // Records spread over lines in any way read as one record per line.
    {"RecordsSpreadOverLines", "records_spread"},
    // Eleven values on one line load as the eleven-line form does.
    {"SaveOnOneLine", "save_one_line"},
    // 21 shield cells give 63000 points, which 16 bits still hold.
    {"TwentyOneShieldCells", "enemy_shields_at_limit"},
};

class SoundDataCheck : public ::testing::TestWithParam<SoundData> {};

TEST_P(SoundDataCheck, HasNoFinding) {
    ScratchDir dir;
    copyCleanData();
    copyTree(checkFixture(std::string("cases/") + GetParam().overlay), "data");
    const Report report = DataCheck("data").run();
    EXPECT_TRUE(report.findings().empty()) << allFindings(report);
    EXPECT_EQ(report.exitStatus(), 0);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SoundDataCheck, ::testing::ValuesIn(kSoundData),
                         [](const auto& info) { return std::string(info.param.name); });

// Shapes too large to keep as fixture files are made here.
std::vector<std::string> filledShape(std::size_t columns, std::size_t rows) {
    std::vector<std::string> shape(rows, std::string(columns, '#'));
    shape[rows / 2][0] = 'm';
    return shape;
}

struct ShapeSize {
    const char* name;
    std::size_t columns;
    std::size_t rows;
    const char* where; // "" when the size is fine
    const char* says;
    int status;
};

const ShapeSize kShapeSizes[] = {
    {"AsWideAsTheWindow", 160, 3, "", "", 0},
    {"WiderThanTheWindow", 161, 3, "Levels/Faiz/Drone.txt:0",
     "161 columns wide, wider than the window (160 columns)", 0},
    {"AsTallAsTheWindow", 5, 90, "", "", 0},
    {"TallerThanTheWindow", 5, 91, "Levels/Faiz/Drone.txt:0",
     "91 rows, taller than the window (90 rows)", 0},
    {"JustBelowTheColumnLimit", 8191, 1, "Levels/Faiz/Drone.txt:0", "8191 columns wide", 0},
    {"AtTheColumnLimit", 8192, 1, "Levels/Faiz/Drone.txt:1",
     "8192 columns wide: a shape must stay below 8192 columns", 1},
    {"AtTheRowLimit", 3, 8192, "Levels/Faiz/Drone.txt:8192",
     "8192 rows: a shape must stay below 8192 rows", 1},
};

class ShapeSizeCheck : public ::testing::TestWithParam<ShapeSize> {};

TEST_P(ShapeSizeCheck, MeasuresTheEnemyShipAgainstTheWindowAndTheShipModel) {
    const ShapeSize& c = GetParam();
    ScratchDir dir;
    copyCleanData();
    writeShape("data/Levels/Faiz/Drone.txt", filledShape(c.columns, c.rows));
    const Report report = DataCheck("data").run();
    if (*c.where == '\0') {
        EXPECT_TRUE(report.findings().empty()) << allFindings(report);
    } else {
        EXPECT_NE(findingAt(report, std::string("data/") + c.where, c.says), nullptr)
            << allFindings(report);
    }
    EXPECT_EQ(report.exitStatus(), c.status) << allFindings(report);
}

INSTANTIATE_TEST_SUITE_P(Generated, ShapeSizeCheck, ::testing::ValuesIn(kShapeSizes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataCheck, AShipNoPilotCanEverAffordIsAWarning) {
    ScratchDir dir;
    copyCleanData();
    // 3 rows of 100 cells: a CPU need of 300 cells and the Gun's 20.
    std::vector<std::string> shape = filledShape(100, 3);
    shape[0].replace(0, 2, "[-");
    writeShape("data/Ships/Moineau.txt", shape);
    const Report report = DataCheck("data").run();
    EXPECT_NE(findingAt(report, "data/Ships/Moineau.txt:0",
                        "the ship needs 320 CPU, more than any loot or pilot's save gives (300)"),
              nullptr)
        << allFindings(report);
    EXPECT_EQ(report.exitStatus(), 0);

    // A pilot whose save gives that much can fly it.
    writeFile("data/Saves/Pilote.txt", "320\n0\n0\n1\n0\n0\n0\n0\n0\n0\n0\n");
    const Report affordable = DataCheck("data").run();
    EXPECT_TRUE(affordable.findings().empty()) << allFindings(affordable);
}

TEST(DataCheck, SumsUpShipsPlanetsAndPilots) {
    ScratchDir dir;
    copyCleanData();
    writeShape("data/Ships/Moineau.txt", {
                                             " [-()",
                                             "[-#m{r}",
                                             " [<",
                                         });
    writeFile("data/Levels/Faiz/w_2.txt", "Drone 20 0\nDrone 60 30\n");
    const Report report = DataCheck("data").run();
    const std::vector<std::string>& summary = report.summaryLines();
    const std::vector<std::string> expected = {
        // 13 cells, two Guns, a Disper and a shield cell: 13 + 40 + 24 + 30.
        "  Moineau: 7 x 3 cells, CPU need 107, weapons: Gun ([-) x2, Disper ([<) x1, shield: "
        "1 cell, 1 laser",
        "  Faiz: 2 waves",
        "    wave 1 (w_1.txt): Drone x1",
        "    wave 2 (w_2.txt): Drone x2",
        "    enemy Drone: 5 x 3 cells, CPU need 9, weapons: none, shield: none",
        "  Pilote: CPU 40, 0 victories, shield no, weapons: Gun",
    };
    std::string shown;
    for (const std::string& line : summary) {
        shown += "\n" + line;
    }
    for (const std::string& line : expected) {
        EXPECT_TRUE(std::find(summary.begin(), summary.end(), line) != summary.end())
            << "missing \"" << line << "\" in:" << shown;
    }
    EXPECT_EQ(summary.front(), "Ships (data/Ships/index.txt):");
    EXPECT_TRUE(report.findings().empty()) << allFindings(report);
}

// The game flies the first 1000 ships of a wave and leaves the rest unread;
// the checker points at the first of those and counts them.
TEST(DataCheck, AWaveLongerThanTheGameReadsIsAnErrorAtItsFirstUnreadRecord) {
    ScratchDir dir;
    copyCleanData();
    std::string wave;
    for (int i = 0; i < 1200; ++i) {
        wave += "Drone 50 0\n";
    }
    writeFile("data/Levels/Faiz/w_1.txt", wave);

    const Report report = DataCheck("data").run();
    const Finding* finding =
        findingAt(report, "data/Levels/Faiz/w_1.txt:1001",
                  "the game reads only the first 1000 ships of a wave; 200 records are left "
                  "unread");
    ASSERT_NE(finding, nullptr) << allFindings(report);
    EXPECT_EQ(finding->severity, Severity::Error);
    EXPECT_EQ(report.findings().size(), 1u) << allFindings(report);
    EXPECT_EQ(report.exitStatus(), 1);
    const std::vector<std::string>& summary = report.summaryLines();
    EXPECT_NE(std::find(summary.begin(), summary.end(), "    wave 1 (w_1.txt): Drone x1000"),
              summary.end());

    // The game, in the same data folder, flies 1000 and says so.
    fs::current_path("data");
    HitManager hits;
    WaveManager waves;
    waves.giveHitManager(&hits);
    waves.setPlanet("Faiz");
    StdoutCapture out;
    waves.nextWave();
    EXPECT_EQ(out.text(), "Vague trop longue, seuls les 1000 premiers vaisseaux sont lus : "
                          "Levels/Faiz/w_1.txt\n");
    EXPECT_EQ(waves.getFoes()->size(), 1000u);
    waves.clean();
    hits.clean();
    fs::current_path(dir.path());
}

TEST(DataCheck, TheShippedDataChecksClean) {
    const Report report = DataCheck(shippedDataDir()).run();
    EXPECT_TRUE(report.findings().empty()) << allFindings(report);
    EXPECT_EQ(report.exitStatus(), 0) << allFindings(report);
}

TEST(ReportFormat, OneLinePerFindingWithFileLineAndKind) {
    Report report;
    report.error("Levels/Faiz/w_1.txt", 3, "record cut short");
    report.warning("Ships/Moineau.txt", 0, "tab");
    std::ostringstream out;
    report.print(out, false);
    EXPECT_EQ(out.str(), "Levels/Faiz/w_1.txt:3: error: record cut short\n"
                         "Ships/Moineau.txt:0: warning: tab\n"
                         "1 error, 1 warning\n");
    EXPECT_EQ(report.exitStatus(), 1);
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

INSTANTIATE_TEST_SUITE_P(Texts, WaveReading,
                         ::testing::Values("Drone 50 0\n", "Drone 50 0Frelon 20 0\n",
                                           "A 1 2 B 3 4\nC 5 6", "Drone +5 -3\n", "Drone 5x 3\n",
                                           "Drone 1e5 0\n", "Drone 0x10 4\n",
                                           "Drone 32767 -32768\n", "Drone 32768 0\n",
                                           "Drone -32769 0\n", "Drone - 0\n", "Drone 50\n",
                                           "Drone\n", "", "\n \t\n", "Drone 007 -0\r\n",
                                           "Drone 99999999999999999999 1\n"));

TEST(WaveReading, TellsTheLineOfEachRecordAndOfAnUnreadableNumber) {
    Report report;
    const std::vector<WaveRecord> records =
        WaveFile::parse("\nDrone 50 0\n\nFrelon\n20\nabc\nDrone 1 1\n", "w_1.txt", report);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].line, 2u);
    EXPECT_EQ(records[1].line, 4u);
    ASSERT_EQ(report.findings().size(), 1u);
    EXPECT_EQ(Report::format(report.findings()[0]),
              "w_1.txt:6: error: the delay of ship 'Frelon' is 'abc', not a number from -32768 "
              "to 32767: the game takes 0 and reads no further in this file");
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
    EXPECT_EQ(run.output.rfind("Ships (data/Ships/index.txt):\n", 0), 0u) << run.output;
    EXPECT_NE(run.output.find("\n  Moineau: 5 x 3 cells, CPU need 31"), std::string::npos)
        << run.output;
    EXPECT_EQ(lastLine(run.output), "0 errors, 0 warnings");
}

TEST(CheckProgram, AnErrorEndsWithStatusOne) {
    ScratchDir dir;
    copyCleanData();
    writeFile("data/Levels/Faiz/w_1.txt", "Drone 50\n");
    const CheckRun run = runChecker("--quiet data");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_EQ(run.output, "data/Levels/Faiz/w_1.txt:1: error: record cut short: ship 'Drone' "
                          "has no delay (the game takes 0)\n"
                          "1 error, 0 warnings\n");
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
    const CheckRun help = runChecker("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.output.rfind("Usage: korvath-check [--quiet] [FOLDER]\n", 0), 0u);
}

} // namespace
