// SPDX-License-Identifier: GPL-3.0-or-later
// Mods beside the campaign: the folders of mods/, read in the order of
// mods/mods.txt, add their levels and ships after the campaign's, their files
// stand for those of the same name before them (said once on standard
// error), a mod's planets find their enemies in the mod's Enemies/ folder
// and may name a loot of the campaign's. A game never configured, or a
// working directory without mods/, reads the campaign as it always has.

#include "App/ModListing.h"
#include "App/ReplayRun.h"
#include "Autopilot.h"
#include "Common/Log.h"
#include "FakePlatform.h"
#include "Foe.h"
#include "Game.h"
#include "GameFiles.h"
#include "Hangar/FlightCheck.h"
#include "HitManager.h"
#include "LogCapture.h"
#include "Replay/ReplayRecorder.h"
#include "Replay/ReplayText.h"
#include "Rules/HangarIndex.h"
#include "Rules/LootTable.h"
#include "Rules/ModFiles.h"
#include "Rules/ModList.h"
#include "Settings/Settings.h"
#include "TestSupport.h"
#include "WaveManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string names(const std::vector<ModFolder>& mods) {
    std::string text;
    for (const ModFolder& mod : mods) {
        text += (text.empty() ? "" : " ") + mod.name;
    }
    return text;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : " ") + line;
    }
    return text;
}

void makeMod(const std::string& name) {
    std::filesystem::create_directories("mods/" + name);
}

// --- The order of the mods ---------------------------------------------

struct OrderCase {
    const char* what;
    const char* modsTxt; // nullptr: no mods.txt
    const char* enabled;
    const char* disabled;
    std::size_t problems;
};

const OrderCase kOrders[] = {
    {"without mods.txt, by name", nullptr, "Aster Borea Cygne", "", 0},
    {"in the file's order, the rest after by name", "Cygne\nAster\n", "Cygne Aster Borea", "", 0},
    {"a '-' line turns a mod off", "Borea\n-Aster\n", "Borea Cygne", "Aster", 0},
    {"blanks, comments and Windows line ends say nothing", "# mine\n\n  Cygne \r\n",
     "Cygne Aster Borea", "", 0},
    {"the first line about a mod decides", "-Cygne\nCygne\nAster\n", "Aster Borea", "Cygne", 0},
    {"a name with no folder is told, the rest still read", "Dorade\nBorea\n", "Borea Aster Cygne",
     "", 1},
    {"a name that leads out of mods/ is refused", "../Saves\nAster\n", "Aster Borea Cygne", "", 1},
};

TEST(ModOrder, FollowsModsTxtThenTheFoldersItDoesNotName) {
    for (const OrderCase& c : kOrders) {
        ScratchDir dir;
        makeMod("Borea");
        makeMod("Aster");
        makeMod("Cygne");
        writeFile("mods/stray.txt", "not a mod\n");
        if (c.modsTxt != nullptr) {
            writeFile("mods/mods.txt", c.modsTxt);
        }
        const ModList list = ModList::read();
        EXPECT_EQ(names(list.enabled()), c.enabled) << c.what;
        EXPECT_EQ(joined(list.disabled()), c.disabled) << c.what;
        EXPECT_EQ(list.problems().size(), c.problems) << c.what << ": " << joined(list.problems());
    }
}

TEST(ModOrder, NoModsFolderIsNoModsAndNothingSaid) {
    ScratchDir dir;
    const ModList list = ModList::read();
    EXPECT_TRUE(list.enabled().empty());
    EXPECT_TRUE(list.problems().empty());
}

// --- The hangar's lists and the files that win --------------------------

