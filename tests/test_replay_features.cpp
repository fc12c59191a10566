// SPDX-License-Identifier: GPL-3.0-or-later
// Missions recorded by a game configured as the game program configures it,
// each with one of its features in play: the pause, the help, the window
// losing the keyboard, full screen, the mute, the ship steered by keys, a new
// pilot made just before.
// Each recording verifies: a replay plays the mission with the features it
// was played with, whatever game plays it again.

#include "App/ReplayRun.h"
#include "Autopilot.h"
#include "Common/Log.h"
#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "Replay/ReplayRecorder.h"
#include "Replay/ReplayText.h"
#include "Screens/ScreenMarks.h"
#include "Settings/Settings.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Frames into the mission at which the feature comes into play: the first
// wave is on screen and shots are in flight.
constexpr unsigned kInto = 40;

SDL_Event focusLost() {
    SDL_Event e{};
    e.type = SDL_ACTIVEEVENT;
    e.active.type = SDL_ACTIVEEVENT;
    e.active.gain = 0;
    e.active.state = SDL_APPINPUTFOCUS;
    return e;
}

// A key typed as text: its key symbol and its character.
SDL_Event typed(int key, char c) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = static_cast<SDLKey>(key);
    e.key.keysym.unicode = static_cast<Uint16>(c);
    return e;
}

// Up held for 20 frames, then S for 30.
void steerByKeys(unsigned at) {
    FakePlatform::keyDown(at, SDLK_UP);
    FakePlatform::keyUp(at + 20, SDLK_UP);
    FakePlatform::keyDown(at + 30, SDLK_s);
    FakePlatform::keyUp(at + 60, SDLK_s);
}

// What is done to the mission, from its frame `at` on.
struct FeatureCase {
    const char* name;
    std::function<void(unsigned at)> play;
};

void PrintTo(const FeatureCase& c, std::ostream* out) {
    *out << c.name;
}

const FeatureCase kCases[] = {
    {"pause",
     [](unsigned at) {
         FakePlatform::keyPress(at, SDLK_p);
         FakePlatform::keyPress(at + 50, SDLK_p);
     }},
    {"pause_key_twice_quickly",
     [](unsigned at) {
         FakePlatform::keyPress(at, SDLK_PAUSE);
         FakePlatform::keyPress(at + 2, SDLK_PAUSE);
     }},
    {"help_closed_by_its_key",
     [](unsigned at) {
         FakePlatform::keyPress(at, SDLK_F1);
         FakePlatform::keyPress(at + 40, SDLK_F1);
     }},
    {"help_closed_by_escape",
     [](unsigned at) {
         FakePlatform::keyPress(at, SDLK_h);
         FakePlatform::keyPress(at + 40, SDLK_ESCAPE);
     }},
    {"focus_lost_then_p",
     [](unsigned at) {
         FakePlatform::schedule(at, focusLost());
         FakePlatform::keyPress(at + 60, SDLK_p);
     }},
    {"fullscreen_toggled_twice",
     [](unsigned at) {
         FakePlatform::keyPress(at, SDLK_F11);
         FakePlatform::keyPress(at + 30, SDLK_F11);
     }},
    {"mute", [](unsigned at) { FakePlatform::keyPress(at, SDLK_m); }},
    {"steered_by_keys", [](unsigned at) { steerByKeys(at); }},
    // The options over the pause, a volume changed there, then back to the
    // pause by Escape, held on for a while.
    {"options_over_the_pause",
     [](unsigned at) {
         FakePlatform::keyPress(at, SDLK_p);
         FakePlatform::keyPress(at + 10, SDLK_o);
         FakePlatform::keyPress(at + 15, SDLK_LEFT);
         FakePlatform::keyPress(at + 20, SDLK_DOWN);
         FakePlatform::keyPress(at + 25, SDLK_RETURN);
         FakePlatform::keyDown(at + 30, SDLK_ESCAPE);
         FakePlatform::keyUp(at + 45, SDLK_ESCAPE);
         FakePlatform::keyPress(at + 60, SDLK_p);
     }},
};

class ReplayFeatures : public ::testing::TestWithParam<FeatureCase> {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(20000);
        writeScoutSortie();
        Log::redirect(&m_log);
    }
    void TearDown() override { Log::redirect(nullptr); }

    // Flies the sortie in a game configured as the program configures it,
    // recorded; before it, what the hangar is given to do. The file written.
    std::string fly(const std::function<void(unsigned)>& inMission,
                    const std::function<void(Game&)>& before = nullptr) {
        Game game;
        game.configure(m_settings, false);
        EXPECT_TRUE(game.init());
        std::srand(5);
        ReplayRecorder recorder(game.world(), "test");
        game.setMissionTap(&recorder);
        game.addListener(&recorder);
        if (before) {
            before(game);
        }
        Autopilot pilot(game, {{"Alderande", "Moineau"}}, 20000);
        bool started = false;
        pilot.watch([&](unsigned frame) {
            m_replayMarked += hasText(FakePlatform::lastFrame(), "REPLAY x1") ? 1 : 0;
            // The mission hides the pointer: its first frame has begun.
            if (!started && FakePlatform::cursorShown() == 0) {
                started = true;
                inMission(frame + kInto);
            }
        });
        game.run();
        EXPECT_TRUE(started);
        EXPECT_FALSE(FakePlatform::frameLimitHit());
        return recorder.lastFile();
    }

    int verify(const std::string& file) {
        FakePlatform::reset();
        m_log.str("");
        return verifyReplay(file);
    }

    ScratchDir m_dir;
    Settings m_settings;
    std::ostringstream m_log;
    // Frames of the missions flown that showed a replay's mark.
    unsigned m_replayMarked = 0;
};

