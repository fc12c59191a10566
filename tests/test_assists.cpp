// SPDX-License-Identifier: GPL-3.0-or-later
// The player's assists, each turned on in the settings of a game configured
// as the game program configures it and flown through the hangar: what each
// changes in the mission, that the recording says it was flown with it, and
// that the recording verifies. A game never configured has none of them.

#include "App/ReplayRun.h"
#include "App/TestFlight.h"
#include "Autopilot.h"
#include "Common/Log.h"
#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "Mission/EscapeCost.h"
#include "Mission/GamePace.h"
#include "Mission/HeartMarker.h"
#include "Replay/ReplayRecorder.h"
#include "Replay/ReplayText.h"
#include "Screens/HelpOverlay.h"
#include "Settings/Options.h"
#include "Settings/Settings.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A ship with a heart and no weapon: nothing it does stops an enemy.
const std::vector<std::string> kUnarmedShip = {"###", "#m#", "###"};

// What a flight saw, frame by frame of its mission.
struct Seen {
    unsigned missionFrames = 0;
    // The heart cell's armour each time it changed, from the first frame's.
    std::vector<int> heartArmour;
    // Frames showing "GAME OVER" while the heart still had armour.
    unsigned gameOverWhileAlive = 0;
    // Frames the wave manager held the mission lost.
    unsigned lostFrames = 0;
    // Frames whose heart cell's corner pixel is the marker's yellow.
    unsigned markedFrames = 0;
    // Frames in which the ship was alive, its heart within the window.
    unsigned aliveFrames = 0;
    // The first frame showing "Mission accomplie !", 0 for none.
    unsigned completeAt = 0;
};

bool isMissionFrame(const std::vector<DrawCall>& calls) {
    for (const DrawCall& call : calls) {
        if (call.x == 12 && call.y == 10 && call.text.rfind("Vague numero ", 0) == 0) {
            return true;
        }
    }
    return false;
}

// The picture's pixel, as the frame just shown left it.
bool isMarkerYellow(int x, int y) {
    SDL_Surface* screen = SDL_GetVideoSurface();
    if (screen == nullptr || x < 0 || y < 0 || x >= screen->w || y >= screen->h) {
        return false;
    }
    SDL_LockSurface(screen);
    const auto* row = static_cast<const Uint8*>(screen->pixels) + y * screen->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    SDL_UnlockSurface(screen);
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    SDL_GetRGB(pixel, screen->format, &r, &g, &b);
    return r == 255 && g == 255 && b == 0;
}

void watchFrame(Game& game, Seen& seen) {
    const std::vector<DrawCall>& calls = FakePlatform::lastFrame();
    if (!isMissionFrame(calls)) {
        return;
    }
    ++seen.missionFrames;
    Ally& ship = game.getPlayer();
    const int armour = ship.armourAt(ship.getHeartY(), ship.getHeartX());
    if (seen.heartArmour.empty() || seen.heartArmour.back() != armour) {
        seen.heartArmour.push_back(armour);
    }
    if (armour > 0 && hasText(calls, "GAME OVER")) {
        ++seen.gameOverWhileAlive;
    }
    seen.lostFrames += game.getWaver().hasLost() ? 1 : 0;
    const SDL_Rect frame = HeartMarker::frameOf(ship);
    if (ship.getIsAlive() && frame.x >= 0 && frame.x + frame.w <= 1280) {
        ++seen.aliveFrames;
        seen.markedFrames += isMarkerYellow(frame.x, frame.y) ? 1 : 0;
    }
    if (seen.completeAt == 0 && hasText(calls, "Mission accomplie !")) {
        seen.completeAt = seen.missionFrames;
    }
}

// One flight of the scout sortie's planet with the ship, through the hangar.
struct FlightResult {
    Seen seen;
    MissionResult mission;
    std::string file;
};

