// SPDX-License-Identifier: GPL-3.0-or-later
// korvath-check --mod NAME: one mod checked as the game reads it, after the
// campaign and the mods before it in mods/mods.txt. Each finding from a
// small mod beside a small campaign; the shipped example mod checks clean
// over the shipped data.

#include "CheckFixtures.h"
#include "DataCheck.h"
#include "ModCheck.h"
#include "Report.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The findings formatted, one a line.
bool hasFinding(const Report& report, const std::string& start, const std::string& words) {
    // One finding has to satisfy both tests: its formatted line begins with start and holds words
    // somewhere. The right place in one finding and the right words in another do not count.
    for (const Finding& finding : report.findings()) {
        const std::string line = Report::format(finding);
        // rfind with position 0 can only match at the very beginning, so this is a prefix test.
        // The callers put path, line and severity in start, so a finding told as a warning fails a
        // case that expects "error:".
        if (line.rfind(start, 0) == 0 && line.find(words) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Element n of lines becomes line n of the file, which is what the line numbers in the expected
// findings count on.
void writeLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    writeFile(path, text);
}

// A campaign of one planet and one ship, and two clean mods: Aster (the
// planet Lyre, its scout shared from Enemies/; the ship Wasp) and Borea
// (the planet Cygne with its own scout).
void writeCampaignAndMods() {
    // The paths are relative, so the files land in the current directory: each test makes its
    // ScratchDir before calling this. No mods/mods.txt is written; a test that needs an order or a
    // mod turned off writes its own.
    writeLines("Levels/index.txt", {"> Alpha"});
    writeLines("Levels/Alpha/w_1.txt", {"scout 50 0"});
    writeLines("Levels/Alpha/scout.txt", {"###", "[-#m#", "###"});
    writeLines("Ships/index.txt", {"Gunner"});
    writeLines("Ships/Gunner.txt", {"##", "#m[-", "##"});
    writeLines("mods/Aster/Levels/index.txt", {"> Lyre", "A planet of Aster.", "loot: Shield"});
    writeLines("mods/Aster/Levels/Lyre/w_1.txt", {"scout 50 0"});
    writeLines("mods/Aster/Enemies/scout.txt", {"###", "[-#m#", "###"});
    writeLines("mods/Aster/Ships/index.txt", {"Wasp"});
    writeLines("mods/Aster/Ships/Wasp.txt", {"##", "#m[-", "##"});
    writeLines("mods/Borea/Levels/index.txt", {"> Cygne"});
    writeLines("mods/Borea/Levels/Cygne/w_1.txt", {"scout 50 0"});
    writeLines("mods/Borea/Levels/Cygne/scout.txt", {"###", "[-#m#", "###"});
}

Report checkMod(const std::string& mod) {
    // Built anew on each call, so a test can change the files first and then check them as they
    // stand.
    return ModCheck(".", mod).run();
}

TEST(ModCheck, CleanModsHaveNoProblem) {
    ScratchDir dir;
    writeCampaignAndMods();
    for (const char* mod : {"Aster", "Borea"}) {
        const Report report = checkMod(mod);
        EXPECT_EQ(problems(report), 0u) << mod << allFindings(report);
    }
}

// Each mistake, made in a fresh copy of the clean mods: where it is told
// and the words that tell it.
struct MistakeCase {
    const char* what;
    // A plain function pointer, so the lambdas of the table can capture nothing; they work on the
    // current directory alone.
    void (*make)();
    const char* mod;
    const char* where;
    const char* words;
};

const MistakeCase kMistakes[] = {
    {"an entry naming the campaign's planet",
     [] {
         writeLines("mods/Borea/Levels/index.txt", {"> Cygne", "> Alpha"});
     },
     "Borea", "mods/Borea/Levels/index.txt:2: error:", "the planet Alpha is the campaign's"},
    {"an entry naming an earlier mod's planet",
     [] {
         // With no mods/mods.txt in the folder, Aster still counts as read before Borea, so Lyre
         // is already taken.
         writeLines("mods/Borea/Levels/index.txt", {"> Cygne", "> Lyre"});
     },
     "Borea", "mods/Borea/Levels/index.txt:2: error:", "the planet Lyre is mod Aster's"},
    {"a ship of an earlier mod", [] { writeLines("mods/Borea/Ships/index.txt", {"Wasp"}); },
     "Borea", "mods/Borea/Ships/index.txt:1: error:", "the ship Wasp is mod Aster's"},
    {"a ship of the campaign",
     [] {
         writeLines("mods/Aster/Ships/index.txt", {"Wasp", "Gunner"});
     },
     "Aster", "mods/Aster/Ships/index.txt:2: error:", "the ship Gunner is the campaign's"},
    {"a loot that is none of the campaign's items",
     [] {
         writeLines("mods/Aster/Levels/index.txt", {"> Lyre", "loot: Sniper Rifle"});
     },
     "Aster", "mods/Aster/Levels/index.txt:2: error:", "the loot \"Sniper Rifle\" is none of"},
    {"a loot line on a planet the loot table names",
     [] {
         writeLines("mods/Aster/Levels/index.txt", {"> Titan", "loot: Shield"});
         // Titan gets a first wave of its own; without one the check would also tell an error for
         // the missing wave, as a later case shows.
         writeLines("mods/Aster/Levels/Titan/w_1.txt", {"scout 50 0"});
     },
     "Aster", "mods/Aster/Levels/index.txt:2: warning:", "the loot table gives Titan its loot"},
    {"an enemy in another mod's Enemies/ only",
     [] {
         writeLines("mods/Borea/Levels/Cygne/w_1.txt", {"scout 50 0", "scout 20 40"});
         fs::remove("mods/Borea/Levels/Cygne/scout.txt");
     },
     "Borea", "mods/Borea/Levels/Cygne/w_1.txt:1:1: error:",
     "mods/Aster/Enemies/scout.txt is another mod's"},
    {"a shared enemy no wave flies", [] { writeLines("mods/Aster/Enemies/drone.txt", {"#m"}); },
     "Aster", "mods/Aster/Enemies/drone.txt:0: warning:", "no wave of the mod's planets flies"},
    {"a planet without its first wave", [] { fs::remove("mods/Borea/Levels/Cygne/w_1.txt"); },
     "Borea", "mods/Borea/Levels/Cygne/w_1.txt:0: error:", "no first wave"},
    {"a ship without its shape", [] { fs::remove("mods/Aster/Ships/Wasp.txt"); }, "Aster",
     "mods/Aster/Ships/index.txt:1: error:", "no shape file mods/Aster/Ships/Wasp.txt"},
    {"a mod that adds nothing", [] { fs::create_directories("mods/Empty"); }, "Empty",
     "mods/Empty:0: warning:", "adds nothing"},
};

TEST(ModCheck, TellsEachMistakeWhereItIs) {
    for (const MistakeCase& c : kMistakes) {
        // Made inside the loop, so the files one mistake changed or removed are not there for the
        // next.
        ScratchDir dir;
        writeCampaignAndMods();
        // Has to follow writeCampaignAndMods(), which would otherwise write the clean files back
        // over the mistake.
        c.make();
        const Report report = checkMod(c.mod);
        EXPECT_TRUE(hasFinding(report, c.where, c.words)) << c.what << allFindings(report);
        // The table mixes errors and warnings, and with true passed the warning cases are expected
        // to fail too.
        EXPECT_EQ(report.exitStatus(true), Report::kFailed) << c.what;
    }
}

// The mods after the one checked play no part; those before it do.
struct OrderCase {
    // The text of mods/mods.txt, one mod a line in reading order; a leading '-' turns a mod off.
    const char* modsTxt;
    const char* mod;
    bool clean;
};

// With Aster first, checking Aster leaves Borea out and is clean, while checking Borea finds Lyre
// taken. In the last row Aster is turned off, so Lyre is free for Borea.
const OrderCase kOrders[] = {
    {"Aster\nBorea\n", "Aster", true},  {"Aster\nBorea\n", "Borea", false},
    {"Borea\nAster\n", "Borea", true},  {"Borea\nAster\n", "Aster", false},
    {"-Aster\nBorea\n", "Borea", true},
};

TEST(ModCheck, ReadsTheCampaignAndTheModsBeforeOnly) {
    for (const OrderCase& c : kOrders) {
        ScratchDir dir;
        writeCampaignAndMods();
        // Both list the planet Lyre: the first one read keeps it.
        writeLines("mods/Borea/Levels/index.txt", {"> Cygne", "> Lyre"});
        // Borea's Lyre is complete, with wave and scout, so that the planet being taken is the
        // only error to expect.
        writeLines("mods/Borea/Levels/Lyre/w_1.txt", {"scout 50 0"});
        writeLines("mods/Borea/Levels/Lyre/scout.txt", {"###", "[-#m#", "###"});
        writeLines("mods/mods.txt", {c.modsTxt});
        const Report report = checkMod(c.mod);
        EXPECT_EQ(report.count(Severity::Error) == 0, c.clean)
            << c.modsTxt << " checking " << c.mod << allFindings(report);
    }
}

TEST(ModCheck, AModTurnedOffIsCheckedAsIfOnWithANote) {
    ScratchDir dir;
    writeCampaignAndMods();
    writeLines("mods/mods.txt", {"-Borea"});
    const Report report = checkMod("Borea");
    EXPECT_EQ(problems(report), 0u) << allFindings(report);
    EXPECT_TRUE(hasFinding(report, "mods/mods.txt:0: note:", "turns Borea off"));
}

TEST(ModCheck, AFileStandingForAnotherIsANote) {
    ScratchDir dir;
    writeCampaignAndMods();
    // Borea has no Ships/index.txt, so Gunner is not listed as a new ship; listing it would be the
    // error of the mistakes table instead of a note.
    writeLines("mods/Borea/Ships/Gunner.txt", {"#m[-"});
    const Report report = checkMod("Borea");
    EXPECT_EQ(problems(report), 0u) << allFindings(report);
    EXPECT_TRUE(hasFinding(report, "mods/Borea/Ships/Gunner.txt:0: note:",
                           "replaces the campaign's Ships/Gunner.txt"));
}

TEST(ModCheck, TheShippedExampleModChecksCleanOverTheShippedData) {
    // parent_path() steps up one folder only if shippedDataDir() has no trailing slash; with one,
    // it would just drop the slash.
    const fs::path mods = fs::path(shippedDataDir()).parent_path() / "docs" / "example-mods";
    ScratchDir dir;
    copyTree(shippedDataDir(), ".");
    copyTree(mods.string(), "mods");
    ASSERT_TRUE(fs::is_directory("mods/Pleiades"));
    const Report report = checkMod("Pleiades");
    EXPECT_EQ(problems(report), 0u) << allFindings(report);
    // at() throws if the summary is shorter than two lines, so the test fails instead of reading
    // past the end.
    EXPECT_EQ(report.summaryLines().at(1), "  planets: Maia, Electre");
}

TEST(ModCheck, TheWholeFolderCheckNamesTheModsToCheck) {
    ScratchDir dir;
    writeCampaignAndMods();
    writeLines("mods/mods.txt", {"Borea", "-Aster"});
    const Report report = DataCheck(".").run();
    EXPECT_TRUE(hasFinding(report, "mods:0: note:",
                           "the game reads the mods Borea after this data, in that order: check "
                           "each with korvath-check --mod NAME"))
        << allFindings(report);
}

int run(const std::string& command) {
    const int status = std::system(command.c_str());
    // A command that did not exit normally gives -1, which no exit status (0 to 255) can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ModCheckProgram, ChecksTheModOfTheFolderAndRefusesAModItDoesNotHave) {
    ScratchDir dir;
    fs::create_directories("data");
    // The fixture writes relative paths, so the test steps into data for it and back out before
    // the runs, where the argument "data" resolves and out.txt stays outside the checked folder.
    fs::current_path("data");
    writeCampaignAndMods();
    fs::current_path("..");
    const std::string program = KORVATH_CHECK_PROGRAM;
    EXPECT_EQ(run(program + " --quiet --mod Aster data > out.txt 2>&1"), 0) << readFile("out.txt");
    writeLines("data/mods/Aster/Ships/index.txt", {"Gunner"});
    // The option is given as --mod=NAME here and as --mod NAME in the other runs, so both
    // spellings are covered.
    EXPECT_EQ(run(program + " --quiet --mod=Aster data > out.txt 2>&1"), 1);
    EXPECT_EQ(readFile("out.txt").rfind("data/mods/Aster/Ships/index.txt:1: error:", 0), 0u)
        << readFile("out.txt");
    // Status 2 keeps a mod that cannot be checked apart from one checked and found wrong, which
    // gives 1.
    EXPECT_EQ(run(program + " --mod Nowhere data > out.txt 2>&1"), 2);
    EXPECT_EQ(readFile("out.txt"),
              "korvath-check: --mod: there is no mod folder data/mods/Nowhere\n");
}

} // namespace
