// SPDX-License-Identifier: GPL-3.0-or-later
// The screens the game program adds to its hangar and missions: the hint of
// the help, why a ship is refused, the help over either place (which closes
// on F1, H or Escape and changes nothing else), a new pilot typed in the
// hangar, and the prompt under "GAME OVER". A game never configured shows
// none of these texts beside its own.

#include "Events/EventListener.h"
#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "Hangar/HangarScreen.h"
#include "ProgramGame.h"
#include "Screens/GameOverPrompt.h"
#include "Screens/HelpOverlay.h"
#include "Screens/PauseOverlay.h"
#include "Screens/PilotCreation.h"
#include "Screens/ScreenMarks.h"
#include "Settings/Settings.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr unsigned kSafetyFrames = 2000;

class Refusals : public EventListener {
public:
    void hear(const std::vector<GameEvent>& events) override {
        count +=
            static_cast<int>(std::count_if(events.begin(), events.end(), [](const GameEvent& e) {
                return e.kind == GameEventKind::ShipRefused;
            }));
    }
    int count = 0;
};

class GameScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(kSafetyFrames);
        writeIndex("Levels", {"> Alpha", "> Drift"});
        // The Guepe mounts a Disper the pilot lacks; the Moineau flies.
        writeIndex("Ships", {"Guepe", "Moineau"});
        writePlayerShip("Guepe", {"[<m"});
        writePlayerShip("Moineau", {"[-m"});
        writeIndex("Saves", {"Ace"});
        writePilot("Ace", pilotSave(40, 0, false));
        writeEnemyShip("Drift", "drifter", {"m"});
        writeWaveFile("Drift", 1, "drifter 10 0\n");
        // Alpha's first wave comes late: the game launches no planet without one.
        writeEnemyShip("Alpha", "drifter", {"m"});
        writeWaveFile("Alpha", 1, "drifter 10 5000\n");
    }
    void TearDown() override { EXPECT_FALSE(FakePlatform::frameLimitHit()); }

    // The game as the program builds it, or one never configured.
    static std::unique_ptr<EitherGame> start(bool configured) {
        auto either = std::make_unique<EitherGame>(configured);
        EXPECT_TRUE(either->game().init());
        FakePlatform::setTicks(100000);
        return either;
    }

    ScratchDir m_scratch;
};

TEST_F(GameScreensTest, TheHangarTellsWhyAShipIsRefusedAndFlashesItOnReturn) {
    const std::unique_ptr<EitherGame> run = start(true);
    Game* game = &run->game();
    Refusals refusals;
    game->addListener(&refusals);
    FakePlatform::keyPress(3, SDLK_RETURN);
    FakePlatform::keyPress(10, SDLK_ESCAPE);
    FrameLog log;
    EXPECT_EQ(game->menu(), "Quit") << "a refused ship does not launch";
    EXPECT_TRUE(hasText(log.frame(1), HangarScreen::kHelpHint));
    const DrawCall* reason = findText(log.frame(1), "Il manque : Disper");
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(reason->y, 70) << "beside \"Can be driven : No\"";
    const DrawCall* flashing = findText(log.frame(3), "Il manque : Disper");
    ASSERT_NE(flashing, nullptr);
    EXPECT_NE(std::make_tuple(flashing->r, flashing->g, flashing->b),
              std::make_tuple(reason->r, reason->g, reason->b))
        << "Return flashes the reason";
    EXPECT_EQ(refusals.count, 1);
}

TEST_F(GameScreensTest, AGameNeverConfiguredShowsOnlyItsOwnTexts) {
    const std::unique_ptr<EitherGame> run = start(false);
    Game* game = &run->game();
    FakePlatform::keyPress(2, SDLK_F1);
    FakePlatform::keyPress(4, SDLK_h);
    FakePlatform::keyPress(6, SDLK_n);
    FakePlatform::keyPress(8, SDLK_RIGHT); // the keys still step the lists
    FakePlatform::keyPress(10, SDLK_ESCAPE);
    FrameLog log;
    EXPECT_EQ(game->menu(), "Quit");
    for (unsigned frame = 1; frame < 11; ++frame) {
        EXPECT_FALSE(hasText(log.frame(frame), HangarScreen::kHelpHint)) << frame;
        EXPECT_FALSE(hasText(log.frame(frame), "Il manque : Disper")) << frame;
        EXPECT_FALSE(hasText(log.frame(frame), HelpOverlay::kTitle)) << frame;
        EXPECT_FALSE(hasText(log.frame(frame), PilotCreation::kTitle)) << frame;
    }
    EXPECT_EQ(game->getShipName(), "Moineau");
    EXPECT_TRUE(FakePlatform::unicodeCalls().empty()) << "keys are never translated";
}