class AssistFlight : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(40000);
        writeScoutSortie();
        writePlayerShip("Plume", kUnarmedShip);
        writeIndex("Ships", {"Moineau", "Plume"});
        Log::redirect(&m_log);
    }
    void TearDown() override { Log::redirect(nullptr); }

    // Flies the ship with the settings as they are, the autopilot pressing
    // fireKey for every weapon; recorded.
    FlightResult fly(const std::string& ship, int fireKey = SDLK_SPACE, bool configured = true) {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(40000);
        FlightResult result;
        Game game;
        if (configured) {
            game.configure(m_settings, false);
        }
        EXPECT_TRUE(game.init());
        std::srand(7);
        ReplayRecorder recorder(game.world(), "test");
        game.setMissionTap(&recorder);
        game.addListener(&recorder);
        Autopilot pilot(game, {{"Alderande", ship}}, 20000);
        AutopilotKeys keys;
        keys.fireAll = fireKey;
        pilot.useKeys(keys);
        pilot.watch([&](unsigned) { watchFrame(game, result.seen); });
        game.run();
        EXPECT_FALSE(FakePlatform::frameLimitHit());
        EXPECT_EQ(pilot.results().size(), 1u);
        if (!pilot.results().empty()) {
            result.mission = pilot.results().front();
        }
        result.file = recorder.lastFile();
        return result;
    }

    // The recording says it was played with the word, and plays again as
    // it was played.
    void expectVerifies(const FlightResult& flight, const std::string& word) {
        ASSERT_FALSE(flight.file.empty()) << m_log.str();
        Replay replay;
        std::string why;
        ASSERT_TRUE(readReplay(flight.file, replay, why)) << why;
        EXPECT_NE(("features " + replay.features.recordedText() + " ").find(" " + word + " "),
                  std::string::npos)
            << replay.features.recordedText();
        EXPECT_TRUE(replay.features.anyAssist());
        FakePlatform::reset();
        m_log.str("");
        EXPECT_EQ(verifyReplay(flight.file), 0) << m_log.str();
        EXPECT_NE(m_log.str().find(": as recorded"), std::string::npos) << m_log.str();
    }

    ScratchDir m_dir;
    Settings m_settings;
    std::ostringstream m_log;
};

// Each assist, turned on alone: the flight with it, and what it must show.
struct AssistCase {
    const char* name;
    // The recording's word for it.
    const char* word;
    std::function<void(Settings&)> turnOn;
    const char* ship;
    int fireKey;
    std::function<void(const FlightResult&)> check;
};

void PrintTo(const AssistCase& c, std::ostream* out) {
    *out << c.name;
}

class EachAssist : public AssistFlight, public ::testing::WithParamInterface<AssistCase> {};

const AssistCase kAssists[] = {
    // The unarmed ship lets all four scouts through: each takes a quarter of
    // the heart's armour, the fourth destroys it; until then no "GAME OVER".
    {"escapes_cost_the_heart_armour", "assist-escapes",
     [](Settings& s) { s.setAssistEscapes(true); }, "Plume", SDLK_SPACE,
     [](const FlightResult& flight) {
         const std::vector<int>& armour = flight.seen.heartArmour;
         ASSERT_EQ(armour.size(), 5u);
         const int quarter = EscapeCost::costFor(static_cast<Uint8>(armour.front()));
         for (std::size_t k = 1; k < 4; ++k) {
             EXPECT_EQ(armour[k], armour.front() - static_cast<int>(k) * quarter) << k;
         }
         EXPECT_EQ(armour.back(), 0);
         EXPECT_EQ(flight.seen.gameOverWhileAlive, 0u);
         EXPECT_EQ(flight.seen.lostFrames, 0u);
         EXPECT_TRUE(flight.mission.lost);
     }},
    // Nothing held but the steering: every weapon fires all the same.
    {"autofire_fires_without_a_key", "autofire", [](Settings& s) { s.setAutofire(true); },
     "Moineau", SDLK_F12,
     [](const FlightResult& flight) {
         EXPECT_TRUE(flight.mission.complete);
         EXPECT_FALSE(flight.mission.lost);
     }},
    // The unarmed ship takes no damage and the scouts that get past leave:
    // the mission is complete with the heart untouched.
    {"invulnerable_ship_lets_nothing_end_the_mission", "invulnerable",
     [](Settings& s) { s.setInvulnerable(true); }, "Plume", SDLK_SPACE,
     [](const FlightResult& flight) {
         EXPECT_EQ(flight.seen.heartArmour.size(), 1u);
         EXPECT_EQ(flight.seen.lostFrames, 0u);
         EXPECT_TRUE(flight.mission.complete);
     }},
    // Every frame in which the ship lives shows the frame on its heart.
    {"heart_marker_frames_the_heart", "heart-marker", [](Settings& s) { s.setHeartMarker(true); },
     "Moineau", SDLK_SPACE,
     [](const FlightResult& flight) {
         EXPECT_GT(flight.seen.aliveFrames, 100u);
         EXPECT_EQ(flight.seen.markedFrames, flight.seen.aliveFrames);
         EXPECT_TRUE(flight.mission.complete);
     }},
};

