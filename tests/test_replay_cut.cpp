// SPDX-License-Identifier: GPL-3.0-or-later
// A recording is written as its mission goes, so that a game that ends
// before its mission keeps it, cut: up to its last frame when the program
// exits (the X library losing its server calls exit), up to its last check
// when it is killed outright. A cut recording reads back to watch it, names
// its first wave among its frames, and is refused, as cut, to verify it.

#include "Autopilot.h"
#include "Common/Log.h"
#include "FakePlatform.h"
#include "Game.h"
#include "GameFiles.h"
#include "Replay/ReplayRecorder.h"
#include "Replay/ReplayText.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// ---- The text of a cut recording ----

Replay cutSample() {
    Replay replay;
    replay.gameVersion = "1.2.3";
    replay.planet = "Alderande";
    replay.ship = "Moineau";
    replay.pilot = {"Ace", 100, 4, true, "10100001"};
    replay.seed = 4242;
    replay.startHash = 0x1111222233334444ULL;
    FrameRun still;
    still.step = 16;
    still.count = 60;
    FrameRun firing = still;
    firing.count = 25;
    firing.controls.held.set(actionIndex(Action::FireAll));
    replay.runs = {still, firing};
    replay.checks = {{60, 0xaaaabbbbccccddddULL}};
    replay.frameCount = 85;
    replay.cut = true;
    return replay;
}

std::string framesOf(const std::string& text) {
    return text.substr(text.find("controls\n"));
}

struct FirstWaveCase {
    Uint32 firstWave;
    const char* frames;
};

class CutText : public ::testing::TestWithParam<FirstWaveCase> {};

// The recorder first knows the first wave at the check after it, or at the
// last frame: there the line goes, and reads back.
TEST_P(CutText, StopsAfterItsFramesAndNamesItsFirstWaveWhereTheRecorderKnewIt) {
    Replay replay = cutSample();
    replay.firstWave = GetParam().firstWave;
    const std::string text = replayText(replay);
    EXPECT_EQ(framesOf(text), GetParam().frames);

    Replay read;
    std::string why;
    ASSERT_TRUE(parseReplay(text, read, why, CutRecordings::Accept)) << why;
    EXPECT_TRUE(read.cut);
    EXPECT_EQ(read.frameCount, 85u);
    EXPECT_EQ(read.firstWave, GetParam().firstWave);
    EXPECT_EQ(read.checks.size(), 1u);
    EXPECT_EQ(replayText(read), text);
}

INSTANTIATE_TEST_SUITE_P(FirstWave, CutText,
                         ::testing::Values(FirstWaveCase{0, "controls\n"
                                                            "16 0 0 0 0 0 0 - *60\n"
                                                            "= 60 aaaabbbbccccdddd\n"
                                                            "16 100 0 0 0 0 0 - *25\n"},
                                           FirstWaveCase{1, "controls\n"
                                                            "16 0 0 0 0 0 0 - *60\n"
                                                            "= 60 aaaabbbbccccdddd\n"
                                                            "first-wave 1\n"
                                                            "16 100 0 0 0 0 0 - *25\n"},
                                           FirstWaveCase{70, "controls\n"
                                                             "16 0 0 0 0 0 0 - *60\n"
                                                             "= 60 aaaabbbbccccdddd\n"
                                                             "16 100 0 0 0 0 0 - *25\n"
                                                             "first-wave 70\n"}));

TEST(CutText, IsRefusedAsCutWhereAWholeRecordingIsNeeded) {
    const std::string text = replayText(cutSample());
    Replay read;
    std::string why;
    EXPECT_FALSE(parseReplay(text, read, why));
    EXPECT_NE(why.find("cut short after line "), std::string::npos) << why;
    EXPECT_NE(why.find(", at frame 85: the game ended before the mission did (--replay shows it up "
                       "to there)"),
              std::string::npos)
        << why;
}

struct BadCut {
    const char* what;
    const char* frames;
    const char* why;
};

class BadCutText : public ::testing::TestWithParam<BadCut> {};

