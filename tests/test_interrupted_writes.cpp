// SPDX-License-Identifier: GPL-3.0-or-later
// A game killed while it wrote a file leaves the write's hidden temporary
// file beside it. The game program removes those as it starts, in Replays/,
// Saves/ and beside the settings file, and nothing else: the player's own
// files stay, and a temporary file another game is still writing is left to
// it. The recordings' limit then counts the recordings on disk.

#include "App/InterruptedWrites.h"
#include "Autopilot.h"
#include "Common/AtomicFile.h"
#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "Replay/ReplayRecorder.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Plants half-written temporaries beside whole files, runs the removal and compares what is left
// on disk. The first tests call removeLeftTemporaries on one folder; the later ones call
// removeInterruptedWrites, the last of them followed by a played mission. The listings come from
// this helper, which sorts the names because a directory iterator gives them in no fixed order.
// Hidden names are listed too, and come first, as '.' sorts before digits and letters.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct LeftName {
    const char* name;
    bool removed;
};

class LeftTemporaries : public ::testing::TestWithParam<LeftName> {
protected:
    ScratchDir m_dir;
};

// A whole Ace.txt lies beside the tested name in each case, so a removal that matched too much
// would show even where the tested name is meant to go.
TEST_P(LeftTemporaries, OnlyTheWritesOwnGo) {
    writeFile(std::string("Saves/") + GetParam().name, "half a sa");
    writeFile("Saves/Ace.txt", "40\n");
    removeLeftTemporaries("Saves", ".txt");
    EXPECT_EQ(fileExists(std::string("Saves/") + GetParam().name), !GetParam().removed);
    EXPECT_TRUE(fileExists("Saves/Ace.txt"));
}

