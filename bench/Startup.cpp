// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup.h"

#include "BenchSound.h"
#include "Scenario.h"
#include "ScenarioDir.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The environment of a measured child: this one's, headless, with the probe.
std::vector<std::string> childEnvironment(const std::string& stampFile) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.rfind("SDL_VIDEODRIVER=", 0) != 0 && entry.rfind("LD_PRELOAD=", 0) != 0 &&
            entry.rfind("KORVATH_FLIP_PROBE_OUT=", 0) != 0) {
            env.push_back(entry);
        }
    }
    env.push_back("SDL_VIDEODRIVER=dummy");
    env.push_back(std::string("LD_PRELOAD=") + KORVATH_FLIP_PROBE);
    env.push_back("KORVATH_FLIP_PROBE_OUT=" + stampFile);
    return env;
}

// Milliseconds from the spawn of the program to its first flip; negative
// when it did not get there.
double timeToFirstFlip(const char* program, const char* option, const std::string& stampFile) {
    std::remove(stampFile.c_str());
    std::vector<std::string> env = childEnvironment(stampFile);
    std::vector<char*> envp;
    envp.reserve(env.size() + 1);
    std::transform(env.begin(), env.end(), std::back_inserter(envp),
                   [](std::string& e) { return e.data(); });
    envp.push_back(nullptr);
    std::string path = program;
    std::string given = option != nullptr ? option : "";
    char* argv[] = {path.data(), option != nullptr ? given.data() : nullptr, nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The game's start-up line and the like are not the benchmark's output.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const long long start = monotonicNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    long long stamp = 0;
    std::ifstream in(stampFile);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !(in >> stamp)) {
        return -1;
    }
    return static_cast<double>(stamp - start) / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

StartupResult measureStartup(unsigned runs, bool sound) {
    StartupResult result;
    // The game opens its hangar on the typical scenario's files.
    ScenarioDir dir("startup");
    findScenario("typical")->writeFiles();
    if (sound && !BenchSound::linkSounds()) {
        return result;
    }
    const char* const gameOption = sound ? nullptr : "--mute";
    const std::string stampFile = (dir.path() / "first-flip.txt").string();
    std::vector<double> game;
    std::vector<double> bare;
    // One run of each first, to bring both programs and their libraries into
    // the page cache; then the two in turn.
    timeToFirstFlip(KORVATH_GAME, gameOption, stampFile);
    timeToFirstFlip(KORVATH_BARE_WINDOW, nullptr, stampFile);
    for (unsigned i = 0; i < runs; ++i) {
        const double g = timeToFirstFlip(KORVATH_GAME, gameOption, stampFile);
        const double b = timeToFirstFlip(KORVATH_BARE_WINDOW, nullptr, stampFile);
        if (g < 0 || b < 0) {
            return result;
        }
        game.push_back(g);
        bare.push_back(b);
    }
    result.ok = runs > 0;
    result.runs = runs;
    if (result.ok) {
        result.gameMs = median(game);
        result.bareMs = median(bare);
    }
    return result;
}