TEST_P(EachAssist, ChangesTheMissionAndItsRecordingVerifies) {
    GetParam().turnOn(m_settings);
    const FlightResult flight = fly(GetParam().ship, GetParam().fireKey);
    GetParam().check(flight);
    expectVerifies(flight, GetParam().word);
}

INSTANTIATE_TEST_SUITE_P(Assists, EachAssist, ::testing::ValuesIn(kAssists),
                         [](const ::testing::TestParamInfo<AssistCase>& info) {
                             return std::string(info.param.name);
                         });

// Without the assists the same flights go the designed way: the first scout
// through loses the mission, an unheld fire key fires nothing, the heart
// carries no frame.
TEST_F(AssistFlight, WithoutThemTheSameFlightsGoTheDesignedWay) {
    const FlightResult unarmed = fly("Plume");
    EXPECT_TRUE(unarmed.mission.lost);
    EXPECT_GT(unarmed.seen.lostFrames, 0u);
    EXPECT_EQ(unarmed.seen.heartArmour.size(), 1u);
    const FlightResult unheld = fly("Moineau", SDLK_F12);
    EXPECT_TRUE(unheld.mission.lost);
    EXPECT_FALSE(unheld.mission.complete);
    const FlightResult plain = fly("Moineau");
    EXPECT_TRUE(plain.mission.complete);
    EXPECT_EQ(plain.seen.markedFrames, 0u);
    Replay replay;
    std::string why;
    ASSERT_TRUE(readReplay(plain.file, replay, why)) << why;
    EXPECT_FALSE(replay.features.anyAssist());
}

// A game never configured reads no assist, whatever the settings hold.
TEST_F(AssistFlight, AGameNeverConfiguredHasNone) {
    m_settings.setAssistEscapes(true);
    m_settings.setAutofire(true);
    m_settings.setInvulnerable(true);
    m_settings.setHeartMarker(true);
    m_settings.setGameSpeed(50);
    const FlightResult unarmed = fly("Plume", SDLK_SPACE, false);
    EXPECT_TRUE(unarmed.mission.lost);
    EXPECT_GT(unarmed.seen.lostFrames, 0u);
    EXPECT_EQ(unarmed.seen.markedFrames, 0u);
    const FlightResult unheld = fly("Moineau", SDLK_F12, false);
    EXPECT_TRUE(unheld.mission.lost);
}

// At half speed the same mission takes about twice the frames: the ships,
// the shots and the wait between waves all go at half the pace. The scouts
// fly at the ship's own height, so that the autopilot barely steers.
TEST_F(AssistFlight, HalfSpeedTakesTwiceTheFrames) {
    writeWaveFile("Alderande", 1, "scout 50 0\nscout 50 300\n");
    writeWaveFile("Alderande", 2, "scout 50 100\n");
    const FlightResult full = fly("Moineau");
    ASSERT_GT(full.seen.completeAt, 0u);
    m_settings.setGameSpeed(50);
    const FlightResult half = fly("Moineau");
    ASSERT_GT(half.seen.completeAt, 0u) << half.mission.lost << " " << half.mission.frames;
    const double ratio = static_cast<double>(half.seen.completeAt) / full.seen.completeAt;
    EXPECT_GT(ratio, 1.8);
    EXPECT_LT(ratio, 2.2);
    expectVerifies(half, "game-speed=50");
}

