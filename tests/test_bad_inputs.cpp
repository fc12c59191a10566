// SPDX-License-Identifier: GPL-3.0-or-later
// Bad data in the files the game reads is read as the game always reads it, or gives one
// clear line on standard output: never a crash, a hang, memory without bound,
// or a file written anywhere but in Saves/. Each case is a small data folder
// (tests/data/bad/ holds those that are best seen as files), played through
// the hangar and a short mission, or handed straight to the reader it is for.

#include "FakePlatform.h"
#include "Foe.h"
#include "Game.h"
#include "GameFiles.h"
#include "HitManager.h"
#include "LogCapture.h"
#include "Score.h"
#include "TestSupport.h"
#include "WaveManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kStartUpLine = "Il y a 323 touches sur le clavier.";
const std::string kIndexProblem = "Problème de lecture d'un index.";
const std::string kBadPilot = "Nom de pilote invalide, profil ni lu ni enregistré : ";
const std::string kShapeTooBig = "Forme trop grande, vaisseau ignoré : ";
const std::string kWaveTooLong = "Vague trop longue, seuls les 1000 premiers vaisseaux sont lus : ";
// The profile of the base folder's pilot, and that of a pilot never loaded.
const std::string kAceSave = "40\n3\n0\n1\n0\n0\n0\n0\n0\n0\n0\n";
const std::string kNewPilotSave = "40\n0\n0\n1\n0\n0\n0\n0\n0\n0\n0\n";

// Long enough for a wave that is destroyed at once to be followed, 3000 ms
// later, by the end of the level.
constexpr unsigned kMissionFrames = 500;
constexpr unsigned kFrameLimit = 3000;

std::string badFixture(const std::string& name) {
    return fixtureDir() + "/bad/" + name;
}

// The base folder: one level of two scouts, one ship, one pilot.
void useBase() {
    copyTree(badFixture("base"), ".");
}

void overlay(const std::string& fixture) {
    copyTree(badFixture(fixture), ".");
}

void replaceByFolder(const std::string& path) {
    fs::remove(path);
    fs::create_directories(path);
}

// Every file under the working directory, with its bytes; folders as "/".
std::map<std::string, std::string> snapshotTree() {
    std::map<std::string, std::string> tree;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(".")) {
        const std::string path = fs::relative(entry.path(), ".").string();
        tree[path] = entry.is_directory() ? std::string("/") : readFile(path);
    }
    return tree;
}

// The paths whose content was added, changed or removed.
std::vector<std::string> changedPaths(const std::map<std::string, std::string>& before,
                                      const std::map<std::string, std::string>& after) {
    std::vector<std::string> changed;
    for (const auto& [path, content] : after) {
        const auto old = before.find(path);
        if (old == before.end() || old->second != content) {
            changed.push_back(path);
        }
    }
    for (const auto& [path, content] : before) {
        if (after.count(path) == 0) {
            changed.push_back(path);
        }
    }
    return changed;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line != kStartUpLine) {
            lines.push_back(line);
        }
    }
    return lines;
}

// What a game run showed, frame by frame.
struct Flight {
    unsigned missionFrames = 0;
    std::size_t mostFoes = 0;
    Uint16 playerWidth = 0;
    bool playerAliveAtStart = false;
    Uint16 shieldMaxAtStart = 0;
    Uint16 shieldLeftAtStart = 0;
    Uint32 shieldDelayAtStart = 0;
};

// The player's part: launch the mission on what the hangar selects, fly it
// for kMissionFrames with Space held, leave with Escape, then in the hangar
// step through pilotSteps more pilots and quit. A ship the pilot cannot fly
// stays in the hangar, and the first Escape quits the game.
void scriptOneSortie(unsigned pilotSteps) {
    FakePlatform::keyDown(1, SDLK_RETURN);
    FakePlatform::keyUp(2, SDLK_RETURN);
    FakePlatform::keyDown(2, SDLK_SPACE);
    const unsigned leave = 2 + kMissionFrames;
    FakePlatform::keyUp(leave, SDLK_SPACE);
    FakePlatform::keyPress(leave, SDLK_ESCAPE);
    unsigned frame = leave + 4;
    for (unsigned i = 0; i < pilotSteps; ++i) {
        FakePlatform::keyPress(frame, SDLK_d);
        frame += 2;
    }
    FakePlatform::keyPress(frame + 2, SDLK_ESCAPE);
}

