// SPDX-License-Identifier: GPL-3.0-or-later
// korvath --scores run as a player runs it, from the folder of Records/:
// the table, and why a row does not verify, on standard error (standard
// output keeps the game's own lines only), and the status saying whether
// every recording verified.

#include "Records/PilotRecords.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace {

struct GameRun {
    int status;
    std::string output;
    std::string errors;
};

GameRun runScores() {
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                                std::string(KORVATH_PROGRAM) +
                                " --scores >out.txt 2>err.txt </dev/null";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status)) << command;
    return {WEXITSTATUS(status), readFile("out.txt"), readFile("err.txt")};
}

TEST(ScoresCommand, WithoutRecordsItSaysSo) {
    ScratchDir dir;
    const GameRun run = runScores();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "No high scores yet: Records/ keeps none.\n");
    EXPECT_EQ(run.output, "");
}

TEST(ScoresCommand, AnEntryWhoseRecordingIsGoneIsMarkedAndTheStatusSaysSo) {
    ScratchDir dir;
    writeFile("Records/Ace.txt", std::string(PilotRecords::kHeader) +
                                     "\nwon\tFaiz\n"
                                     "entry\tFaiz\t4200\t83400\t7\t2\t2026-12-31 18:00\t"
                                     "recordings/gone.txt\n");
    const GameRun run = runScores();
    EXPECT_EQ(run.status, 1);
    const std::string expected =
        "Pilot  Planet  Rank  Score    Time  Kills  Hits  Date              Recording\n"
        "Ace    Faiz       1   4200  1:23.4      7     2  2026-12-31 18:00  DOES NOT VERIFY "
        "(recordings/gone.txt)\n";
    // Why the row does not verify, then the table.
    EXPECT_EQ(run.errors, "korvath: Records/recordings/gone.txt: cannot be read\n" + expected);
    EXPECT_EQ(run.output, "");
}

} // namespace