TEST_P(BadCutText, IsRefusedWithItsLine) {
    Replay replay = cutSample();
    replay.runs.clear();
    replay.checks.clear();
    const std::string text = replayText(replay) + GetParam().frames;
    Replay read;
    std::string why;
    EXPECT_FALSE(parseReplay(text, read, why, CutRecordings::Accept)) << GetParam().what;
    EXPECT_NE(why.find(GetParam().why), std::string::npos) << GetParam().what << ": " << why;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadCutText,
    ::testing::Values(BadCut{"a first wave after the frames played",
                             "16 0 0 0 0 0 0 - *5\nfirst-wave 6\n", "6 is out of range"},
                      BadCut{"a first wave at frame 0", "16 0 0 0 0 0 0 - *5\nfirst-wave 0\n",
                             "a first wave at frame 0"},
                      BadCut{"two first waves", "16 0 0 0 0 0 0 - *5\nfirst-wave 1\nfirst-wave 2\n",
                             "the first wave named twice"},
                      BadCut{"a finished recording naming it among its frames",
                             "16 0 0 0 0 0 0 - *5\nfirst-wave 1\nend\noutcome left\nframes 5\n"
                             "first-wave 1\nfinal 0000000000000000\n",
                             "names its first wave in its ending only"},
                      BadCut{"an ending cut short", "16 0 0 0 0 0 0 - *5\nend\noutcome left\n",
                             "cut short after line"},
                      BadCut{"a last line without its end", "16 0 0 0 0 0 0 - *5\n16 0 0",
                             "cut short (no line end)"}),
    [](const ::testing::TestParamInfo<BadCut>& info) {
        std::string name;
        for (const char c : std::string(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        return name;
    });

// ---- A game that ends before its mission ----

constexpr unsigned kSeed = 77;
// After the first wave came in, some three seconds into the mission.
constexpr Uint32 kEndsAt = 250;

// The recorder of a game whose program ends in the middle of a mission.
class EndingRecorder : public ReplayRecorder {
public:
    enum class End { Exit, Kill };
    EndingRecorder(Game& game, End end) : ReplayRecorder(game.world(), "test"), m_end(end) {}
    void framePlayed(const ActionFrame& controls, Uint32 step, MissionWorld& world) override {
        ReplayRecorder::framePlayed(controls, step, world);
        if (++m_frames == kEndsAt) {
            if (m_end == End::Exit) {
                std::exit(1); // as the X library does on losing its server
            }
            raise(SIGKILL);
        }
    }

private:
    End m_end;
    Uint32 m_frames = 0;
};

class CutGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(20000);
        writeScoutSortie();
    }

    // The whole recording of the sortie, as a game that ends normally keeps it.
    Replay flownWhole() {
        FakePlatform::reset();
        FakePlatform::setFrameLimit(20000);
        Game game;
        EXPECT_TRUE(game.init());
        std::srand(kSeed);
        ReplayRecorder recorder(game.world(), "test");
        recorder.setFolder("Whole");
        game.setMissionTap(&recorder);
        game.addListener(&recorder);
        Autopilot pilot(game, {{"Alderande", "Moineau"}}, 20000);
        game.run();
        Replay replay;
        std::string why;
        EXPECT_TRUE(readReplay(recorder.lastFile(), replay, why)) << why;
        return replay;
    }

    // The same sortie in a program of its own that ends at frame kEndsAt;
    // what that program said on standard error.
    std::string flownUntilItEnds(EndingRecorder::End end) {
        const std::string said = (fs::current_path() / "said.txt").string();
        const pid_t child = fork();
        if (child == 0) {
            std::ofstream log(said);
            Log::redirect(&log);
            FakePlatform::reset();
            FakePlatform::setFrameLimit(20000);
            Game game;
            game.init();
            std::srand(kSeed);
            EndingRecorder recorder(game, end);
            game.setMissionTap(&recorder);
            game.addListener(&recorder);
            Autopilot pilot(game, {{"Alderande", "Moineau"}}, 20000);
            game.run();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (end == EndingRecorder::End::Kill) {
            EXPECT_TRUE(WIFSIGNALED(status));
        } else {
            EXPECT_TRUE(WIFEXITED(status));
        }
        return fileExists(said) ? readFile(said) : "";
    }

    std::vector<std::string> recordings() const {
        std::vector<std::string> names;
        if (fs::is_directory("Replays")) {
            for (const auto& entry : fs::directory_iterator("Replays")) {
                names.push_back(entry.path().string());
            }
        }
        return names;
    }

    ScratchDir m_dir;
};

// A check at every so many frames, and the first wave the frames need.
void expectChecksAndFirstWave(const Replay& cut) {
    ASSERT_EQ(cut.checks.size(), cut.frameCount / kCheckEvery);
    for (std::size_t k = 0; k < cut.checks.size(); ++k) {
        EXPECT_EQ(cut.checks[k].frame, (k + 1) * kCheckEvery);
    }
    EXPECT_NE(cut.firstWave, 0u);
}

TEST_F(CutGameTest, AProgramThatExitsMidMissionKeepsEveryFramePlayed) {
    ASSERT_GT(flownWhole().frameCount, kEndsAt);
    const std::string said = flownUntilItEnds(EndingRecorder::End::Exit);
    const std::vector<std::string> files = recordings();
    ASSERT_EQ(files.size(), 1u) << said;
    EXPECT_EQ(said, "korvath: the game ended before the mission did: its replay, cut after frame " +
                        std::to_string(kEndsAt) + ", is kept in " + files[0] + "\n");
    Replay cut;
    std::string why;
    ASSERT_TRUE(readReplay(files[0], cut, why, CutRecordings::Accept)) << why;
    EXPECT_TRUE(cut.cut);
    EXPECT_EQ(cut.frameCount, kEndsAt);
    expectChecksAndFirstWave(cut);
}

TEST_F(CutGameTest, AProgramKilledMidMissionKeepsItUpToItsLastCheck) {
    flownUntilItEnds(EndingRecorder::End::Kill);
    const std::vector<std::string> files = recordings();
    ASSERT_EQ(files.size(), 1u);
    Replay cut;
    std::string why;
    ASSERT_TRUE(readReplay(files[0], cut, why, CutRecordings::Accept)) << why;
    EXPECT_TRUE(cut.cut);
    EXPECT_EQ(cut.frameCount, kEndsAt / kCheckEvery * kCheckEvery);
    expectChecksAndFirstWave(cut);
}

// A mission that ends normally leaves its whole recording only, as it did
// before recordings were written as they went.
TEST_F(CutGameTest, AMissionThatEndsLeavesOnlyItsWholeRecording) {
    const Replay whole = flownWhole();
    EXPECT_FALSE(whole.cut);
    EXPECT_EQ(fs::exists("Replays"), false);
    ASSERT_TRUE(fs::is_directory("Whole"));
    EXPECT_EQ(std::distance(fs::directory_iterator("Whole"), fs::directory_iterator()), 1);
}

} // namespace