TEST_F(GameScreensTest, HelpOverTheHangarClosesOnF1HOrEscapeAndChangesNothing) {
    const std::unique_ptr<EitherGame> run = start(true);
    Game* game = &run->game();
    FakePlatform::keyPress(2, SDLK_F1);
    FakePlatform::keyPress(4, SDLK_DOWN);    // under the help: no step in the levels
    FakePlatform::keyPress(6, SDLK_h);       // closes it
    FakePlatform::keyPress(8, SDLK_h);       // opens it again
    FakePlatform::keyPress(10, SDLK_ESCAPE); // closes it, and leaves nothing
    FakePlatform::keyPress(14, SDLK_RIGHT);  // the Moineau
    FakePlatform::keyPress(16, SDLK_RETURN);
    FrameLog log;
    EXPECT_EQ(game->menu(), "> Alpha") << "the level stayed, the game did not quit";
    const std::vector<std::pair<unsigned, bool>> shown = {{1, false}, {3, true}, {5, true},
                                                          {7, false}, {9, true}, {12, false}};
    for (const auto& s : shown) {
        EXPECT_EQ(hasText(log.frame(s.first), HelpOverlay::kTitle), s.second) << s.first;
    }
}

TEST_F(GameScreensTest, HelpOverAMissionPausesItAndEscapeClosesItWithoutLeaving) {
    const std::unique_ptr<EitherGame> run = start(true);
    Game* game = &run->game();
    FakePlatform::keyPress(2, SDLK_RIGHT);
    FakePlatform::keyPress(4, SDLK_DOWN);
    FakePlatform::keyPress(6, SDLK_RETURN);
    ASSERT_EQ(game->menu(), "> Drift");
    const unsigned m = FakePlatform::frames();
    FakePlatform::keyPress(m + 10, SDLK_F1);
    FakePlatform::keyPress(m + 20, SDLK_ESCAPE);
    FakePlatform::keyPress(m + 30, SDLK_ESCAPE);
    FrameLog log;
    EXPECT_FALSE(game->rush("Drift"));
    EXPECT_EQ(FakePlatform::frames(), m + 31) << "the second Escape left, not the first";
    EXPECT_TRUE(hasText(log.frame(m + 15), HelpOverlay::kTitle));
    const DrawCall* at12 = findText(log.frame(m + 12), "m");
    const DrawCall* at18 = findText(log.frame(m + 18), "m");
    ASSERT_NE(at12, nullptr);
    ASSERT_NE(at18, nullptr);
    EXPECT_EQ(at12->x, at18->x) << "the mission stands still under the help";
    EXPECT_FALSE(hasText(log.frame(m + 25), HelpOverlay::kTitle));
}

TEST_F(GameScreensTest, NTypesANewPilotWhoIsSelected) {
    const std::unique_ptr<EitherGame> run = start(true);
    Game* game = &run->game();
    // N types no 'n': keys are translated only once the prompt is open.
    FakePlatform::typeKey(2, SDLK_n, 'n');
    FakePlatform::typeKey(4, SDLK_z, 'z');
    FakePlatform::typeKey(6, SDLK_e, 'e');
    FakePlatform::typeKey(8, SDLK_m, 'm'); // a letter of the name, not the mute key
    FakePlatform::typeKey(10, SDLK_RETURN, '\r');
    FakePlatform::keyPress(14, SDLK_ESCAPE);
    std::vector<bool> translated; // at each frame's flip
    FrameLog log([&translated](unsigned /*frame*/, const std::vector<DrawCall>& /*calls*/) {
        translated.push_back(FakePlatform::unicodeOn());
    });
    EXPECT_EQ(game->menu(), "Quit");
    EXPECT_EQ(readFile("Saves/index.txt"), "Ace\nzem\n");
    EXPECT_TRUE(fileExists("Saves/zem.txt"));
    ASSERT_GT(translated.size(), 12U);
    for (unsigned frame = 0; frame < 12; ++frame) {
        EXPECT_EQ(translated[frame], frame >= 2 && frame < 10) << frame;
    }
    EXPECT_EQ(FakePlatform::unicodeCalls(), (std::vector<int>{1, 0}));
    const DrawCall* name = findText(log.frame(12), "zem");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->x, 50);
    EXPECT_EQ(name->y, 360) << "the new pilot is the one shown";
}

