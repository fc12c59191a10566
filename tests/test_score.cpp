// SPDX-License-Identifier: GPL-3.0-or-later
// A pilot's profile: what a new pilot starts with, the save file it is kept
// in, what survives a damaged or missing save, and the loot of each planet.

#include "ProfileValues.h"
#include "Score.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// A profile as its save file lists it: CPU capacity, victories, the shield,
// then the weapons 1 to 8.
using Values = ProfileValues;

// An index in a profile is the save file's line number minus one, and from index 3 on it is the
// weapon's id plus 2. So index 5 holds weapon 3, and index 10 holds weapon 8.
constexpr Values kNewPilot = kNewPilotValues;

// Tests that need a Saves folder build on this fixture. A test about a missing folder has to use
// plain TEST with a ScratchDir of its own, because SetUp would create the folder first.
class ScoreTest : public ::testing::Test {
protected:
    // Members are constructed before SetUp runs, so m_dir is already in place when the relative
    // path "Saves" is resolved.
    void SetUp() override { fs::create_directory("Saves"); }

    // A pilot whose save file holds these values, loaded into score.
    static void loadPilot(Score& score, const std::string& name, const Values& v) {
        // The file stays on disk after the load. A test that later checks what a save wrote under
        // the same name must remove it first, or it could read this one back.
        writeFile("Saves/" + name + ".txt", saveText(v));
        score.load(name);
    }

    ScratchDir m_dir;
};

// A new profile.

TEST(ScoreNewPilot, StartsWithFortyCpuNoVictoryAndOnlyTheGun) {
    Score score;
    EXPECT_EQ(score.getName(), "Unloaded");
    EXPECT_EQ(valuesOf(score), kNewPilot);
    EXPECT_FALSE(score.hasWeapon(0)); // debris pieces belong to no pilot
}

TEST(ScoreNewPilot, AskingForAWeaponThatDoesNotExistAnswersFalse) {
    Score score;
    // 9 is the first id past the last weapon, and the others probe negative ids and both ends of
    // int. Each must be answered by a range check, not by a lookup.
    for (int id : {9, -1, 10, 255, INT_MAX, INT_MIN}) {
        EXPECT_FALSE(score.hasWeapon(id)) << "weapon " << id;
    }
    // The gun is the counterpart to the refusals above: a hasWeapon that answered false to every
    // id would fail here.
    EXPECT_TRUE(score.hasWeapon(1));
}

TEST_F(ScoreTest, ANewProfileIsSavedAsElevenLines) {
    Score score;
    StdoutCapture out;
    score.save();
    // No pilot was loaded, so the file takes its name from the default "Unloaded".
    EXPECT_EQ(readFile("Saves/Unloaded.txt"), "40\n0\n0\n1\n0\n0\n0\n0\n0\n0\n0\n");
    EXPECT_EQ(out.text(), "");
}

// Saving and loading.

TEST_F(ScoreTest, ASavedProfileLoadsBackInEveryField) {
    Score earned;
    earned.load("Vega");
    for (int i = 0; i < 5; ++i) {
        earned.addVictory();
    }
    // Each of these planets touches a different field: Titan index 2, Faiz index 4, Telurande
    // index 9, and KeplerSite429_M75 lifts the CPU from 40 to 200.
    for (const char* planet : {"Titan", "Faiz", "Telurande", "KeplerSite429_M75"}) {
        earned.giveLoot(planet);
    }
    const Values before = valuesOf(earned);
    // Stops the test if the profile is not the varied one intended, since a round trip of mostly
    // default values would prove little.
    ASSERT_EQ(before, (Values{200, 5, 1, 1, 1, 0, 0, 0, 0, 1, 0}));
    earned.save();
    EXPECT_EQ(readFile("Saves/Vega.txt"), saveText(before));

    Score reloaded;
    reloaded.load("Vega");
    EXPECT_EQ(reloaded.getName(), "Vega");
    EXPECT_EQ(valuesOf(reloaded), before);
}

TEST_F(ScoreTest, EveryValueRoundTripsIncludingTheLargest) {
    // Each of the eleven values differs from a new pilot's, even the gun, which is 0 here and 1
    // there. A field that load or save skipped would therefore show. 4294967295 is the largest
    // 32-bit count.
    const Values extremes = {4294967295u, 4294967295u, 1, 0, 1, 1, 1, 1, 1, 1, 1};
    Score first;
    loadPilot(first, "Max", extremes);
    ASSERT_EQ(valuesOf(first), extremes);
    // With the hand-written file gone, the second load can only find what save() wrote.
    fs::remove("Saves/Max.txt");
    first.save();
    Score second;
    second.load("Max");
    EXPECT_EQ(valuesOf(second), extremes);
}

