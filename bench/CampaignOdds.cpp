// SPDX-License-Identifier: GPL-3.0-or-later
// The campaign's difficulty as the autopilot meets it: every level of the
// level index, on the starter's path (the recommended ship, a pilot holding
// the loot of every level before it), flown by a player who steers toward
// the nearest enemy, holds fire and never dodges, once per seed. It prints,
// per level, the wins out of the tries, how the losses came, and how many
// tries a win costs against the level before it, the time a win takes and
// the share of the hull's armoured cells the won tries kept and the waves
// at which tries were lost, as a Markdown table.
//
//   korvath_campaign_odds [--seeds N] [--first-seed S] [--jobs J]
//                         [--frames F] [--data DIR] [--hand PX] [--ship NAME]
//                         [--program] [level...]
//
// --hand steers the ship at most PX pixels a frame (24 unless told, a quick
// hand): a slower hand lets more enemies by.
// --ship flies every level with that ship instead of the recommended one, the
// pilot still holding the loot of the path (a ship it cannot drive is not
// flown).
// --program configures the game as the game program does, default settings
// and no sound (the simulation is the same; the figures should be too).
// Each try runs in a child process of its own, in a scratch copy of the data,
// at most J (4 unless told) at a time. A try not won after F mission frames
// (16000 unless told, over four minutes of play) counts as lost on time.

#include "CampaignPath.h"
#include "TestSupport.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

struct Options {
    unsigned seeds = 8;
    unsigned firstSeed = 1;
    unsigned jobs = 4;
    unsigned frames = 16000;
    std::string data = KORVATH_SHIPPED_DATA;
    unsigned hand = 24;              // the most the ship is steered in a frame, in pixels
    bool asProgram = false;          // the game configured as the game program does
    std::string ship;                // the recommended ship of each level when empty
    std::vector<std::string> levels; // all of the index when empty
};

// One try: a level of the path and a seed.
struct Try {
    size_t level;
    unsigned seed;
};

// The tally of one level's tries.
struct Tally {
    unsigned tries = 0;
    std::map<TryOutcome, unsigned> outcomes;
    unsigned long wonFrames = 0;  // mission frames of the won tries, summed
    double leastHull = 1.0;       // the least share of the hull a won try kept
    double hullKept = 0.0;        // the shares of the hull the won tries kept, summed
    std::vector<unsigned> lostAt; // the wave of each lost try
};

bool readCount(const char* text, unsigned& value) {
    char* end = nullptr;
    const unsigned long read = std::strtoul(text, &end, 10);
    if (end == text || *end != '\0' || read == 0 || read > 100000) {
        return false;
    }
    value = static_cast<unsigned>(read);
    return true;
}

bool readOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        bool ok = true;
        if (arg == "--seeds" && hasValue) {
            ok = readCount(argv[++i], options.seeds);
        } else if (arg == "--first-seed" && hasValue) {
            ok = readCount(argv[++i], options.firstSeed);
        } else if (arg == "--jobs" && hasValue) {
            ok = readCount(argv[++i], options.jobs);
        } else if (arg == "--frames" && hasValue) {
            ok = readCount(argv[++i], options.frames);
        } else if (arg == "--data" && hasValue) {
            options.data = argv[++i];
        } else if (arg == "--program") {
            options.asProgram = true;
        } else if (arg == "--hand" && hasValue) {
            ok = readCount(argv[++i], options.hand);
        } else if (arg == "--ship" && hasValue) {
            options.ship = argv[++i];
        } else if (arg.rfind("--", 0) == 0) {
            ok = false;
        } else {
            options.levels.push_back(arg);
        }
        if (!ok) {
            std::fprintf(
                stderr,
                "usage: korvath_campaign_odds [--seeds N] [--first-seed S] [--jobs J] "
                "[--frames F] [--data DIR] [--hand PX] [--ship NAME] [--program] [level...]\n");
            return false;
        }
    }
    return true;
}