// The campaign (Alpha; Gunner) and two mods: Nova (the planet Nova; the
// ship Wasp) and Orion (the planet Orion; Wasp again, and Hornet), where
// Orion also has its own Wasp's shape and one for the campaign's Gunner.
class ModFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(500);
        writeIndex("Levels", {"> Alpha", "The campaign's planet."});
        writeIndex("Ships", {"Gunner"});
        writePlayerShip("Gunner", {"[-m"});
        writeIndex("Saves", {"Ace"});
        writePilot("Ace", pilotSave(100, 0, false));
        writeEnemyShip("Alpha", "scout", {"##m"});
        writeWaveFile("Alpha", 1, "scout 50 0\n");

        writeIndex("mods/Nova/Levels", {"> Nova", "A mod's planet."});
        writeShape("mods/Nova/Levels/Nova/w_1.txt", {"scout 50 0"});
        writeShape("mods/Nova/Levels/Nova/scout.txt", {"#m"});
        writeIndex("mods/Nova/Ships", {"Wasp"});
        writeShape("mods/Nova/Ships/Wasp.txt", {"#m"});

        writeIndex("mods/Orion/Levels", {"> Orion", "> Alpha", "Alpha again."});
        writeShape("mods/Orion/Levels/Orion/w_1.txt", {"scout 50 0"});
        writeShape("mods/Orion/Levels/Orion/scout.txt", {"#m"});
        writeIndex("mods/Orion/Ships", {"Wasp", "Hornet"});
        writeShape("mods/Orion/Ships/Wasp.txt", {"##m"});
        writeShape("mods/Orion/Ships/Hornet.txt", {"m"});
        writeShape("mods/Orion/Ships/Gunner.txt", {"[-#m"});
    }
    void TearDown() override { EXPECT_FALSE(FakePlatform::frameLimitHit()); }

    ScratchDir m_dir;
};

struct ListCase {
    const char* modsTxt;
    const char* planets;   // the level entries' planets, in the hangar's order
    const char* levelMods; // their mods, "-" for the campaign's
    const char* ships;
    const char* shipMods;
    const char* waspFrom; // where Wasp's shape is read
    const char* gunnerFrom;
};

const ListCase kLists[] = {
    {"Nova\nOrion\n", "Alpha Nova Orion", "- Nova Orion", "Gunner Wasp Hornet", "- Nova Orion",
     "mods/Orion/Ships/Wasp.txt", "mods/Orion/Ships/Gunner.txt"},
    {"Orion\nNova\n", "Alpha Orion Nova", "- Orion Nova", "Gunner Wasp Hornet", "- Orion Orion",
     "mods/Nova/Ships/Wasp.txt", "mods/Orion/Ships/Gunner.txt"},
    {"-Orion\n", "Alpha Nova", "- Nova", "Gunner Wasp", "- Nova", "mods/Nova/Ships/Wasp.txt",
     "Ships/Gunner.txt"},
    {"-Nova\n-Orion\n", "Alpha", "-", "Gunner", "-", "Ships/Wasp.txt", "Ships/Gunner.txt"},
};

std::string orDash(const std::vector<std::string>& mods) {
    std::vector<std::string> shown;
    for (const std::string& mod : mods) {
        shown.push_back(mod.empty() ? "-" : mod);
    }
    return joined(shown);
}

TEST_F(ModFilesTest, TheHangarListsTheCampaignThenEachModAndTheLastModsFileWins) {
    for (const ListCase& c : kLists) {
        writeFile("mods/mods.txt", c.modsTxt);
        ModFiles files(ModList::read());
        std::vector<std::string> problems;
        const HangarIndex index = HangarIndex::read(files, problems);
        std::vector<std::string> planets;
        for (const auto& entry : index.levelDetail) {
            planets.push_back(Game::planetOfHeader(entry.front()));
        }
        EXPECT_EQ(joined(planets), c.planets) << c.modsTxt;
        EXPECT_EQ(orDash(index.levelMods), c.levelMods) << c.modsTxt;
        EXPECT_EQ(joined(index.shipNames), c.ships) << c.modsTxt;
        EXPECT_EQ(orDash(index.shipMods), c.shipMods) << c.modsTxt;
        EXPECT_EQ(index.shipCpu.size(), index.shipNames.size());
        EXPECT_EQ(files.pathOf("Ships/Wasp.txt"), c.waspFrom) << c.modsTxt;
        EXPECT_EQ(files.pathOf("Ships/Gunner.txt"), c.gunnerFrom) << c.modsTxt;
        EXPECT_EQ(files.pathOf("Ships/index.txt"), "Ships/index.txt")
            << "each index is a mod's own";
    }
}

TEST_F(ModFilesTest, ANameListedBeforeIsNotListedAgainAndSaidWhere) {
    writeFile("mods/mods.txt", "Nova\nOrion\n");
    ModFiles files(ModList::read());
    std::vector<std::string> problems;
    HangarIndex::read(files, problems);
    const std::vector<std::string> expected = {
        "mods/Orion/Levels/index.txt: the planet \"Alpha\" is listed by the campaign; not listed "
        "again",
        "mods/Orion/Ships/index.txt: the ship \"Wasp\" is listed by mod Nova; not listed again",
    };
    EXPECT_EQ(problems, expected);
}