TEST_F(ScoreTest, APilotWithoutASaveFileTakesTheNameAndKeepsThePreviousValues) {
    const Values veteran = {300, 12, 1, 1, 1, 1, 1, 0, 1, 1, 0};
    Score score;
    // The veteran's values differ from a new pilot's, so values kept by the next load can be told
    // apart from values reset to the defaults.
    loadPilot(score, "Veteran", veteran);
    StdoutCapture out;
    score.load("Newcomer");
    // A missing file is the normal case of a new name, so load stays silent, unlike for an unsafe
    // name.
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(score.getName(), "Newcomer");
    EXPECT_EQ(valuesOf(score), veteran);

    // The next save gives the newcomer these values.
    score.save();
    EXPECT_EQ(readFile("Saves/Newcomer.txt"), saveText(veteran));
}

TEST_F(ScoreTest, TheFirstPilotWithoutASaveFileKeepsTheNewProfile) {
    Score score;
    score.load("Nobody");
    EXPECT_EQ(score.getName(), "Nobody");
    EXPECT_EQ(valuesOf(score), kNewPilot);
}

TEST_F(ScoreTest, ASaveOfOnlyTwoLinesSetsCpuAndVictoriesAndKeepsTheFlags) {
    const Values previous = {40, 0, 1, 1, 0, 1, 0, 0, 0, 1, 0};
    Score score;
    loadPilot(score, "Old", previous);
    // The file ends where the shield is expected. The end of the file acts like a bad token: 150
    // and 3 are taken, and the nine flags stay as the previous pilot had them.
    writeFile("Saves/Short.txt", "150\n3\n");
    score.load("Short");
    EXPECT_EQ(valuesOf(score), (Values{150, 3, 1, 1, 0, 1, 0, 0, 0, 1, 0}));
}

TEST_F(ScoreTest, ElevenValuesOnOneLineLoadLikeElevenLines) {
    const Values v = {120, 4, 1, 0, 1, 0, 1, 0, 1, 0, 1};
    // Double spaces, a tab and a missing final newline are all deliberate: any whitespace
    // separates values, and the last one needs nothing after it.
    writeFile("Saves/OneLine.txt", "120 4  1 0\t1 0 1 0 1 0 1");
    Score oneLine;
    oneLine.load("OneLine");
    Score elevenLines;
    loadPilot(elevenLines, "ElevenLines", v);
    EXPECT_EQ(valuesOf(oneLine), v);
    EXPECT_EQ(valuesOf(elevenLines), v);
}

