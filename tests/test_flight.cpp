// SPDX-License-Identifier: GPL-3.0-or-later
// A test flight (korvath --fly): a planet's mission flown at once, through
// the steps the main cycle takes after the hangar, from the chosen wave, with
// the chosen ship and pilot; Escape or a close request ends it, nothing is
// saved and the recording is kept. An invulnerable ship outlives a wave that
// would kill it, and its recording verifies.

#include "App/ReplayRun.h"
#include "App/TestFlight.h"
#include "Common/TextFile.h"
#include "FakePlatform.h"
#include "GameFiles.h"
#include "LogCapture.h"
#include "Replay/ReplayText.h"
#include "Settings/Options.h"
#include "Settings/Settings.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr unsigned kSafetyFrames = 20000;

Options flight(const std::string& planet, Uint16 wave = 1, bool invulnerable = false) {
    Options options;
    options.flyPlanet = planet;
    options.flyWave = wave;
    options.invulnerable = invulnerable;
    return options;
}

// The replay files the flights left, in no order.
std::vector<std::string> recordings() {
    std::vector<std::string> files;
    if (std::filesystem::is_directory("Replays")) {
        for (const auto& entry : std::filesystem::directory_iterator("Replays")) {
            files.push_back(entry.path().string());
        }
    }
    return files;
}

std::string waveText(Uint16 wave) {
    return std::string("Vague numero ") + static_cast<char>('0' + wave);
}

// The number of the planet's last wave: the one before the first missing file.
Uint16 lastWave(const std::string& planet) {
    Uint16 wave = 1;
    while (fileExists("Levels/" + planet + "/w_" + static_cast<char>('0' + wave + 1) + ".txt")) {
        ++wave;
    }
    return wave;
}

class FlightTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(kSafetyFrames);
    }
    void TearDown() override { EXPECT_FALSE(FakePlatform::frameLimitHit()); }

    int fly(const Options& options) {
        Settings settings;
        return flyMission(options, settings, false, "test");
    }

    ScratchDir m_dir;
    LogCapture m_log;
};

// Each shipped planet at its last wave, with the starter ship and the first
// pilot: the wave comes in numbered as it is on disk, Escape (or, for one of
// them, the window's close button) ends the flight with status 0, and the
// pilot's save is as it was.
TEST_F(FlightTest, EveryShippedPlanetFliesItsLastWaveAndEndsOnEscapeOrClose) {
    copyTree(shippedDataDir(), ".");
    const std::string save = readFile("Saves/Pilote.txt");
    std::vector<std::string> planets;
    for (const std::string& line : readLines("Levels/index.txt")) {
        if (line.rfind("> ", 0) == 0) {
            planets.push_back(line.substr(2));
        }
    }
    ASSERT_EQ(planets.size(), 10U);
    bool closeOne = true;
    for (const std::string& planet : planets) {
        std::filesystem::remove_all("Replays");
        FakePlatform::reset();
        FakePlatform::setFrameLimit(kSafetyFrames);
        const Uint16 wave = lastWave(planet);
        bool seen = false;
        const bool close = closeOne;
        closeOne = false;
        FrameLog log([&](unsigned frame, const std::vector<DrawCall>& calls) {
            if (!seen && hasText(calls, waveText(wave)) && hasText(calls, planet)) {
                seen = true;
                if (close) {
                    FakePlatform::quit(frame + 1);
                } else {
                    FakePlatform::keyPress(frame + 1, SDLK_ESCAPE);
                }
            }
        });
        EXPECT_EQ(fly(flight(planet, wave)), 0) << planet << m_log.take();
        EXPECT_TRUE(seen) << planet << " wave " << wave;
        EXPECT_FALSE(hasText(log.frames().front(), "Mission accomplie !")) << planet;
        EXPECT_EQ(readFile("Saves/Pilote.txt"), save) << planet;
        const std::vector<std::string> files = recordings();
        ASSERT_EQ(files.size(), 1U) << planet;
        Replay replay;
        std::string why;
        ASSERT_TRUE(readReplay(files.front(), replay, why)) << why;
        EXPECT_EQ(replay.planet, planet);
        EXPECT_EQ(replay.ship, "Moineau") << "the first ship of the index";
        EXPECT_EQ(replay.pilot.name, "Pilote") << "the first pilot of the index";
        EXPECT_EQ(replay.features.firstWave, wave) << planet;
    }
}