bool isMissionFrame(const std::vector<DrawCall>& calls) {
    return std::any_of(calls.begin(), calls.end(), [](const DrawCall& c) {
        return c.x == 12 && c.y == 10 && c.text.rfind("Vague numero ", 0) == 0;
    });
}

Flight playGame(unsigned pilotSteps = 0) {
    Flight flight;
    FakePlatform::setFrameLimit(kFrameLimit);
    scriptOneSortie(pilotSteps);
    Game game;
    if (!game.init()) {
        ADD_FAILURE() << "the game did not start";
        return flight;
    }
    // The enemies' fire delays and the debris draw on the generator that
    // init seeds from the clock: the same flight every run.
    std::srand(7);
    FakePlatform::onFlip([&](unsigned) {
        if (!isMissionFrame(FakePlatform::lastFrame())) {
            return;
        }
        Ally& player = game.getPlayer();
        if (flight.missionFrames++ == 0) {
            flight.playerWidth = player.getShW();
            flight.playerAliveAtStart = player.getIsAlive();
            flight.shieldMaxAtStart = player.getShieldMax();
            flight.shieldLeftAtStart = player.getShieldLeft();
            flight.shieldDelayAtStart = player.getShieldDelay();
        }
        flight.mostFoes = std::max(flight.mostFoes, game.getWaver().getFoes()->size());
    });
    game.run();
    FakePlatform::onFlip(nullptr);
    return flight;
}

using Check = std::function<void(const Flight&)>;

struct BadInputCase {
    const char* name;
    // Writes the data folder into the (empty) working directory.
    std::function<void()> write;
    // The lines written to standard output, each given by its beginning, in
    // order (the input object's start-up line left aside).
    std::vector<std::string> lines;
    // Checks of the files and of the flight once the game has ended.
    Check check = [](const Flight&) {};
    // Pilots stepped through in the second hangar visit.
    unsigned pilotSteps = 0;
};

void expectSave(const std::string& pilot, const std::string& text) {
    EXPECT_EQ(readFile("Saves/" + pilot + ".txt"), text);
}

// The wave readers' cases, which the game loop would only show from afar.
struct WaveProbe {
    HitManager hits;
    WaveManager waves;
    WaveProbe() {
        waves.giveHitManager(&hits);
        waves.reset();
        waves.setPlanet("Alderande");
    }
    ~WaveProbe() {
        hits.clean();
        waves.clean();
    }
    std::vector<SDL_Rect> next() {
        waves.nextWave();
        std::vector<SDL_Rect> places;
        for (Foe* foe : *waves.getFoes()) {
            places.push_back(*foe->getPos());
        }
        return places;
    }
};

std::string manyLines(const std::string& line, std::size_t count) {
    std::string text;
    text.reserve(line.size() * count);
    for (std::size_t i = 0; i < count; ++i) {
        text += line;
    }
    return text;
}