TEST_F(GameScreensTest, GameOverSaysWhatToDo) {
    const std::unique_ptr<EitherGame> run = start(true);
    Game* game = &run->game();
    FakePlatform::keyPress(2, SDLK_RIGHT);
    FakePlatform::keyPress(4, SDLK_DOWN);
    FakePlatform::keyPress(6, SDLK_RETURN);
    ASSERT_EQ(game->menu(), "> Drift");
    unsigned lost = 0;
    FrameLog log([&](unsigned frame, const std::vector<DrawCall>& calls) {
        if (lost == 0 && hasText(calls, "GAME OVER")) {
            lost = frame;
            FakePlatform::keyPress(frame + 2, SDLK_ESCAPE);
        }
    });
    game->rush("Drift");
    ASSERT_GT(lost, 0U);
    const DrawCall* prompt = findText(log.frame(lost), GameOverPrompt::kPrompt);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->x, 12);
    EXPECT_EQ(prompt->y, 40);
}

// M mutes the sound and unmutes it, in the hangar and in a mission, and the
// settings file keeps the last state.
TEST_F(GameScreensTest, MMutesTheSoundAndTheSettingsKeepIt) {
    // The game as the program builds it, its sound on SDL's disk driver.
    ProgramGame program({"", true});
    Game* game = &program.game();
    Settings& settings = program.settings();
    ASSERT_TRUE(game->init());
    FakePlatform::setTicks(100000);
    FakePlatform::keyPress(2, SDLK_m);
    FakePlatform::keyPress(4, SDLK_RIGHT);
    FakePlatform::keyPress(6, SDLK_RETURN);
    ASSERT_EQ(game->menu(), "> Alpha");
    EXPECT_TRUE(settings.mute());
    EXPECT_NE(readFile("settings.txt").find("mute = true"), std::string::npos)
        << readFile("settings.txt");
    const unsigned m = FakePlatform::frames();
    FakePlatform::keyPress(m + 3, SDLK_m);
    FakePlatform::keyPress(m + 6, SDLK_ESCAPE);
    game->rush("Alpha");
    EXPECT_FALSE(settings.mute());
    EXPECT_NE(readFile("settings.txt").find("mute = false"), std::string::npos)
        << readFile("settings.txt");
}

// While muted, the hangar and the mission say so in the bottom-right corner;
// M again takes the mark away.
TEST_F(GameScreensTest, WhileMutedTheScreensShowTheMutedMark) {
    ProgramGame program({"", true});
    Game* game = &program.game();
    ASSERT_TRUE(game->init());
    FakePlatform::setTicks(100000);
    FakePlatform::keyPress(2, SDLK_m);
    FakePlatform::keyPress(6, SDLK_m);
    FakePlatform::keyPress(8, SDLK_m);
    FakePlatform::keyPress(10, SDLK_RIGHT);
    FakePlatform::keyPress(12, SDLK_RETURN);
    FrameLog log;
    ASSERT_EQ(game->menu(), "> Alpha");
    const unsigned mission = FakePlatform::frames();
    FakePlatform::keyPress(mission + 4, SDLK_m);
    FakePlatform::keyPress(mission + 8, SDLK_ESCAPE);
    game->rush("Alpha");
    const auto marked = [&log](unsigned frame) {
        const DrawCall* mark = findText(log.frame(frame), ScreenMarks::kMuted);
        if (mark != nullptr) {
            EXPECT_EQ(mark->x, 1196) << frame;
            EXPECT_EQ(mark->y, ScreenMarks::kY) << frame;
        }
        return mark != nullptr;
    };
    struct Shown {
        unsigned frame;
        bool marked;
    };
    const Shown shown[] = {
        {1, false},           {2, true},           {5, true},
        {6, false},           {7, false},          {8, true},
        {mission + 1, true},  {mission + 3, true}, {mission + 4, false},
        {mission + 6, false},
    };
    for (const Shown& s : shown) {
        EXPECT_EQ(marked(s.frame), s.marked) << "frame " << s.frame;
    }
}

} // namespace