// The child's side of a try: the result on fd as "outcome frames hull-left
// hull-start wave", the hull counted in armoured cells.
[[noreturn]] void flyInChild(const Options& options, const std::vector<Sortie>& path,
                             const Try& one, int fd) {
    // The game's own lines would fall among the table's.
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        close(quiet);
    }
    const std::string line = [&] {
        ScratchDir dir;
        copyTree(options.data, dir.path());
        grantPathUpTo(path, one.level);
        const MissionResult result = flySortie(path[one.level], one.seed, options.frames,
                                               static_cast<int>(options.hand), options.asProgram);
        return std::string(outcomeName(outcomeOf(result))) + " " + std::to_string(result.frames) +
               " " + std::to_string(result.hullLeft) + " " + std::to_string(result.hullStart) +
               " " + std::to_string(result.wave);
    }();
    const ssize_t written = write(fd, line.data(), line.size());
    _exit(written == static_cast<ssize_t>(line.size()) ? 0 : 1);
}

TryOutcome outcomeNamed(const std::string& name) {
    constexpr TryOutcome kFlown[] = {TryOutcome::Won, TryOutcome::Killed, TryOutcome::Escaped,
                                     TryOutcome::TimedOut};
    const TryOutcome* found =
        std::find_if(std::begin(kFlown), std::end(kFlown),
                     [&name](TryOutcome o) { return name == outcomeName(o); });
    return found == std::end(kFlown) ? TryOutcome::NotDriven : *found;
}

// A running child and the try it flies.
struct Child {
    pid_t pid;
    int fd;
    Try one;
};

void collect(const Child& child, std::vector<Tally>& tallies) {
    std::string text;
    char buffer[128];
    ssize_t got = 0;
    while ((got = read(child.fd, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<size_t>(got));
    }
    close(child.fd);
    int status = 0;
    waitpid(child.pid, &status, 0);
    const size_t space = text.find(' ');
    Tally& tally = tallies[child.one.level];
    ++tally.tries;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || space == std::string::npos) {
        ++tally.outcomes[TryOutcome::NotDriven];
        return;
    }
    const TryOutcome outcome = outcomeNamed(text.substr(0, space));
    ++tally.outcomes[outcome];
    char* end = nullptr;
    const unsigned long frames = std::strtoul(text.c_str() + space + 1, &end, 10);
    const unsigned long left = std::strtoul(end, &end, 10);
    const unsigned long start = std::strtoul(end, &end, 10);
    const unsigned long wave = std::strtoul(end, &end, 10);
    if (outcome != TryOutcome::Won) {
        tally.lostAt.push_back(static_cast<unsigned>(wave));
    } else {
        tally.wonFrames += frames;
        const double kept = start == 0 ? 0.0 : static_cast<double>(left) / start;
        tally.leastHull = std::min(tally.leastHull, kept);
        tally.hullKept += kept;
    }
}

bool startChild(const Options& options, const std::vector<Sortie>& path, const Try& one,
                std::vector<Child>& running) {
    int fds[2];
    if (pipe(fds) != 0) {
        return false;
    }
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        flyInChild(options, path, one, fds[1]);
    }
    close(fds[1]);
    running.push_back({pid, fds[0], one});
    return true;
}

// Waits for the oldest running child and takes its result.
void collectOldest(std::vector<Child>& running, std::vector<Tally>& tallies) {
    collect(running.front(), tallies);
    running.erase(running.begin());
}

std::vector<Tally> flyAll(const Options& options, const std::vector<Sortie>& path,
                          const std::vector<size_t>& levels) {
    std::vector<Tally> tallies(path.size());
    std::vector<Child> running;
    for (unsigned s = 0; s < options.seeds; ++s) {
        for (size_t level : levels) {
            if (running.size() >= options.jobs) {
                collectOldest(running, tallies);
            }
            if (!startChild(options, path, {level, options.firstSeed + s}, running)) {
                std::fprintf(stderr, "korvath_campaign_odds: cannot start a try\n");
            }
        }
    }
    while (!running.empty()) {
        collectOldest(running, tallies);
    }
    return tallies;
}