TEST_P(ReplayFeatures, AMissionPlayedWithTheFeatureVerifies) {
    const std::string file = fly(GetParam().play);
    ASSERT_FALSE(file.empty()) << m_log.str();
    Replay replay;
    std::string why;
    ASSERT_TRUE(readReplay(file, replay, why)) << why;
    EXPECT_TRUE(replay.features.pause);
    EXPECT_TRUE(replay.features.help);
    EXPECT_EQ(replay.outcome, ReplayOutcome::Won);
    EXPECT_EQ(verify(file), 0) << m_log.str();
    EXPECT_NE(m_log.str().find(": as recorded"), std::string::npos) << m_log.str();
}

INSTANTIATE_TEST_SUITE_P(Features, ReplayFeatures, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FeatureCase>& info) {
                             return std::string(info.param.name);
                         });

// The pause really held the mission: its frames are in the recording, and
// without the pause the same controls play another mission.
TEST_F(ReplayFeatures, APausedRecordingPlayedWithoutThePauseGoesAnotherWay) {
    const std::string file = fly([](unsigned at) {
        FakePlatform::keyPress(at, SDLK_p);
        FakePlatform::keyPress(at + 80, SDLK_p);
    });
    ASSERT_FALSE(file.empty()) << m_log.str();
    std::string text = readFile(file);
    const std::size_t line = text.find("features pause help\n");
    ASSERT_NE(line, std::string::npos);
    text.replace(line, 20, "features -\n");
    writeFile("Replays/unpaused.txt", text);
    EXPECT_EQ(verify("Replays/unpaused.txt"), 1) << m_log.str();
    EXPECT_NE(m_log.str().find("the state first differs"), std::string::npos) << m_log.str();
}

// The keys' steering is in the frames' vertical motion: the recording plays
// the same with no feature at all.
TEST_F(ReplayFeatures, AMissionSteeredByKeysKeepsItsMotionInItsFrames) {
    const std::string file = fly(steerByKeys);
    ASSERT_FALSE(file.empty()) << m_log.str();
    Replay replay;
    std::string why;
    ASSERT_TRUE(readReplay(file, replay, why)) << why;
    Uint32 up = 0;
    Uint32 down = 0;
    for (const FrameRun& run : replay.runs) {
        up += run.controls.held[actionIndex(Action::SteerUp)] ? run.count : 0;
        down += run.controls.held[actionIndex(Action::SteerDown)] ? run.count : 0;
    }
    EXPECT_EQ(up, 20u);
    EXPECT_EQ(down, 30u);
    std::string text = readFile(file);
    const std::size_t line = text.find("features pause help\n");
    ASSERT_NE(line, std::string::npos);
    text.replace(line, 20, "features -\n");
    writeFile("Replays/featureless.txt", text);
    EXPECT_EQ(verify("Replays/featureless.txt"), 0) << m_log.str();
    EXPECT_NE(m_log.str().find(": as recorded"), std::string::npos) << m_log.str();
}

// Watched in the window, a recording says so in the bottom-right corner, and
// at which pace while the viewer hurries it; a mission played has no mark.
TEST_F(ReplayFeatures, AWatchedRecordingShowsItsMarkAndItsPace) {
    const std::string file = fly([](unsigned) {});
    ASSERT_FALSE(file.empty()) << m_log.str();
    EXPECT_EQ(m_replayMarked, 0u);
    FakePlatform::reset();
    FakePlatform::keyDown(100, SDLK_SPACE);
    FakePlatform::keyUp(130, SDLK_SPACE);
    std::vector<std::string> marks;
    FakePlatform::onFlip([&marks](unsigned frame) {
        std::string mark = "-";
        for (const DrawCall& call : FakePlatform::lastFrame()) {
            if (call.text.rfind("REPLAY", 0) == 0) {
                EXPECT_EQ(call.y, ScreenMarks::kY) << frame;
                EXPECT_EQ(call.x, 1108) << frame;
                mark = call.text;
            }
        }
        marks.push_back(mark);
    });
    EXPECT_EQ(watchReplay(file, m_settings, false), 0) << m_log.str();
    FakePlatform::onFlip(nullptr);
    ASSERT_GT(marks.size(), 140u);
    // The viewer's Space is read in the frame it arrives: frames 100 to 129 hurried.
    for (std::size_t frame = 1; frame < 140; ++frame) {
        const bool hurried = frame >= 100 && frame < 130;
        EXPECT_EQ(marks[frame], hurried ? "REPLAY x2" : "REPLAY x1") << frame;
    }
}

// A new pilot made in the hangar, then flown: the mission verifies.
TEST_F(ReplayFeatures, AMissionAfterANewPilotIsMadeVerifies) {
    const std::string file = fly([](unsigned) {},
                                 [](Game& game) {
                                     FakePlatform::keyPress(1, SDLK_n);
                                     FakePlatform::schedule(3, typed(SDLK_b, 'B'));
                                     FakePlatform::schedule(4, typed(SDLK_o, 'o'));
                                     FakePlatform::schedule(5, typed(SDLK_b, 'b'));
                                     FakePlatform::keyPress(7, SDLK_RETURN);
                                     FakePlatform::keyPress(10, SDLK_ESCAPE);
                                     EXPECT_EQ(game.menu(), "Quit");
                                 });
    ASSERT_FALSE(file.empty()) << m_log.str();
    Replay replay;
    std::string why;
    ASSERT_TRUE(readReplay(file, replay, why)) << why;
    EXPECT_EQ(replay.pilot.name, "Bob");
    EXPECT_EQ(verify(file), 0) << m_log.str();
}

} // namespace