TEST_F(ModFilesTest, EachReplacementNamesBothFiles) {
    writeFile("mods/mods.txt", "Nova\nOrion\n");
    const ModFiles files(ModList::read());
    const std::vector<std::string> expected = {
        "mods/Orion/Ships/Gunner.txt replaces the campaign's Ships/Gunner.txt",
        "mods/Orion/Ships/Wasp.txt replaces mods/Nova/Ships/Wasp.txt",
    };
    EXPECT_EQ(files.replacements(), expected);
}

// The game program's hangar: the mod of the entry shown above each panel,
// the replacements said once however often the hangar opens.
TEST_F(ModFilesTest, TheHangarShowsEachEntrysModAndSaysAReplacementOnce) {
    writeFile("mods/mods.txt", "Nova\nOrion\n");
    Settings settings;
    Game game;
    game.configure(settings, false);
    ASSERT_TRUE(game.init());
    LogCapture log;
    FakePlatform::keyPress(2, SDLK_RIGHT); // Wasp, of Nova's index, Orion's shape
    FakePlatform::keyPress(3, SDLK_DOWN);  // Nova
    FakePlatform::keyPress(4, SDLK_F5);
    FakePlatform::keyPress(6, SDLK_ESCAPE);
    FrameLog frames;
    EXPECT_EQ(game.menu(), "Quit");
    FakePlatform::keyPress(FakePlatform::frames() + 2, SDLK_ESCAPE);
    EXPECT_EQ(game.menu(), "Quit");
    const auto& shown = frames.frames();
    ASSERT_GT(shown.size(), 5u);
    EXPECT_FALSE(hasText(shown[0], "mod : Nova")) << "the campaign's entries name no mod";
    const DrawCall* ship = findText(shown[3], "mod : Nova");
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->x, 50);
    EXPECT_EQ(ship->y, 38);
    EXPECT_EQ(drawsWithText(shown[3], "mod : Nova").size(), 2u) << "the ship and the level";
    const std::string said = log.take();
    const std::string replaced =
        "mods: mods/Orion/Ships/Wasp.txt replaces mods/Nova/Ships/Wasp.txt\n";
    ASSERT_NE(said.find(replaced), std::string::npos) << said;
    EXPECT_EQ(said.find(replaced), said.rfind(replaced)) << "said once: " << said;
}

// F5 in the hangar reads the mods folder again: a mod put there meanwhile is
// listed at once.
TEST_F(ModFilesTest, F5ReadsTheModsAgain) {
    writeFile("mods/mods.txt", "-Orion\n");
    Settings settings;
    Game game;
    game.configure(settings, false);
    ASSERT_TRUE(game.init());
    FakePlatform::keyPress(2, SDLK_LEFT); // the last ship: Wasp
    FakePlatform::keyPress(5, SDLK_F5);
    FakePlatform::keyPress(7, SDLK_RIGHT); // after Wasp: Kite, of the new mod
    FakePlatform::keyPress(9, SDLK_ESCAPE);
    FrameLog frames([](unsigned frame, const std::vector<DrawCall>&) {
        if (frame == 3) {
            writeIndex("mods/Vega/Ships", {"Kite"});
            writeShape("mods/Vega/Ships/Kite.txt", {"#m"});
        }
    });
    EXPECT_EQ(game.menu(), "Quit");
    const auto& shown = frames.frames();
    ASSERT_GT(shown.size(), 8u);
    EXPECT_TRUE(hasText(shown[3], "Wasp"));
    EXPECT_TRUE(hasText(shown[3], "mod : Nova"));
    EXPECT_TRUE(hasText(shown[7], "Kite"));
    EXPECT_TRUE(hasText(shown[7], "mod : Vega"));
}

TEST_F(ModFilesTest, AGameNeverConfiguredListsTheCampaignOnly) {
    Game game;
    ASSERT_TRUE(game.init());
    FakePlatform::keyPress(2, SDLK_RIGHT);
    FakePlatform::keyPress(3, SDLK_DOWN);
    FakePlatform::keyPress(5, SDLK_ESCAPE);
    FrameLog frames;
    EXPECT_EQ(game.menu(), "Quit");
    const auto& shown = frames.frames();
    ASSERT_GT(shown.size(), 4u);
    EXPECT_TRUE(hasText(shown[4], "Gunner"));
    EXPECT_TRUE(hasText(shown[4], "> Alpha"));
    EXPECT_TRUE(drawsWithText(shown[4], "mod : Nova").empty());
}