unsigned countOf(const Tally& tally, TryOutcome outcome) {
    const auto found = tally.outcomes.find(outcome);
    return found == tally.outcomes.end() ? 0 : found->second;
}

// Tries per win, the measure of how hard a level is; 0 when never won.
double triesPerWin(const Tally& tally) {
    const unsigned wins = countOf(tally, TryOutcome::Won);
    return wins == 0 ? 0.0 : static_cast<double>(tally.tries) / wins;
}

// The waves of the lost tries, in order, as "3, 7, 7"; "-" for none.
std::string wavesText(std::vector<unsigned> waves) {
    if (waves.empty()) {
        return "-";
    }
    std::sort(waves.begin(), waves.end());
    std::string text;
    for (unsigned wave : waves) {
        text += (text.empty() ? "" : ", ") + std::to_string(wave);
    }
    return text;
}

void printTable(const std::vector<Sortie>& path, const std::vector<size_t>& levels,
                const std::vector<Tally>& tallies) {
    std::printf("| Level | Ship | Won | Killed | Escape | Time | Tries per win | Against the "
                "level before | Seconds per win | Hull kept (least) | Lost at wave |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    double before = 0.0;
    for (size_t level : levels) {
        const Tally& t = tallies[level];
        const double hardness = triesPerWin(t);
        const unsigned wins = countOf(t, TryOutcome::Won);
        char ratio[32] = "-";
        if (before > 0.0 && hardness > 0.0) {
            std::snprintf(ratio, sizeof ratio, "x%.2f", hardness / before);
        }
        char cost[32] = "never won";
        char seconds[32] = "-";
        char hull[32] = "-";
        if (wins > 0) {
            std::snprintf(cost, sizeof cost, "%.2f", hardness);
            // A mission frame lasts 16 ms.
            std::snprintf(seconds, sizeof seconds, "%.0f", t.wonFrames * 0.016 / wins);
            std::snprintf(hull, sizeof hull, "%.0f %% (%.0f %%)", 100.0 * t.hullKept / wins,
                          100.0 * t.leastHull);
        }
        std::printf("| %s | %s | %u/%u | %u | %u | %u | %s | %s | %s | %s | %s |\n",
                    path[level].planet.c_str(), path[level].ship.c_str(), wins, t.tries,
                    countOf(t, TryOutcome::Killed), countOf(t, TryOutcome::Escaped),
                    countOf(t, TryOutcome::TimedOut), cost, ratio, seconds, hull,
                    wavesText(t.lostAt).c_str());
        before = hardness;
    }
    for (size_t level : levels) {
        const unsigned notFlown = countOf(tallies[level], TryOutcome::NotDriven);
        if (notFlown > 0) {
            std::printf("\n%s: %u tries not flown (the hangar refused the ship, or the try "
                        "failed).\n",
                        path[level].planet.c_str(), notFlown);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!readOptions(argc, argv, options)) {
        return 2;
    }
    // Headless: the fake platform draws nothing, and SDL needs no window.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::vector<Sortie> path = campaignSorties(options.data);
    if (!options.ship.empty()) {
        for (Sortie& sortie : path) {
            sortie.ship = options.ship;
        }
    }
    std::vector<size_t> levels;
    for (size_t i = 0; i < path.size(); ++i) {
        const bool wanted =
            options.levels.empty() || std::find(options.levels.begin(), options.levels.end(),
                                                path[i].planet) != options.levels.end();
        if (wanted) {
            levels.push_back(i);
        }
    }
    if (levels.empty()) {
        std::fprintf(stderr, "korvath_campaign_odds: no such level in %s/Levels/index.txt\n",
                     options.data.c_str());
        return 2;
    }
    std::printf("Seeds %u to %u, at most %u mission frames a try, the ship steered at most %u "
                "pixels a frame.\n\n",
                options.firstSeed, options.firstSeed + options.seeds - 1, options.frames,
                options.hand);
    printTable(path, levels, flyAll(options, path, levels));
    return 0;
}