// The names that go have a leading dot, a file name ending in the extension passed in, then a dot
// and six letters or digits. The others break that shape: k3Xq9 has five characters, k3Xq9Z1
// seven, k3-q9Z a hyphen, and .Ace.sav another extension.
INSTANTIATE_TEST_SUITE_P(
    Names, LeftTemporaries,
    ::testing::Values(LeftName{".Ace.txt.k3Xq9Z", true}, LeftName{".index.txt.000000", true},
                      LeftName{".2026-12-31_10-53-04_Ace_Alderande.txt.AbCdEf", true},
                      // Not a temporary file of the game's.
                      LeftName{".Ace.txt.k3Xq9", false}, LeftName{".Ace.txt.k3Xq9Z1", false},
                      LeftName{".Ace.txt.k3-q9Z", false}, LeftName{"Ace.txt.k3Xq9Z", false},
                      LeftName{".Ace.sav.k3Xq9Z", false}, LeftName{".notes", false},
                      LeftName{"Ace.txt.tmp", false}),
    [](const ::testing::TestParamInfo<LeftName>& info) {
        // GoogleTest takes letters, digits and underscores in a parameter's name, and each name
        // must be unique. ".Ace.txt.k3Xq9Z" becomes "_Ace_txt_k3Xq9Z_goes" and "Ace.txt.k3Xq9Z"
        // becomes "Ace_txt_k3Xq9Z_stays".
        std::string name;
        for (const char c : std::string(info.param.name)) {
            name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        return name + (info.param.removed ? "_goes" : "_stays");
    });

TEST(LeftTemporaries, AFileAnotherGameIsWritingIsLeftToIt) {
    ScratchDir dir;
    writeFile("Saves/.Ace.txt.k3Xq9Z", "being written");
    const int writer = open("Saves/.Ace.txt.k3Xq9Z", O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    // A flock lock belongs to the open file description, not to the process, so this descriptor
    // stands in for another game although the removal runs in the same process.
    ASSERT_EQ(flock(writer, LOCK_EX), 0);
    removeLeftTemporaries("Saves", ".txt");
    EXPECT_TRUE(fileExists("Saves/.Ace.txt.k3Xq9Z"));
    // Closing the only descriptor drops the lock; the same call on the same file must now remove
    // it.
    close(writer);
    removeLeftTemporaries("Saves", ".txt");
    EXPECT_FALSE(fileExists("Saves/.Ace.txt.k3Xq9Z"));
}

TEST(InterruptedWrites, GoFromTheRecordingsThePilotsAndBesideTheSettings) {
    ScratchDir dir;
    writeFile("Replays/.2026-12-31_10-53-04_Ace_Alderande.txt.AbCdEf", "korvath replay 2\n");
    writeFile("Replays/2026-12-31_10-53-04_Ace_Alderande.txt", "whole\n");
    writeFile("Saves/.Ace.txt.k3Xq9Z", "half");
    writeFile("Saves/Ace.txt", "40\n");
    writeFile("config/korvath/.settings.txt.Zz0912", "mute = t");
    writeFile("config/korvath/settings.txt", "mute = true\n");
    // Hidden like a temporary, but without the settings file's name and the six-character ending,
    // so it has to survive.
    writeFile("config/korvath/.keep.backup", "the player's");
    removeInterruptedWrites("config/korvath/settings.txt");
    EXPECT_EQ(namesIn("Replays"),
              std::vector<std::string>{"2026-12-31_10-53-04_Ace_Alderande.txt"});
    EXPECT_EQ(namesIn("Saves"), std::vector<std::string>{"Ace.txt"});
    EXPECT_EQ(namesIn("config/korvath"),
              (std::vector<std::string>{".keep.backup", "settings.txt"}));
}

TEST(InterruptedWrites, ASettingsFileThroughALinkHasItsTemporariesWhereItLies) {
    ScratchDir dir;
    writeFile("dotfiles/korvath.txt", "mute = true\n");
    writeFile("dotfiles/.korvath.txt.Zz0912", "mute = t");
    fs::create_directories("config");
    // The target is made absolute because a relative one would be looked up from config/, where
    // the link lies, and not from the working directory.
    fs::create_symlink(fs::absolute("dotfiles/korvath.txt"), "config/settings.txt");
    // The path given is the link's, yet the temporary carries the name and folder of the file
    // behind it.
    removeInterruptedWrites("config/settings.txt");
    EXPECT_EQ(namesIn("dotfiles"), std::vector<std::string>{"korvath.txt"});
}

// What a kill -9 left in Replays/ beside fifty recordings: once the game has
// started and recorded one more mission, fifty recordings are on disk.
TEST(InterruptedWrites, TheRecordingsLimitCountsTheRecordingsOnDisk) {
    ScratchDir dir;
    FakePlatform::reset();
    FakePlatform::setFrameLimit(20000);
    writeIndex("Levels", {"> Alderande", "Scouts."});
    writeIndex("Ships", {"Moineau"});
    writePlayerShip("Moineau", {"###", "#m[-", "###"});
    writeIndex("Saves", {"Ace"});
    writePilot("Ace", pilotSave(40, 0, false));
    writeEnemyShip("Alderande", "scout", {"###", "#m#", "###"});
    writeWaveFile("Alderande", 1, "scout 10 0\n");
    // Minutes 01 to 50 give fifty names that sort by age, from 2020-01-01_00-01-00 to
    // 2020-01-01_00-50-00.
    for (int minute = 1; minute <= 50; ++minute) {
        char date[32];
        std::snprintf(date, sizeof date, "2020-01-01_00-%02d-00", minute);
        writeFile("Replays/" + std::string(date) + "_Ace_Alderande.txt", "old");
    }
    writeFile("Replays/.2020-01-01_01-00-00_Ace_Alderande.txt.AbCdEf", "korvath replay 2\n");

    removeInterruptedWrites("");
    Game game;
    ASSERT_TRUE(game.init());
    ReplayRecorder recorder(game.world(), "test");
    game.setMissionTap(&recorder);
    game.addListener(&recorder);
    Autopilot pilot(game, {{"Alderande", "Moineau"}}, 20000);
    game.run();
    // Without a new recording the count of fifty below would hold even if nothing had been
    // written.
    ASSERT_FALSE(recorder.lastFile().empty());
    const std::vector<std::string> names = namesIn("Replays");
    // Fifty old recordings and the new one make 51, so one old recording has to go.
    EXPECT_EQ(names.size(), 50u);
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& name) { return name[0] == '.'; }),
              0);
    // The new recording's date sorts after the 2020 names, which shows it was not the one dropped.
    EXPECT_EQ(names.back(), fs::path(recorder.lastFile()).filename().string());
}

} // namespace