// A campaign updated beside an installed mod: new entries and a changed
// file of the campaign; the mod's entries still follow, and still fly.
TEST_F(ModFilesTest, AModStillWorksBesideACampaignUpdate) {
    writeFile("mods/mods.txt", "Nova\n-Orion\n");
    writeIndex("Levels", {"> Alpha", "The campaign's planet.", "> Beta", "New in the update."});
    writeIndex("Ships", {"Gunner", "Lancer"});
    writePlayerShip("Lancer", {"#[-m"});
    writeEnemyShip("Alpha", "scout", {"###m"});
    ModFiles files(ModList::read());
    std::vector<std::string> problems;
    const HangarIndex index = HangarIndex::read(files, problems);
    EXPECT_TRUE(problems.empty()) << joined(problems);
    ASSERT_EQ(index.levelDetail.size(), 3u);
    EXPECT_EQ(index.levelDetail[2].front(), "> Nova");
    EXPECT_EQ(joined(index.shipNames), "Gunner Lancer Wasp");
    EXPECT_EQ(planetFault("Nova", &files), "");
    EXPECT_EQ(files.enemyShapePath("Nova", "scout"), "mods/Nova/Levels/Nova/scout.txt");
    EXPECT_EQ(files.enemyShapePath("Alpha", "scout"), "Levels/Alpha/scout.txt");
}

// --- Enemies shared through Enemies/ ------------------------------------

// The first wave of the planet as the wave manager reads it with the mods:
// the hit box width of each enemy (0 for the dead, empty ship a missing
// shape makes).
std::vector<int> firstWaveWidths(const ModFiles* files, const std::string& planet) {
    HitManager hiter;
    WaveManager waver;
    waver.giveHitManager(&hiter);
    waver.lookUpFilesIn(files);
    waver.setPlanet(planet);
    waver.nextWave();
    std::vector<int> widths;
    for (Foe* foe : *waver.getFoes()) {
        widths.push_back(foe->getHitBox()->w);
    }
    waver.clean();
    return widths;
}

TEST(ModEnemies, AModPlanetFindsItsEnemyInThePlanetsFolderFirstThenInEnemies) {
    ScratchDir dir;
    writeIndex("Levels", {"> Alpha"});
    writeWaveFile("Alpha", 1, "drone 50 0\n");
    writeIndex("mods/Nova/Levels", {"> Nova", "> Vega"});
    writeShape("mods/Nova/Levels/Nova/w_1.txt", {"drone 10 0", "guard 50 0", "ghost 80 0"});
    writeShape("mods/Nova/Levels/Nova/guard.txt", {"####m"});
    writeShape("mods/Nova/Levels/Vega/w_1.txt", {"drone 10 0", "guard 50 0"});
    writeShape("mods/Nova/Enemies/drone.txt", {"##m"});
    writeShape("mods/Nova/Enemies/guard.txt", {"m"});
    ModFiles files(ModList::read());
    std::vector<std::string> problems;
    HangarIndex::read(files, problems);
    const std::vector<int> nova = {24, 40, 0}; // drone shared, guard its own, ghost nowhere
    EXPECT_EQ(firstWaveWidths(&files, "Nova"), nova);
    const std::vector<int> vega = {24, 8}; // both from Enemies/
    EXPECT_EQ(firstWaveWidths(&files, "Vega"), vega);
    const std::vector<int> alpha = {0}; // the campaign's planet never looks in a mod's Enemies/
    EXPECT_EQ(firstWaveWidths(&files, "Alpha"), alpha);
    EXPECT_EQ(firstWaveWidths(nullptr, "Alpha"), alpha);
}

// --- The loot line --------------------------------------------------------

TEST(ModLoot, EachCampaignItemHasANameThatGivesItsRowBack) {
    for (const Loot& row : kLootTable) {
        const Loot* named = lootItemNamed(lootItemName(row));
        ASSERT_NE(named, nullptr) << lootItemName(row);
        EXPECT_EQ(named->planet, std::string(row.planet));
    }
    EXPECT_EQ(lootItemName(*lootOf("Telurande")), "Hecto Combustion");
    EXPECT_EQ(lootItemName(*lootOf("Titan")), "Shield");
    EXPECT_EQ(lootItemName(*lootOf("Genii")), "CPU 300");
    for (const char* bad : {"Sniper Rifle", "hecto combustion", "CPU 150", "Shield ", ""}) {
        EXPECT_EQ(lootItemNamed(bad), nullptr) << bad;
    }
}