const std::vector<BadInputCase>& cases() {
    static const std::vector<BadInputCase> table = {
        {"NoDataFoldersAtAll",
         [] {},
         {kIndexProblem},
         [](const Flight& f) { EXPECT_EQ(f.missionFrames, 0u); }},
        {"NoLevelsFolder",
         [] {
             useBase();
             fs::remove_all("Levels");
         },
         {kIndexProblem}},
        {"NoShipsFolder",
         [] {
             useBase();
             fs::remove_all("Ships");
         },
         {kIndexProblem}},
        {"NoSavesFolder",
         [] {
             useBase();
             fs::remove_all("Saves");
         },
         {kIndexProblem}},
        {"EmptyIndexFiles",
         [] {
             useBase();
             writeFile("Levels/index.txt", "");
             writeFile("Ships/index.txt", "");
             writeFile("Saves/index.txt", "");
         },
         {kIndexProblem}},
        {"LevelIndexOfDescriptionsOnly",
         [] {
             useBase();
             writeFile("Levels/index.txt", "Old levels, all gone.\n\nNothing to fly here.\n");
         },
         {kIndexProblem}},
        {"IndexFilesThatAreFolders",
         [] {
             useBase();
             replaceByFolder("Levels/index.txt");
             replaceByFolder("Ships/index.txt");
             replaceByFolder("Saves/index.txt");
         },
         {kIndexProblem}},
        // The ship and the wave are empty: a dead ship flies a mission that
        // is complete as soon as its first wave is due, and lost all the
        // same. The pilot file reads as missing.
        {"EmptyDataFiles",
         [] {
             useBase();
             for (const char* path : {"Levels/Alderande/scout.txt", "Levels/Alderande/w_1.txt",
                                      "Ships/Moineau.txt", "Saves/Ace.txt"}) {
                 writeFile(path, "");
             }
         },
         {},
         [](const Flight& f) {
             EXPECT_GT(f.missionFrames, 0u);
             EXPECT_FALSE(f.playerAliveAtStart);
             EXPECT_EQ(f.mostFoes, 0u);
             expectSave("Ace", kNewPilotSave);
         }},
        // A folder opened as a file once threw out of the line reader; it
        // reads as an empty file. The pilot's save cannot replace a folder.
        {"DataFilesThatAreFolders",
         [] {
             useBase();
             for (const char* path : {"Levels/Alderande/scout.txt", "Levels/Alderande/w_1.txt",
                                      "Ships/Moineau.txt", "Saves/Ace.txt"}) {
                 replaceByFolder(path);
             }
         },
         {"Impossible d'enregistrer le profil du pilote Ace."},
         [](const Flight& f) {
             EXPECT_GT(f.missionFrames, 0u);
             EXPECT_FALSE(f.playerAliveAtStart);
             EXPECT_TRUE(fs::is_directory("Saves/Ace.txt"));
             EXPECT_FALSE(fileExists("Saves/Ace.txt.tmp"));
         }},
        // Index lines are taken whole: the carriage return stays in every
        // name, so no ship, level or save file of those names exists, and
        // the first save creates the pilot's file under its name, in Saves/.
        {"CrlfEverywhere",
         [] { overlay("crlf"); },
         {},
         [](const Flight& f) {
             EXPECT_GT(f.missionFrames, 0u);
             EXPECT_FALSE(f.playerAliveAtStart);
             expectSave("Ace\r", kNewPilotSave);
             EXPECT_EQ(readFile("Saves/Ace.txt"), readFile(badFixture("crlf/Saves/Ace.txt")));
         }},
        // Under index files with plain line ends, the carriage returns of the
        // data files are one more column of armoured cells in a shape, and
        // blanks between the numbers of a wave or a save.
        {"CrlfDataFiles",
         [] {
             overlay("crlf");
             fs::copy_file(badFixture("base/Levels/index.txt"), "Levels/index.txt",
                           fs::copy_options::overwrite_existing);
             fs::copy_file(badFixture("base/Ships/index.txt"), "Ships/index.txt",
                           fs::copy_options::overwrite_existing);
             fs::copy_file(badFixture("base/Saves/index.txt"), "Saves/index.txt",
                           fs::copy_options::overwrite_existing);
         },
         {},
         [](const Flight& f) {
             EXPECT_TRUE(f.playerAliveAtStart);
             EXPECT_EQ(f.playerWidth, 5u); // "#m[-" and its carriage return
             EXPECT_EQ(f.mostFoes, 2u);
             expectSave("Ace", kAceSave);
         }},
        // A NUL byte would cut a path short, and "\0Moineau" opened the Ships
        // folder itself (a fuzzing find): a name with a NUL names no file.
        {"NulBytesInNames",
         [] { overlay("nul"); },
         {kBadPilot + "\"A?ce\"", kBadPilot + "\"A?ce\"", kBadPilot + "\"A?ce\""},
         [](const Flight& f) {
             EXPECT_GT(f.missionFrames, 0u);
             EXPECT_FALSE(f.playerAliveAtStart);
             EXPECT_EQ(f.mostFoes, 0u);
             EXPECT_EQ(readFile("Saves/Ace.txt"), readFile(badFixture("nul/Saves/Ace.txt")));
         }},
        // NUL bytes in a shape are cells; a wave record naming "\0scout" (a
        // fuzzing find: it opened the level folder) brings an empty, dead
        // ship; "3\0" is no number, so the save reads no further.
        {"NulBytesInDataFiles",
         [] {
             useBase();
             for (const char* path : {"Levels/Alderande/scout.txt", "Levels/Alderande/w_1.txt",
                                      "Ships/Moineau.txt", "Saves/Ace.txt"}) {
                 fs::copy_file(badFixture("nul/") + path, path,
                               fs::copy_options::overwrite_existing);
             }
         },
         {},
         [](const Flight& f) {
             EXPECT_TRUE(f.playerAliveAtStart);
             EXPECT_EQ(f.playerWidth, 4u);
             // The one live scout flies on the player's row and is shot
             // down: the level is won, with its loot.
             EXPECT_EQ(f.mostFoes, 3u);
             expectSave("Ace", "40\n1\n0\n1\n0\n1\n0\n0\n0\n0\n0\n");
         }},
        // Random bytes as the player's ship, the enemy's ship and the wave,
        // for a pilot who may fly anything. The wave's first word names no
        // ship file and its numbers cannot be read: one empty, dead ship, so
        // the level is won.
        {"GarbageShapeAndWaveFiles",
         [] {
             useBase();
             overlay("garbage");
             writeFile("Saves/Ace.txt", "4294967295\n3\n1\n1\n1\n1\n1\n1\n1\n1\n1\n");
         },
         {},
         [](const Flight& f) {
             EXPECT_GT(f.missionFrames, 0u);
             EXPECT_GT(f.playerWidth, 0u);
             EXPECT_EQ(f.mostFoes, 1u);
             expectSave("Ace", "4294967295\n4\n1\n1\n1\n1\n1\n1\n1\n1\n1\n");
         }},
        // Random bytes as the save: nothing in it reads as a number, so the
        // pilot keeps the profile in memory, which the save writes back whole.
        {"GarbageSaveFile",
         [] {
             useBase();
             fs::copy_file(badFixture("garbage/Saves/Ace.txt"), "Saves/Ace.txt",
                           fs::copy_options::overwrite_existing);
         },
         {},
         [](const Flight& f) {
             EXPECT_GT(f.missionFrames, 0u);
             expectSave("Ace", kNewPilotSave);
         }},
        // The pilot index is one line of random bytes holding a '/'.
        {"GarbageIndexFiles",
         [] {
             useBase();
             overlay("garbage-index");
         },
         {kBadPilot, kBadPilot, kBadPilot},
         [](const Flight& f) { EXPECT_GT(f.missionFrames, 0u); }},
        // Pixel sizes are 16-bit: a shape as wide as this is refused whole.
        {"TenThousandColumnShip",
         [] {
             useBase();
             writeFile("Ships/Moineau.txt", std::string(10000, '#') + "\n#m[-\n");
         },
         {kShapeTooBig + "Ships/Moineau.txt", kShapeTooBig + "Ships/Moineau.txt"},
         [](const Flight& f) {
             EXPECT_GT(f.missionFrames, 0u);
             EXPECT_EQ(f.playerWidth, 0u);
             EXPECT_FALSE(f.playerAliveAtStart);
         }},
        // Both scouts are refused, so they are dead from the start: the wave
        // is destroyed, no second wave follows, and the mission is won.
        {"TenThousandColumnEnemy",
         [] {
             useBase();
             writeFile("Levels/Alderande/scout.txt", "#m" + std::string(9998, '#') + "\n");
         },
         {kShapeTooBig + "Levels/Alderande/scout.txt", kShapeTooBig + "Levels/Alderande/scout.txt"},
         [](const Flight& f) {
             EXPECT_EQ(f.mostFoes, 2u);
             expectSave("Ace", "40\n4\n0\n1\n0\n1\n0\n0\n0\n0\n0\n");
         }},
        // One ship per record would be a million ships: the wave stops at its
        // first thousand and says so.
        {"MillionLineWave",
         [] {
             useBase();
             writeFile("Levels/Alderande/w_1.txt", manyLines("scout 50 0\n", 1000000));
         },
         {kWaveTooLong + "Levels/Alderande/w_1.txt"},
         [](const Flight& f) { EXPECT_EQ(f.mostFoes, 1000u); }},
        // Negative numbers place a ship as the arithmetic says; a number
        // beyond 16 bits cannot be read, so its record is the last, at 0.
        {"WaveNumbersOutOfRangeOrNegative",
         [] {
             useBase();
             writeFile("Levels/Alderande/w_1.txt",
                       "scout -5 -100\nscout 0 -32768\nscout 40000 0\nscout 50 0\n");
             writeFile("Levels/Alderande/w_2.txt", "scout 30");
         },
         {},
         [](const Flight&) {
             WaveProbe probe;
             const std::vector<SDL_Rect> first = probe.next();
             ASSERT_EQ(first.size(), 3u);
             // The scout is 4 columns, 32 pixels wide.
             EXPECT_EQ(first[0].x, 100 - 32);
             EXPECT_EQ(first[0].y, -36);
             EXPECT_EQ(first[1].x, 32768 - 32);
             EXPECT_EQ(first[1].y, 0);
             EXPECT_EQ(first[2].x, -32);
             EXPECT_EQ(first[2].y, 0);
             // A record cut short: the missing number counts as 0.
             const std::vector<SDL_Rect> second = probe.next();
             ASSERT_EQ(second.size(), 1u);
             EXPECT_EQ(second[0].x, -32);
             EXPECT_EQ(second[0].y, 216);
         }},
        {"SaveNumbersOutOfRangeOrNegative",
         [] {
             useBase();
             writeFile("Saves/Ace.txt", "99999999999\n-3\n2\n1\n1\n1\n1\n1\n1\n1\n1\n");
         },
         {},
         [](const Flight& f) {
             EXPECT_TRUE(f.playerAliveAtStart);
             expectSave("Ace", kNewPilotSave);
             struct SaveCase {
                 const char* text;
                 Uint32 cpu;
                 Uint32 wins;
                 bool shield;
             };
             const SaveCase saves[] = {
                 {"4294967295\n4294967295\n1\n", 4294967295u, 4294967295u, true},
                 {"4294967296\n7\n1\n", 40, 0, false},
                 {"120\n-1\n1\n", 120, 0, false},
                 {"120\n+5\n1\n", 120, 0, false},
                 {"120\n5\n2\n", 120, 5, false},
                 {"120\n5\n-1\n", 120, 5, false},
             };
             for (const SaveCase& c : saves) {
                 writeFile("Saves/Probe.txt", c.text);
                 Score score;
                 score.load("Probe");
                 EXPECT_EQ(score.getCpuLoad(), c.cpu) << c.text;
                 EXPECT_EQ(score.getWinNumber(), c.wins) << c.text;
                 EXPECT_EQ(score.hasShield(), c.shield) << c.text;
             }
         }},
        // Names that would put a save file outside Saves/ are refused, for
        // reading and for writing.
        {"PilotNamesThatLeaveSaves",
         [] {
             useBase();
             writeFile("Saves/index.txt", "../escape\n..\nsub/dir\n/tmp/korvath-bad-absolute\n"
                                          "../../korvath-bad-escape\n");
             writeFile("Saves/sub/dir.txt", kAceSave);
         },
         {kBadPilot + "\"../escape\"", kBadPilot + "\"../escape\"", kBadPilot + "\"../escape\"",
          kBadPilot + "\"..\"", kBadPilot + "\"sub/dir\"",
          kBadPilot + "\"/tmp/korvath-bad-absolute\"", kBadPilot + "\"../../korvath-bad-escape\""},
         [](const Flight& f) {
             EXPECT_GT(f.missionFrames, 0u);
             EXPECT_FALSE(fileExists("escape.txt"));
             EXPECT_FALSE(fileExists("../korvath-bad-escape.txt"));
             EXPECT_FALSE(fileExists("/tmp/korvath-bad-absolute.txt"));
             EXPECT_EQ(readFile("Saves/sub/dir.txt"), kAceSave);
         },
         4},
        // The 16-bit shield points hold 21 cells' worth: more stay at the
        // most they can be, and the regeneration delay at its floor.
        {"MoreThanTwentyOneShieldCells",
         [] {
             useBase();
             std::string shields;
             for (int i = 0; i < 30; ++i) {
                 shields += "()";
             }
             writeShape("Ships/Moineau.txt", {shields, "#m[-"});
             writeFile("Saves/Ace.txt", "2000\n3\n1\n1\n0\n0\n0\n0\n0\n0\n0\n");
         },
         {},
         [](const Flight& f) {
             EXPECT_TRUE(f.playerAliveAtStart);
             EXPECT_EQ(f.shieldMaxAtStart, 65535u);
             EXPECT_EQ(f.shieldLeftAtStart, 65535u);
             EXPECT_EQ(f.shieldDelayAtStart, 1000u);
         }},
        // A header line too short to name a planet names the folder
        // "Levels/", which holds no wave: the mission is complete at once.
        {"LevelHeaderWithoutAName",
         [] {
             useBase();
             writeFile("Levels/index.txt", ">\nA level with no name.\n");
         },
         {},
         [](const Flight& f) {
             EXPECT_EQ(f.mostFoes, 0u);
             expectSave("Ace", "40\n4\n0\n1\n0\n0\n0\n0\n0\n0\n0\n");
         }},
        {"LevelWithoutItsFolder",
         [] {
             useBase();
             writeFile("Levels/index.txt", "> Nowhere\nNo folder of this name.\n");
         },
         {},
         [](const Flight& f) {
             EXPECT_EQ(f.mostFoes, 0u);
             expectSave("Ace", "40\n4\n0\n1\n0\n0\n0\n0\n0\n0\n0\n");
         }},
        // Wave 207 is the last whose character is a byte of its own; past it
        // the name would wrap round to "w_0.txt" and on to '/' and '.'.
        {"MoreWavesThanTheWaveCharacterNames",
         [] {
             useBase();
             writeFile("Levels/Alderande/ghost.txt", "");
             for (int wave = 1; wave <= 207; ++wave) {
                 writeWaveFile("Alderande", wave, "ghost 50 0\n");
             }
             writeFile("Levels/Alderande/w_0.txt", "scout 50 0\n");
         },
         {},
         [](const Flight&) {
             WaveProbe probe;
             for (int wave = 1; wave <= 207; ++wave) {
                 ASSERT_EQ(probe.next().size(), 1u) << "wave " << wave;
             }
             EXPECT_FALSE(probe.waves.hasWon());
             EXPECT_TRUE(probe.next().empty());
             EXPECT_TRUE(probe.waves.hasWon());
             EXPECT_EQ(probe.waves.getLvl(), 207u);
         }},
    };
    return table;
}