// Invulnerable in the hangar's own missions: the win counts no victory,
// gives no loot, and the pilot's save is not written at all.
TEST_F(AssistFlight, AnInvulnerableWinLeavesThePilotAsHeWas) {
    struct stat before {};
    ASSERT_EQ(stat("Saves/Ace.txt", &before), 0);
    const std::string saved = readFile("Saves/Ace.txt");
    m_settings.setInvulnerable(true);
    const FlightResult flight = fly("Moineau");
    EXPECT_TRUE(flight.mission.complete);
    struct stat after {};
    ASSERT_EQ(stat("Saves/Ace.txt", &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(readFile("Saves/Ace.txt"), saved);
    // The same win without the assist counts.
    m_settings.setInvulnerable(false);
    EXPECT_TRUE(fly("Moineau").mission.complete);
    const std::vector<std::string> lines = saveLines("Ace");
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[1], "1");
    EXPECT_EQ(lines[3 + 2], "1"); // weapon 3, Alderande's loot
}

// A test flight keeps the settings' invulnerable assist, though --invulnerable
// was not given: the unarmed ship sees both scouts of wave 1 through and
// the wave is over, not the mission.
TEST_F(AssistFlight, ATestFlightKeepsTheSettingsInvulnerableShip) {
    m_settings.setInvulnerable(true);
    m_settings.setHeartMarker(true);
    FakePlatform::reset();
    FakePlatform::setFrameLimit(20000);
    unsigned lost = 0;
    bool left = false;
    FakePlatform::onFlip([&](unsigned frame) {
        lost += hasText(FakePlatform::lastFrame(), "GAME OVER") ? 1 : 0;
        if (!left && hasText(FakePlatform::lastFrame(), "Vague numero 2")) {
            left = true;
            FakePlatform::keyPress(frame + 1, SDLK_ESCAPE);
        }
    });
    Options options;
    options.flyPlanet = "Alderande";
    options.flyShip = "Plume";
    EXPECT_EQ(flyMission(options, m_settings, false, "test"), 0) << m_log.str();
    FakePlatform::onFlip(nullptr);
    EXPECT_FALSE(FakePlatform::frameLimitHit());
    EXPECT_TRUE(left);
    EXPECT_EQ(lost, 0u);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator("Replays")) {
        files.push_back(entry.path().string());
    }
    ASSERT_EQ(files.size(), 1u);
    Replay replay;
    std::string why;
    ASSERT_TRUE(readReplay(files.front(), replay, why)) << why;
    EXPECT_EQ(replay.features.recordedText(), "pause help invulnerable heart-marker");
    FakePlatform::reset();
    EXPECT_EQ(verifyReplay(files.front()), 0) << m_log.str();
}

// The slowed pace's pattern: p frames in every hundred, evenly, the first
// always played.
TEST(GamePace, PlaysItsShareOfFramesEvenly) {
    struct PaceCase {
        int percent;
        const char* firstTen;
    };
    const PaceCase cases[] = {
        {100, "PPPPPPPPPP"}, {50, "P-P-P-P-P-"}, {75, "P-PPP-PPP-"}, {80, "P-PPPP-PPP"}};
    for (const PaceCase& c : cases) {
        GamePace pace;
        pace.start(c.percent);
        std::string pattern;
        int played = 0;
        for (int frame = 0; frame < 100; ++frame) {
            const bool plays = pace.playsNext();
            played += plays ? 1 : 0;
            if (frame < 10) {
                pattern += plays ? 'P' : '-';
            }
        }
        EXPECT_EQ(pattern, c.firstTen) << c.percent;
        EXPECT_EQ(played, c.percent) << c.percent;
    }
}

TEST(EscapeCost, AQuarterOfTheHeartRoundedUp) {
    EXPECT_EQ(EscapeCost::costFor(255), 64);
    EXPECT_EQ(EscapeCost::costFor(8), 2);
    EXPECT_EQ(EscapeCost::costFor(5), 2);
    EXPECT_EQ(EscapeCost::costFor(1), 1);
    EXPECT_EQ(EscapeCost::costFor(0), 1);
}

// The settings' assists, read from the file: a slower or faster speed than
// the game goes is brought to its end and said so.
TEST(AssistSettings, AreReadFromTheFileWithinTheirRange) {
    struct SpeedCase {
        const char* text;
        int speed;
        const char* said;
    };
    const SpeedCase cases[] = {
        {"75", 75, ""},
        {"30", 50, "game_speed \"30\" is below 50, using 50"},
        {"150", 100, "game_speed \"150\" is above 100, using 100"},
        {"fast", 100, "bad value \"fast\" for game_speed (50 to 100), using 100"},
    };
    for (const SpeedCase& c : cases) {
        ScratchDir dir;
        std::ostringstream log;
        Log::redirect(&log);
        writeFile("settings.txt", std::string("assist_escapes = yes\nautofire = 1\n"
                                              "invulnerable = on\nheart_marker = true\n"
                                              "game_speed = ") +
                                      c.text + "\n");
        Settings settings;
        settings.load("settings.txt");
        Log::redirect(nullptr);
        EXPECT_EQ(settings.gameSpeed(), c.speed) << c.text;
        EXPECT_EQ(log.str().find(c.said) != std::string::npos, true) << log.str();
        EXPECT_EQ(log.str().empty(), std::string(c.said).empty()) << log.str();
        EXPECT_TRUE(settings.assistEscapes());
        EXPECT_TRUE(settings.autofire());
        EXPECT_TRUE(settings.invulnerable());
        EXPECT_TRUE(settings.heartMarker());
    }
    Settings defaults;
    EXPECT_FALSE(defaults.assistEscapes());
    EXPECT_EQ(defaults.gameSpeed(), 100);
    EXPECT_FALSE(defaults.autofire());
    EXPECT_FALSE(defaults.invulnerable());
    EXPECT_FALSE(defaults.heartMarker());
    std::ostringstream quiet;
    Log::redirect(&quiet);
    defaults.setGameSpeed(10);
    EXPECT_EQ(defaults.gameSpeed(), 50);
    defaults.setGameSpeed(300);
    EXPECT_EQ(defaults.gameSpeed(), 100);
    Log::redirect(nullptr);
}

