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

#include <fcntl.h>
#include <poll.h>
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

// Saves forever, one more victory each time, until killed, with a byte to
// the pipe after each save (dropped while the pipe is full).
[[noreturn]] void saveForever(int saved) {
    Score score;
    score.load("Crash");
    for (;;) {
        score.addVictory();
        score.save();
        const char byte = 's';
        if (write(saved, &byte, 1) < 0) {
            // Full: the parent has already seen a save.
        }
    }
}

// Waits up to 60 s for the child's first save of the round.
bool firstSaveSeen(int saved) {
    pollfd wait{saved, POLLIN, 0};
    char byte = 0;
    return poll(&wait, 1, 60000) == 1 && read(saved, &byte, 1) == 1;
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
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        ASSERT_EQ(fcntl(saved[1], F_SETFL, O_NONBLOCK), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(saved[0]);
            saveForever(saved[1]);
        }
        close(saved[1]);
        // Killed at a random moment of its saving, once it saves: on a busy
        // machine a child may take longer than the pause only to start.
        const bool seen = firstSaveSeen(saved[0]);
        usleep(static_cast<useconds_t>(pause(random)));
        kill(child, SIGKILL);
        close(saved[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(seen) << "round " << round << ": the child never saved";
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::string text = readFile("Saves/Crash.txt");
        unsigned victories = 0;
        ASSERT_TRUE(isWholeProfile(text, victories))
            << "round " << round << ": the save file holds \"" << text << "\"";
        // Each round starts from the file the last one left: never older.
        EXPECT_GE(victories, last) << "round " << round;
        last = victories;
    }
    // The saves the children made are in the file.
    EXPECT_GT(last, 0u);
    // Whatever temporary file the last kill left behind, the next save works.
    Score score;
    score.load("Crash");
    score.addVictory();
    score.save();
    EXPECT_EQ(readFile("Saves/Crash.txt"), profileText(last + 1));
}

} // namespace