// A planet whose gunner burns the player's ship down: flown as it is, the
// ship dies; invulnerable, it is never hit, the gunner flies past it and off
// the screen without losing the mission, and the planet is then complete.
// Nothing is saved, and the recording says how it was flown and verifies.
TEST_F(FlightTest, AnInvulnerableShipOutlivesTheWaveThatKillsItAndItsRecordingVerifies) {
    writeIndex("Levels", {"> Burn", "Un canon Hecto."});
    writeIndex("Ships", {"Sparrow"});
    writePlayerShip("Sparrow", {"[-m"});
    writeIndex("Saves", {"Ace"});
    writePilot("Ace", pilotSave(40, 3, false));
    writeEnemyShip("Burn", "burner", {"[~m"});
    writeWaveFile("Burn", 1, "burner 50 0\n");
    const std::string save = readFile("Saves/Ace.txt");

    for (const bool invulnerable : {false, true}) {
        std::filesystem::remove_all("Replays");
        FakePlatform::reset();
        FakePlatform::setFrameLimit(kSafetyFrames);
        unsigned gameOver = 0;
        unsigned complete = 0;
        FrameLog log([&](unsigned frame, const std::vector<DrawCall>& calls) {
            if (gameOver == 0 && hasText(calls, "GAME OVER")) {
                gameOver = frame;
                FakePlatform::keyPress(frame + 1, SDLK_ESCAPE);
            }
            if (complete == 0 && hasText(calls, "Mission accomplie !")) {
                complete = frame;
                FakePlatform::keyPress(frame + 1, SDLK_ESCAPE);
            }
        });
        EXPECT_EQ(fly(flight("Burn", 1, invulnerable)), 0);
        if (invulnerable) {
            EXPECT_EQ(gameOver, 0U) << "neither the burner's shots nor its escape end it";
            EXPECT_GT(complete, 1280U) << "the burner crossed the whole screen first";
        } else {
            EXPECT_NE(gameOver, 0U) << "the burner kills the ship";
            EXPECT_EQ(complete, 0U);
        }
        EXPECT_EQ(readFile("Saves/Ace.txt"), save);
        const std::vector<std::string> files = recordings();
        ASSERT_EQ(files.size(), 1U);
        Replay replay;
        std::string why;
        ASSERT_TRUE(readReplay(files.front(), replay, why)) << why;
        EXPECT_EQ(replay.features.invulnerable, invulnerable);
        EXPECT_EQ(replay.outcome, invulnerable ? ReplayOutcome::Won : ReplayOutcome::Destroyed);
        FakePlatform::reset();
        EXPECT_EQ(verifyReplay(files.front()), 0) << m_log.take();
    }
}

// From a wave on: the waves before it are never read, the overlay numbers
// the wave as its file does, and the recording plays it again from there.
TEST_F(FlightTest, ALaterWaveIsFlownFirstAndItsRecordingVerifies) {
    writeIndex("Levels", {"> Steps"});
    writeIndex("Ships", {"Sparrow"});
    writePlayerShip("Sparrow", {"[-m"});
    writeIndex("Saves", {"Ace"});
    writePilot("Ace", pilotSave(40, 0, false));
    writeEnemyShip("Steps", "one", {"#m"});
    writeEnemyShip("Steps", "ten", {"##m"});
    writeWaveFile("Steps", 1, "one 10 0\n");
    writeWaveFile("Steps", 10, "ten 20 0\nten 60 40\n");
    std::vector<std::string> shown;
    bool leaving = false;
    FrameLog log([&](unsigned frame, const std::vector<DrawCall>& calls) {
        for (const char* text : {"Vague numero 1", "Vague numero 9", "Vague numero :"}) {
            if (hasText(calls, text) && (shown.empty() || shown.back() != text)) {
                shown.emplace_back(text);
            }
        }
        if (!leaving && hasText(calls, "Vague numero :")) {
            leaving = true;
            FakePlatform::keyPress(frame + 120, SDLK_ESCAPE);
        }
    });
    EXPECT_EQ(fly(flight("Steps", 10)), 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"Vague numero 9", "Vague numero :"}))
        << "the tenth wave's character is ':'; wave 1 never came";
    const std::vector<std::string> files = recordings();
    ASSERT_EQ(files.size(), 1U);
    EXPECT_NE(readFile(files.front()).find("features pause help start-wave=10\n"),
              std::string::npos);
    FakePlatform::reset();
    EXPECT_EQ(verifyReplay(files.front()), 0) << m_log.take();
}

// A mod's planet flown with a mod's ship: both are found as the hangar
// finds them, the enemies in the mod's Enemies/, and the recording verifies.
TEST_F(FlightTest, AModsPlanetFliesWithAModsShip) {
    writeIndex("Levels", {"> Alpha"});
    writeIndex("Ships", {"Sparrow"});
    writePlayerShip("Sparrow", {"[-m"});
    writeIndex("Saves", {"Ace"});
    writePilot("Ace", pilotSave(40, 0, false));
    writeEnemyShip("Alpha", "one", {"#m"});
    writeWaveFile("Alpha", 1, "one 10 0\n");
    writeIndex("mods/Nova/Levels", {"> Nova"});
    writeFile("mods/Nova/Levels/Nova/w_1.txt", "drone 20 0\ndrone 60 40\n");
    writeShape("mods/Nova/Enemies/drone.txt", {"###m"});
    writeIndex("mods/Nova/Ships", {"Kite"});
    writeShape("mods/Nova/Ships/Kite.txt", {"#[-m"});
    bool leaving = false;
    FrameLog log([&](unsigned frame, const std::vector<DrawCall>& calls) {
        if (!leaving && hasText(calls, "Vague numero 1") && hasText(calls, "Nova")) {
            leaving = true;
            FakePlatform::keyPress(frame + 200, SDLK_ESCAPE);
        }
    });
    Options options = flight("Nova");
    options.flyShip = "Kite";
    EXPECT_EQ(fly(options), 0) << m_log.take();
    EXPECT_TRUE(leaving);
    const std::vector<std::string> files = recordings();
    ASSERT_EQ(files.size(), 1U);
    const std::string recorded = readFile(files.front());
    EXPECT_NE(recorded.find("mods/Nova/Levels/Nova/w_1.txt"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find("mods/Nova/Ships/Kite.txt"), std::string::npos) << recorded;
    FakePlatform::reset();
    EXPECT_EQ(verifyReplay(files.front()), 0) << m_log.take();
    options.flyShip = "Hawk";
    EXPECT_EQ(fly(options), 2);
    EXPECT_NE(m_log.take().find("no ship \"Hawk\""), std::string::npos);
}

} // namespace