class BadInputTest : public ::testing::TestWithParam<BadInputCase> {
protected:
    void SetUp() override { FakePlatform::reset(); }

    ScratchDir m_dir;
};

TEST_P(BadInputTest, GivesTheDesignedBehaviourOrOneClearLine) {
    const BadInputCase& c = GetParam();
    c.write();
    const std::map<std::string, std::string> before = snapshotTree();

    // The game's own lines on standard output, then the lines of its later
    // messages on standard error.
    StdoutCapture out;
    LogCapture errors;
    const Flight flight = playGame(c.pilotSteps);
    std::vector<std::string> lines = splitLines(out.text());
    for (const std::string& line : splitLines(errors.take())) {
        lines.push_back(line);
    }

    EXPECT_FALSE(FakePlatform::frameLimitHit()) << "the game did not end by itself";
    ASSERT_EQ(lines.size(), c.lines.size()) << out.text();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].rfind(c.lines[i], 0), 0u) << "line " << i << ": " << lines[i];
    }
    // The game writes pilot saves and nothing else, and leaves no temporary
    // file behind.
    for (const std::string& path : changedPaths(before, snapshotTree())) {
        EXPECT_EQ(path.rfind("Saves/", 0), 0u) << "written outside Saves/: " << path;
        EXPECT_EQ(path.find(".tmp"), std::string::npos) << "left behind: " << path;
    }
    c.check(flight);
}

INSTANTIATE_TEST_SUITE_P(Table, BadInputTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<BadInputCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
