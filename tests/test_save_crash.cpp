// SPDX-License-Identifier: GPL-3.0-or-later
// A pilot's save survives a crash at any moment: a process killed while it
// saves leaves either the profile it had or the one it was writing, whole.

#include "Score.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <random>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// How many times the saving process is killed; scripts can raise it.
int killRounds() {
    const char* env = std::getenv("KORVATH_SAVE_KILLS");
    return env != nullptr ? std::atoi(env) : 50;
}

std::string profileText(unsigned victories) {
    return "40\n" + std::to_string(victories) + "\n0\n1\n0\n0\n0\n0\n0\n0\n0\n";
}

// True when the text is a whole profile of a new pilot with some victories.
bool isWholeProfile(const std::string& text, unsigned& victories) {
    const std::string head = "40\n";
    const std::string tail = "\n0\n1\n0\n0\n0\n0\n0\n0\n0\n";
    if (text.size() <= head.size() + tail.size() || text.compare(0, head.size(), head) != 0 ||
        text.compare(text.size() - tail.size(), tail.size(), tail) != 0) {
        return false;
    }
    const std::string middle = text.substr(head.size(), text.size() - head.size() - tail.size());
    if (middle.empty() || middle.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    victories = static_cast<unsigned>(std::stoul(middle));
    return text == profileText(victories);
}

// Saves forever, one more victory each time, until killed.
[[noreturn]] void saveForever() {
    Score score;
    score.load("Crash");
    for (;;) {
        score.addVictory();
        score.save();
    }
}

TEST(SaveCrash, AKilledSaveLeavesTheOldProfileOrTheNewOneWhole) {
    ScratchDir dir;
    writeFile("Saves/index.txt", "Crash\n");
    writeFile("Saves/Crash.txt", profileText(0));
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> pause(0, 4000);
    unsigned last = 0;
    const int rounds = killRounds();
    for (int round = 0; round < rounds; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            saveForever();
        }
        usleep(static_cast<useconds_t>(pause(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::string text = readFile("Saves/Crash.txt");
        unsigned victories = 0;
        ASSERT_TRUE(isWholeProfile(text, victories))
            << "round " << round << ": the save file holds \"" << text << "\"";
        // Each round starts from the file the last one left: never older.
        EXPECT_GE(victories, last) << "round " << round;
        last = victories;
    }
    // The kills did land in the middle of the saving, not before it began.
    EXPECT_GT(last, 0u);
    // Whatever temporary file the last kill left behind, the next save works.
    Score score;
    score.load("Crash");
    score.addVictory();
    score.save();
    EXPECT_EQ(readFile("Saves/Crash.txt"), profileText(last + 1));
}

} // namespace
