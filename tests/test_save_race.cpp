// SPDX-License-Identifier: GPL-3.0-or-later
// Two games saving the same pilot at the same moment: each save goes through
// a temporary file of its own, so whoever reads the pilot's file meanwhile
// finds a whole profile, one game's or the other's, never a mix of both. And
// two games of the game program, which keep a pilot's progress, take turns
// at reading and writing the file, so neither loses a victory of the other.

#include "Score.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>

namespace {

constexpr unsigned kSaves = 500;

// The two games' profiles of the same pilot: a new pilot's, and one that has
// won Titan (the shield) and Genii (300 CPU). Each save adds a victory.
std::string firstGames(unsigned victories) {
    return "40\n" + std::to_string(victories) + "\n0\n1\n0\n0\n0\n0\n0\n0\n0\n";
}
std::string secondGames(unsigned victories) {
    return "300\n" + std::to_string(victories) + "\n1\n1\n0\n0\n0\n0\n0\n0\n0\n";
}

bool isWholeProfile(const std::string& text) {
    const std::size_t first = text.find('\n');
    const std::size_t second = first == std::string::npos ? first : text.find('\n', first + 1);
    if (second == std::string::npos) {
        return false;
    }
    const std::string victories = text.substr(first + 1, second - first - 1);
    if (victories.empty() || victories.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const auto count = static_cast<unsigned>(std::stoul(victories));
    return text == firstGames(count) || text == secondGames(count);
}

[[noreturn]] void saveTimes(bool secondGame) {
    Score score;
    score.load("Race");
    if (secondGame) {
        score.giveLoot("Titan");
        score.giveLoot("Genii");
    }
    for (unsigned i = 0; i < kSaves; ++i) {
        score.addVictory();
        score.save();
    }
    _exit(0);
}

std::set<std::string> savesFolder() {
    std::set<std::string> names;
    DIR* folder = opendir("Saves");
    if (folder == nullptr) {
        return names;
    }
    while (const dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.insert(name);
        }
    }
    closedir(folder);
    return names;
}

bool running(pid_t child, int& status) {
    return waitpid(child, &status, WNOHANG) == 0;
}

TEST(SaveRace, TwoGamesSavingOnePilotLeaveAWholeProfileToEveryRead) {
    ScratchDir dir;
    writeFile("Saves/index.txt", "Race\n");
    writeFile("Saves/Race.txt", firstGames(0));
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        saveTimes(false);
    }
    const pid_t second = fork();
    ASSERT_GE(second, 0);
    if (second == 0) {
        saveTimes(true);
    }
    int firstStatus = 0;
    int secondStatus = 0;
    bool firstRuns = true;
    bool secondRuns = true;
    unsigned reads = 0;
    unsigned broken = 0;
    std::string example;
    while (firstRuns || secondRuns) {
        const std::string text = readFile("Saves/Race.txt");
        ++reads;
        if (!isWholeProfile(text)) {
            ++broken;
            example = text;
        }
        firstRuns = firstRuns && running(first, firstStatus);
        secondRuns = secondRuns && running(second, secondStatus);
    }
    EXPECT_EQ(broken, 0u) << "of " << reads << " reads, for instance \"" << example << "\"";
    EXPECT_GT(reads, 1u);
    ASSERT_TRUE(WIFEXITED(firstStatus) && WEXITSTATUS(firstStatus) == 0);
    ASSERT_TRUE(WIFEXITED(secondStatus) && WEXITSTATUS(secondStatus) == 0);
    // The last save of one of them, whole, and no temporary file left over. A
    // game that loads the pilot after the other's first saves starts from
    // their victories, so the last count is at least the number of saves.
    const std::string last = readFile("Saves/Race.txt");
    EXPECT_TRUE(isWholeProfile(last)) << last;
    EXPECT_GE(std::stoul(last.substr(last.find('\n') + 1)), kSaves) << last;
    EXPECT_EQ(savesFolder(), (std::set<std::string>{"index.txt", "Race.txt"}));
}

constexpr unsigned kKeptWins = 200;

// A game of the game program on the pilot, loaded once: each victory saved
// as soon as it is won.
[[noreturn]] void winAndSaveKeepingProgress() {
    Score score;
    score.keepProgress(true);
    score.load("Race");
    for (unsigned i = 0; i < kKeptWins; ++i) {
        score.addVictory();
        score.save();
    }
    _exit(0);
}

TEST(SaveRace, TwoGamesKeepingProgressOnOnePilotKeepEveryVictoryOfBoth) {
    ScratchDir dir;
    writeFile("Saves/index.txt", "Race\n");
    writeFile("Saves/Race.txt", firstGames(5));
    pid_t games[2] = {};
    for (pid_t& game : games) {
        game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            winAndSaveKeepingProgress();
        }
    }
    for (pid_t game : games) {
        int status = 0;
        ASSERT_EQ(waitpid(game, &status, 0), game);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(readFile("Saves/Race.txt"), firstGames(5 + 2 * kKeptWins));
    EXPECT_EQ(savesFolder(), (std::set<std::string>{"index.txt", "Race.txt"}));
}

} // namespace