TEST(ModLoot, TheLootLineIsTakenOutOfTheEntryShown) {
    ScratchDir dir;
    writeIndex("Levels", {"> Alpha", "loot: Shield"});
    writeIndex("mods/Nova/Levels", {"> Nova", "A line.", "loot: Shield\r", "> Vega", "Another."});
    ModFiles files(ModList::read());
    std::vector<std::string> problems;
    const HangarIndex index = HangarIndex::read(files, problems);
    ASSERT_EQ(index.levelDetail.size(), 3u);
    const std::vector<std::string> alpha = {"> Alpha", "loot: Shield"};
    EXPECT_EQ(index.levelDetail[0], alpha) << "the campaign's index reads as it always has";
    const std::vector<std::string> nova = {"> Nova", "A line."};
    EXPECT_EQ(index.levelDetail[1], nova);
    const std::vector<std::string> loot = {"", "Shield", ""};
    EXPECT_EQ(index.levelLoot, loot);
}

// A mod planet's mission flown and won by the game program: the victory, and
// the loot its line names, in the pilot's save.
class ModLootTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(5000);
        writeIndex("Levels", {"> Alpha"});
        writeIndex("Ships", {"Moineau"});
        writePlayerShip("Moineau", {"[-[|m"});
        writeIndex("Saves", {"Ace"});
        writePilot("Ace", "100 0 0 1 1 0 0 0 0 0 0\n");
        writeEnemyShip("Alpha", "scout", {"##m"});
        writeWaveFile("Alpha", 1, "scout 50 0\n");
        writeShape("mods/Nova/Enemies/scout.txt", {"##m"});
        writeShape("mods/Nova/Levels/Nova/w_1.txt", {"scout 50 0"});
    }
    void TearDown() override { EXPECT_FALSE(FakePlatform::frameLimitHit()); }

    // The main cycle: the second level (the mod's planet) launched from the
    // hangar, Space held until it is won, Escape, and Escape again in the
    // hangar that opens next.
    void winTheModPlanet() {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(5000);
        Settings settings;
        Game game;
        game.configure(settings, false);
        ASSERT_TRUE(game.init());
        std::srand(11);
        FakePlatform::setTicks(100000);
        FakePlatform::keyPress(1, SDLK_DOWN);
        FakePlatform::keyDown(3, SDLK_RETURN);
        FakePlatform::keyUp(4, SDLK_RETURN);
        bool flying = false;
        bool won = false;
        FrameLog log([&](unsigned frame, const std::vector<DrawCall>& calls) {
            const bool hangar = hasText(calls, "CPU needed :");
            if (!flying && !hangar) {
                flying = true;
                FakePlatform::keyDown(frame + 1, SDLK_SPACE);
            }
            if (flying && !won && hasText(calls, "Mission accomplie !")) {
                won = true;
                FakePlatform::keyUp(frame + 1, SDLK_SPACE);
                FakePlatform::keyPress(frame + 1, SDLK_ESCAPE);
            }
            if (won && hangar) {
                FakePlatform::keyPress(frame + 1, SDLK_ESCAPE);
            }
        });
        game.run();
        EXPECT_TRUE(won);
    }

    ScratchDir m_dir;
};

struct LootCase {
    const char* line;
    const char* save; // the pilot's save after the win, on one line
};

const LootCase kLootLines[] = {
    {"loot: Hecto Combustion", "100 1 0 1 1 0 0 0 0 1 0"},
    {"loot: Shield", "100 1 1 1 1 0 0 0 0 0 0"},
    {"loot: CPU 200", "200 1 0 1 1 0 0 0 0 0 0"},
    {"A description line, no loot.", "100 1 0 1 1 0 0 0 0 0 0"},
};

std::string saveOnOneLine(const std::string& pilot) {
    return joined(saveLines(pilot));
}

TEST_F(ModLootTest, AWonModPlanetGrantsTheItemItsLootLineNames) {
    for (const LootCase& c : kLootLines) {
        writePilot("Ace", "100 0 0 1 1 0 0 0 0 0 0\n");
        writeIndex("mods/Nova/Levels", {"> Nova", c.line});
        winTheModPlanet();
        EXPECT_EQ(saveOnOneLine("Ace"), c.save) << c.line;
    }
}

