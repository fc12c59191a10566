// SPDX-License-Identifier: GPL-3.0-or-later
// F5 in the hangar of the game program: the indexes, and the ship and pilot
// they name, read again as a modder edits them, the hangar kept on the
// entries of the same names. A game never configured keeps the lists it
// read as the hangar opened.

#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "LogCapture.h"
#include "Settings/Settings.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class HangarReloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(500);
        writeIndex("Levels", {"> Alpha", "> Beta"});
        writeIndex("Ships", {"Gunner", "Raie"});
        writePlayerShip("Gunner", {"[-m"});
        writePlayerShip("Raie", {"#m#"});
        writePlayerShip("Neuf", {"##m"});
        writeIndex("Saves", {"Ace"});
        writePilot("Ace", pilotSave(100, 0, false));
        for (const char* planet : {"Alpha", "Beta"}) {
            writeEnemyShip(planet, "scout", {"##m"});
            writeWaveFile(planet, 1, "scout 600 0\n");
        }
    }
    void TearDown() override { EXPECT_FALSE(FakePlatform::frameLimitHit()); }

    // In the hangar: Raie chosen, then the ship index rewritten with a new
    // first ship, F5 pressed, and the next ship asked for; Escape leaves.
    // The frames shown.
    std::vector<std::vector<DrawCall>> visit(bool configured,
                                             const std::vector<std::string>& newShips) {
        Game game;
        if (configured) {
            game.configure(m_settings, false);
        }
        EXPECT_TRUE(game.init());
        FakePlatform::keyPress(2, SDLK_RIGHT);
        FakePlatform::keyPress(6, SDLK_F5);
        FakePlatform::keyPress(9, SDLK_RIGHT);
        FakePlatform::keyPress(12, SDLK_ESCAPE);
        FrameLog log([&](unsigned frame, const std::vector<DrawCall>&) {
            if (frame == 4) {
                writeIndex("Ships", newShips);
            }
        });
        EXPECT_EQ(game.menu(), "Quit");
        return log.frames();
    }

    ScratchDir m_dir;
    Settings m_settings;
};

TEST_F(HangarReloadTest, F5ReadsTheIndexesAgainAndKeepsTheShipByItsName) {
    const auto frames = visit(true, {"Neuf", "Gunner", "Raie"});
    ASSERT_GT(frames.size(), 11u);
    EXPECT_TRUE(hasText(frames[3], "Raie"));
    EXPECT_TRUE(hasText(frames[8], "Raie")) << "still Raie, now the third ship";
    EXPECT_TRUE(hasText(frames[10], "Neuf")) << "after Raie comes the new first ship";
}

TEST_F(HangarReloadTest, AShipGoneFromTheIndexLeavesTheHangarOnTheFirst) {
    const auto frames = visit(true, {"Neuf", "Gunner"});
    ASSERT_GT(frames.size(), 11u);
    EXPECT_TRUE(hasText(frames[8], "Neuf"));
}

TEST_F(HangarReloadTest, AnEmptyIndexKeepsTheHangarAsItWasWithALine) {
    LogCapture log;
    const auto frames = visit(true, {});
    ASSERT_GT(frames.size(), 11u);
    EXPECT_TRUE(hasText(frames[8], "Raie"));
    EXPECT_TRUE(hasText(frames[10], "Gunner")) << "the lists read as the hangar opened";
    EXPECT_EQ(log.take(), "F5: an index holds no entry; the hangar keeps what it had\n");
}

TEST_F(HangarReloadTest, AGameNeverConfiguredKeepsTheListsItOpenedWith) {
    const auto frames = visit(false, {"Neuf", "Gunner", "Raie"});
    ASSERT_GT(frames.size(), 11u);
    EXPECT_TRUE(hasText(frames[8], "Raie"));
    EXPECT_TRUE(hasText(frames[10], "Gunner"));
}

} // namespace