// The command line turns assists on for one run, over the settings, which
// keep what they hold; a speed the game never goes is refused.
TEST(AssistOptions, TheCommandLineTurnsThemOnForThisRun) {
    struct OptionCase {
        std::vector<const char*> args;
        bool escapes;
        int speed;
        bool autofire;
        bool marker;
    };
    const OptionCase cases[] = {
        {{"korvath"}, false, 100, false, false},
        {{"korvath", "--assist-escapes"}, true, 100, false, false},
        {{"korvath", "--game-speed", "60"}, false, 60, false, false},
        {{"korvath", "--game-speed=50", "--autofire", "--heart-marker"}, false, 50, true, true},
    };
    for (const OptionCase& c : cases) {
        const CommandLine command =
            parseCommandLine(static_cast<int>(c.args.size()), c.args.data(), "test");
        ASSERT_TRUE(command.play) << command.errors;
        Settings settings;
        settings.applyOptions(command.options);
        EXPECT_EQ(settings.assistEscapes(), c.escapes) << c.args.size();
        EXPECT_EQ(settings.gameSpeed(), c.speed) << c.args.size();
        EXPECT_EQ(settings.autofire(), c.autofire) << c.args.size();
        EXPECT_EQ(settings.heartMarker(), c.marker) << c.args.size();
    }
    for (const char* bad : {"49", "101", "fast", ""}) {
        const char* args[] = {"korvath", "--game-speed", bad};
        const CommandLine command = parseCommandLine(3, args, "test");
        EXPECT_FALSE(command.play) << bad;
        EXPECT_EQ(command.status, 2) << bad;
        EXPECT_NE(command.errors.find("for --game-speed (50 to 100)"), std::string::npos)
            << command.errors;
    }
}

// The help names the continue's key as it is bound, and every assist by
// its setting, within the panel's right column.
TEST(AssistHelp, TheHelpListsTheContinueAndTheAssists) {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    Bindings bindings = Bindings::defaults();
    const HelpOverlay help(bindings, false, "/home/pilot/Saves");
    std::vector<std::string> texts;
    for (const HelpOverlay::Line& line : help.lines()) {
        texts.push_back(line.text);
        // Above the closing line, the panel's last.
        if (line.x == 660) {
            EXPECT_LT(line.y, 668 - 11) << line.text;
        }
    }
    const auto shows = [&texts](const std::string& wanted) {
        for (const std::string& text : texts) {
            if (text.find(wanted) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(shows("Apres GAME OVER, reprendre la vague : C"));
    for (const char* setting :
         {"assist_escapes", "game_speed", "autofire", "invulnerable", "heart_marker"}) {
        EXPECT_TRUE(shows(std::string("  ") + setting + " : ")) << setting;
    }
    SDL_Quit();
}

// The recording's words for the assists read back as they were written; a
// speed the game never goes is not one of them.
TEST(AssistFeatures, ReadBackFromTheRecordingsFeaturesLine) {
    MissionFeatures features;
    features.pause = true;
    features.assistEscapes = true;
    features.autofire = true;
    features.heartMarker = true;
    features.gameSpeed = 60;
    EXPECT_EQ(features.recordedText(), "pause assist-escapes autofire heart-marker game-speed=60");
    MissionFeatures read;
    std::string unknown;
    ASSERT_TRUE(read.readRecorded(features.recordedText(), unknown)) << unknown;
    EXPECT_TRUE(read.assistEscapes && read.autofire && read.heartMarker && read.pause);
    EXPECT_EQ(read.gameSpeed, 60);
    EXPECT_TRUE(read.anyAssist());
    for (const char* bad : {"game-speed=49", "game-speed=100", "game-speed=", "game-speed=7x"}) {
        EXPECT_FALSE(read.readRecorded(bad, unknown)) << bad;
        EXPECT_EQ(unknown, bad);
    }
    ASSERT_TRUE(read.readRecorded("-", unknown));
    EXPECT_FALSE(read.anyAssist());
    EXPECT_EQ(read.gameSpeed, 100);
}

} // namespace