TEST_F(ScoreTest, LeadingZerosAreReadAsTheNumber) {
    // The first token has 15 digits, more than the 10 of the largest 32-bit number, so a reader
    // must judge the value and not the length.
    writeFile("Saves/Zeros.txt", "000000000000250\n007\n1\n1\n0\n0\n0\n0\n0\n0\n0\n");
    Score score;
    score.load("Zeros");
    EXPECT_EQ(valuesOf(score), (Values{250, 7, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
}

// A bad token at any place of the file: the values before it are read, it
// and every value after it keep what the profile had.
TEST_F(ScoreTest, ABadTokenKeepsItsOwnAndEveryLaterField) {
    // These values also differ from a new pilot's in every field, so a field wrongly read or
    // wrongly kept is visible wherever the bad token stands.
    const Values inFile = {250, 9, 1, 0, 1, 1, 1, 1, 1, 1, 1};
    const struct {
        const char* token;
        bool onlyForFlags; // a valid count, bad only where a flag is expected
    } badTokens[] = {
        {"abc", false},        // not a number
        {"-1", false},         // a negative number
        {"4294967296", false}, // beyond 32 bits
        {"99999999999999999999999", false},
        {"12x", false},
        {"2", true}, // a flag other than 0 or 1
        {"10", true},
    };
    for (const auto& bad : badTokens) {
        // "2" and "10" are valid for CPU and victories, so they start at index 2, the shield. The
        // other tokens are tried in all eleven places.
        for (std::size_t place = bad.onlyForFlags ? 2 : 0; place < inFile.size(); ++place) {
            std::string text;
            for (std::size_t i = 0; i < inFile.size(); ++i) {
                text += (i == place ? std::string(bad.token) : std::to_string(inFile[i])) + "\n";
            }
            writeFile("Saves/Damaged.txt", text);
            // A fresh Score for each case makes the new pilot's values the ones that unread fields
            // fall back on.
            Score score;
            score.load("Damaged");
            Values expected = kNewPilot;
            // For example, "abc" at index 3 gives 250, 9 and 1 from the file, then 1 for the gun
            // and 0 for the rest from the new profile, although the file's later flags are valid.
            for (std::size_t i = 0; i < place; ++i) {
                expected[i] = inFile[i];
            }
            EXPECT_EQ(valuesOf(score), expected)
                << "token \"" << bad.token << "\" at line " << place + 1;
            EXPECT_EQ(score.getName(), "Damaged");
        }
    }
}

TEST_F(ScoreTest, AnEmptySaveFileChangesNothingButTheName) {
    const Values previous = {100, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0};
    Score score;
    loadPilot(score, "Before", previous);
    // There is no first token to read, so the load stops before any field changes. The previous
    // pilot's values are not defaults, so a reset would show.
    writeFile("Saves/Empty.txt", "");
    score.load("Empty");
    EXPECT_EQ(score.getName(), "Empty");
    EXPECT_EQ(valuesOf(score), previous);
}

TEST_F(ScoreTest, SavingReplacesALongerOlderFileWhole) {
    writeFile("Saves/Ace.txt", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n");
    Score score;
    score.load("Ace"); // reads up to the bad flag "3"
    score.save();
    EXPECT_EQ(readFile("Saves/Ace.txt"), "1\n2\n0\n1\n0\n0\n0\n0\n0\n0\n0\n");
}

// The save goes through a temporary file.

TEST_F(ScoreTest, AGoodSaveLeavesNoTemporaryFileBehind) {
    Score score;
    score.load("Clean");
    score.save();
    EXPECT_TRUE(fileExists("Saves/Clean.txt"));
    EXPECT_EQ(treeOfWorkingDir(), (std::set<std::string>{"Saves", "Saves/Clean.txt"}));
}

TEST_F(ScoreTest, ATemporaryFileLeftByAnEarlierCrashIsHarmless) {
    writeFile("Saves/Crash.txt", saveText({100, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    // What a game killed while saving leaves: a temporary file of its own
    // name beside the save (and, from older games, one of a fixed name).
    writeFile("Saves/.Crash.txt.k3Xq9Z", "garbage\nhalf a sa");
    writeFile("Saves/Crash.txt.tmp", "garbage\nhalf a sa");
    // Taken once both leftovers exist, so the comparison at the end expects them to be still
    // there, neither cleaned up nor added to.
    const std::set<std::string> before = treeOfWorkingDir();
    Score score;
    score.load("Crash");
    EXPECT_EQ(valuesOf(score), (Values{100, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    score.addVictory();
    score.save();
    EXPECT_EQ(readFile("Saves/Crash.txt"), saveText({100, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(treeOfWorkingDir(), before) << "no new temporary file left behind";
}

// Saves that cannot be written.

TEST(ScoreUnwritable, WithoutASavesFolderTheSaveSaysSoAndCreatesNothing) {
    ScratchDir dir;
    Score score;
    score.load("Ace");
    score.addVictory();
    score.giveLoot("Titan");
    const Values before = valuesOf(score);
    StdoutCapture out;
    score.save();
    EXPECT_EQ(out.text(), "Impossible d'enregistrer le profil du pilote Ace.\n");
    // A failed save leaves the profile in memory as it was, so the victory and the shield are not
    // lost to the running game.
    EXPECT_EQ(valuesOf(score), before);
    EXPECT_EQ(score.getName(), "Ace");
    // save() does not create the missing folder itself.
    EXPECT_TRUE(treeOfWorkingDir().empty());
}

TEST_F(ScoreTest, AFolderWhereTheSaveFileShouldBeIsLeftAloneAndReported) {
    fs::create_directory("Saves/Ace.txt");
    Score score;
    score.load("Ace");
    score.addVictory();
    // Taken after the load, so the test makes no claim about what loading a folder gives, only
    // that the failed save changes nothing.
    const Values before = valuesOf(score);
    StdoutCapture out;
    score.save();
    EXPECT_EQ(out.text(), "Impossible d'enregistrer le profil du pilote Ace.\n");
    EXPECT_EQ(valuesOf(score), before);
    EXPECT_TRUE(fs::is_directory("Saves/Ace.txt"));
    // The temporary file must be gone after a failed save too, not only after a good one.
    EXPECT_EQ(treeOfWorkingDir(), (std::set<std::string>{"Saves", "Saves/Ace.txt"}));
}

TEST_F(ScoreTest, AFailedSaveKeepsTheOlderFileWhichTheNextLoadReads) {
    const Values older = {100, 3, 0, 1, 1, 0, 0, 0, 0, 0, 0};
    writeFile("Saves/Ace.txt", saveText(older));
    Score score;
    score.load("Ace");
    score.addVictory();
    score.giveLoot("Genii");
    StdoutCapture out;
    {
        // No file can be opened: the temporary file cannot be made.
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
        // dup returns the lowest free descriptor number, which is the number the next open would
        // get. It is closed at once, as only the number is needed.
        const int lowest = dup(0);
        ASSERT_GE(lowest, 0);
        close(lowest);
        // The limit is one more than the highest number allowed: if 5 is the lowest free one, a
        // limit of 5 refuses any new descriptor, while those already open keep working. The hard
        // limit is left as it was, since lowering it could not be undone without privileges.
        const rlimit none{static_cast<rlim_t>(lowest), saved.rlim_max};
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
        score.save();
        // The limit must be restored before the checks below, which open files themselves.
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
    }
    EXPECT_EQ(out.text(), "Impossible d'enregistrer le profil du pilote Ace.\n");
    EXPECT_EQ(readFile("Saves/Ace.txt"), saveText(older));
    EXPECT_EQ(treeOfWorkingDir(), (std::set<std::string>{"Saves", "Saves/Ace.txt"}));

    // The first Score still holds 4 victories and 300 CPU in memory, so only a new one shows what
    // the disk kept.
    Score nextVisit;
    nextVisit.load("Ace");
    EXPECT_EQ(valuesOf(nextVisit), older);
}

// Pilot names that would not name a file inside the Saves folder.

TEST_F(ScoreTest, AnUnsafePilotNameIsNeitherLoadedNorSaved) {
    // Files such names could reach if they were used as they are.
    writeFile("Saves/.txt", saveText({999, 9, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    writeFile("Saves/sub/pilot.txt", saveText({999, 9, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    const std::set<std::string> treeBefore = treeOfWorkingDir();
    // With ".txt" added, the empty name would reach Saves/.txt and "sub/pilot" the file in sub,
    // both planted above with 999 CPU. The last name needs its explicit length of 5, or the string
    // would end at the zero byte and become plain "Ace".
    const std::string names[] = {
        "", ".", "..", "sub/pilot", "../escaped", "/abs", std::string("Ace\0x", 5),
    };
    for (const std::string& name : names) {
        Score score;
        StdoutCapture loadOut;
        score.load(name);
        const std::string loadText = loadOut.text();
        // The name is taken even when the load is refused, so save() has to check it again on its
        // own.
        EXPECT_EQ(score.getName(), name);
        EXPECT_EQ(valuesOf(score), kNewPilot) << "name \"" << name << "\"";
        ASSERT_FALSE(loadText.empty()) << "name \"" << name << "\"";
        // The first newline being the last character means exactly one complete line was printed.
        EXPECT_EQ(loadText.find('\n'), loadText.size() - 1) << "one line for \"" << name << "\"";

        StdoutCapture saveOut;
        score.save();
        const std::string saveLine = saveOut.text();
        ASSERT_FALSE(saveLine.empty()) << "name \"" << name << "\"";
        EXPECT_EQ(saveLine.find('\n'), saveLine.size() - 1) << "one line for \"" << name << "\"";
        EXPECT_EQ(treeOfWorkingDir(), treeBefore) << "name \"" << name << "\"";
    }
}

// Loot.

TEST_F(ScoreTest, EachPlanetGrantsItsLootToANewPilot) {
    // Builds the expected profile: a new pilot's with a single field replaced, so loot that also
    // touched another field would fail.
    auto with = [](std::size_t field, Uint32 value) {
        Values v = kNewPilot;
        v[field] = value;
        return v;
    };
    const struct {
        const char* planet;
        Values after;
    } cases[] = {
        {"Alderande", with(5, 1)},          // Disper
        {"Faiz", with(4, 1)},               // Cutter
        {"Kratarite", with(6, 1)},          // ProtoSeeker
        {"DistantSite2016_UK", with(8, 1)}, // Brexit Launcher
        {"Telurande", with(9, 1)},          // Hecto Combustion
        {"Titan", with(2, 1)},              // the shield
        {"BlueMoon", with(0, 100)},
        {"KeplerSite429_M75", with(0, 200)},
        {"Genii", with(0, 300)},
        // Anything but the exact name grants nothing.
        {"genii", kNewPilot},
        {"GENII", kNewPilot},
        {"Genii ", kNewPilot},
        {" Genii", kNewPilot},
        {"Titan\n", kNewPilot},
        {"Tutoriel", kNewPilot},
        {"", kNewPilot},
        {"Unknown", kNewPilot},
    };
    for (const auto& c : cases) {
        Score score;
        // CPU loot sets a level and does not add to it: Genii brings 40 to 300, not 340.
        score.giveLoot(c.planet);
        EXPECT_EQ(valuesOf(score), c.after) << "planet \"" << c.planet << "\"";
    }
}

TEST_F(ScoreTest, CpuLootOnlyEverRaisesTheCapacity) {
    const struct {
        const char* planet;
        Uint32 before;
        Uint32 after;
    } cases[] = {
        {"BlueMoon", 40, 100},
        {"BlueMoon", 99, 100},
        {"BlueMoon", 100, 100},
        {"BlueMoon", 150, 150},
        {"KeplerSite429_M75", 150, 200},
        {"KeplerSite429_M75", 250, 250},
        {"Genii", 40, 300},
        {"Genii", 299, 300},
        {"Genii", 300, 300},
        {"Genii", 4000, 4000},
    };
    for (const auto& c : cases) {
        Values v = kNewPilot;
        v[0] = c.before;
        Score score;
        loadPilot(score, "Pilot", v);
        score.giveLoot(c.planet);
        EXPECT_EQ(score.getCpuLoad(), c.after) << c.planet << " at " << c.before;
    }
}

TEST_F(ScoreTest, LootNeverTakesAnythingAway) {
    // 500 CPU is above the 300 of the richest planet, so any planet that simply assigned its level
    // would lower it.
    const Values everything = {500, 20, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    Score score;
    loadPilot(score, "Full", everything);
    for (const char* planet : {"Alderande", "Faiz", "Kratarite", "DistantSite2016_UK", "Telurande",
                               "Titan", "BlueMoon", "KeplerSite429_M75", "Genii", "Nowhere"}) {
        score.giveLoot(planet);
        EXPECT_EQ(valuesOf(score), everything) << planet;
    }
}

TEST_F(ScoreTest, NoPlanetGrantsTheMissileLauncherOrTheSniperRifle) {
    Score score;
    for (const char* planet : {"Alderande", "Faiz", "Kratarite", "DistantSite2016_UK", "Telurande",
                               "Titan", "BlueMoon", "KeplerSite429_M75", "Genii"}) {
        score.giveLoot(planet);
    }
    // One pilot collects all the loot in turn. What stays 0 is index 7 and index 10, weapons 5 and
    // 8, besides the victories, which loot does not count.
    EXPECT_EQ(valuesOf(score), (Values{300, 0, 1, 1, 1, 1, 1, 0, 1, 1, 0}));
}

// Victories.

TEST_F(ScoreTest, EachVictoryCountsOne) {
    Score score;
    for (Uint32 expected = 1; expected <= 3; ++expected) {
        score.addVictory();
        EXPECT_EQ(score.getWinNumber(), expected);
    }
    Values rest = valuesOf(score);
    // Clears the one field that was meant to change, so the rest can be compared with a new pilot
    // in one go.
    rest[1] = 0;
    EXPECT_EQ(rest, kNewPilot); // nothing else moves
}

TEST_F(ScoreTest, TheVictoryCountWrapsAtThirtyTwoBits) {
    Values v = kNewPilot;
    v[1] = 4294967295u;
    Score score;
    loadPilot(score, "Endless", v);
    // The count is unsigned, so 4294967295 plus 1 is well defined and gives 0. It does not stop at
    // the largest value.
    score.addVictory();
    EXPECT_EQ(score.getWinNumber(), 0u);
}

} // namespace