TEST_F(ModLootTest, ABadLootNameIsSaidAndGrantsNothing) {
    writeIndex("mods/Nova/Levels", {"> Nova", "loot: Sniper Rifle"});
    LogCapture log;
    winTheModPlanet();
    EXPECT_EQ(saveOnOneLine("Ace"), "100 1 0 1 1 0 0 0 0 0 0");
    EXPECT_NE(log.take().find("mods: mods/Nova/Levels/index.txt: the planet Nova's loot \"Sniper "
                              "Rifle\" is none of Disper, Cutter, ProtoSeeker"),
              std::string::npos);
}

// --- A mod's mission recorded, and verified -------------------------------

// The example mod beside the shipped campaign: its planet Electre flown with
// its ship by the autopilot through the game program's hangar, recorded,
// then verified with the mod's files, enemies shared through Enemies/.
TEST(ModReplay, AModPlanetsMissionVerifiesAsItWasFlown) {
    ScratchDir dir;
    copyTree(shippedDataDir(), ".");
    copyTree(std::filesystem::path(shippedDataDir()).parent_path().string() + "/docs/example-mods",
             "mods");
    writePilot("Pilote", pilotSave(300, 9, true, "11111111"));
    std::ostringstream said;
    Log::redirect(&said);
    FakePlatform::reset();
    FakePlatform::setFrameLimit(21000);
    std::string file;
    {
        Settings settings;
        Game game;
        game.configure(settings, false);
        ASSERT_TRUE(game.init());
        ReplayRecorder recorder(game.world(), "autopilot");
        game.setMissionTap(&recorder);
        game.addListener(&recorder);
        Autopilot pilot(game, {{"Electre", "Comete"}}, 20000);
        game.run();
        EXPECT_FALSE(pilot.lostInHangar());
        file = recorder.lastFile();
    }
    ASSERT_FALSE(file.empty()) << said.str();
    Replay replay;
    std::string why;
    ASSERT_TRUE(readReplay(file, replay, why)) << why;
    EXPECT_EQ(replay.planet, "Electre");
    EXPECT_EQ(replay.ship, "Comete");
    EXPECT_GT(replay.frameCount, 100u);
    FakePlatform::reset();
    said.str("");
    EXPECT_EQ(verifyReplay(file), 0) << said.str();
    EXPECT_NE(said.str().find("korvath: verify Electre: "), std::string::npos) << said.str();
    EXPECT_NE(said.str().find(": as recorded"), std::string::npos) << said.str();
    EXPECT_EQ(said.str().find("the data changed"), std::string::npos) << said.str();

    // A shared enemy edited since: the replay says which file changed.
    const std::string shared = "mods/Pleiades/Enemies/Eclaireur.txt";
    writeFile(shared, readFile(shared) + "#\n");
    FakePlatform::reset();
    said.str("");
    verifyReplay(file);
    EXPECT_NE(said.str().find("the data changed since the recording (" + shared), std::string::npos)
        << said.str();
    Log::redirect(nullptr);
}

// --- korvath --mods --------------------------------------------------------

TEST(ModListingText, SaysEachModsAdditionsAndReplacementsInOrder) {
    ScratchDir dir;
    writeIndex("Ships", {"Gunner"});
    writePlayerShip("Gunner", {"[-m"});
    writeIndex("mods/Nova/Levels", {"> Nova", "loot: Shield", "> Vega"});
    writeIndex("mods/Nova/Ships", {"Wasp"});
    writeShape("mods/Nova/Ships/Wasp.txt", {"#m"});
    writeShape("mods/Orion/Ships/Gunner.txt", {"##m"});
    makeMod("Old");
    writeFile("mods/mods.txt", "Orion\n-Old\nNova\nGone\n");
    EXPECT_EQ(modListing(), "Mods, in the order the game reads them (after the campaign):\n"
                            "1. Orion (mods/Orion/)\n"
                            "  planets: none\n"
                            "  ships: none\n"
                            "  Ships/Gunner.txt replaces the campaign's Ships/Gunner.txt\n"
                            "2. Nova (mods/Nova/)\n"
                            "  planets: Nova (loot: Shield), Vega\n"
                            "  ships: Wasp\n"
                            "Off in mods/mods.txt: Old\n"
                            "mods/mods.txt:4: no mod folder mods/Gone\n");
}

TEST(ModListingText, WithoutModsSaysSo) {
    ScratchDir dir;
    EXPECT_EQ(modListing(), "No mods are read: mods/ holds no mod folder that is on.\n");
}

} // namespace
