// SPDX-License-Identifier: GPL-3.0-or-later
// The mission frame benchmark: for each generated scenario, the cost of a
// real mission frame against the drawing floor of the same frames, the
// growth of the simulation from 1,000 to 10,000 live shots, the peak memory
// at 10,000, and the game's start-up against a bare SDL window. The game's
// sound plays through the missions, on SDL's dummy audio driver unless
// SDL_AUDIODRIVER names another, and the share of a core its mixer thread
// takes is told beside each frame ratio.
//
//   korvath_bench [--quick] [--no-startup] [--no-sound] [--record] [--figures FILE]
//                 [scenario...]
//
// --record has the replay recorder follow every mission, as it does in a
// player's game: run with and without it, the frame ratios tell what
// recording costs.
// --no-sound measures the missions silent, the audio never opened, as before
// the game had sound; --figures also writes the figures to FILE, a line each
// (see Figures.h). Each scenario runs three times, in turn with the others, each
// time in a child process of its own, so that its peak memory is its own and
// no state carries over; its figures are the medians of the three runs, which
// spares them a run through which the machine was busy with something else.

#include "BenchSound.h"
#include "Figures.h"
#include "MissionBench.h"
#include "Scenario.h"
#include "Startup.h"

#include <SDL.h>
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// The targets the results are held against.
struct Target {
    const char* scenario;
    double maxRatio;
};
constexpr Target kRatioTargets[] = {{"stress", 1.10}, {"scale-10k", 1.3}};
constexpr double kMaxGrowth = 10.0;
constexpr double kMaxStartup = 1.2;
constexpr unsigned kStartupRuns = 31;
constexpr unsigned kMissionRuns = 3;

MissionResult runInChild(const Scenario& scenario, const MissionPlan& plan) {
    std::fflush(stdout);
    int fds[2];
    MissionResult result;
    if (pipe(fds) != 0) {
        return result;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // The game's own lines are not the benchmark's output.
        if (std::FILE* quiet = std::freopen("/dev/null", "w", stdout)) {
            static_cast<void>(quiet);
        }
        const MissionResult r = runMission(scenario, plan);
        const ssize_t written = write(fds[1], &r, sizeof r);
        _exit(written == static_cast<ssize_t>(sizeof r) ? 0 : 1);
    }
    close(fds[1]);
    if (pid > 0) {
        if (read(fds[0], &result, sizeof result) != static_cast<ssize_t>(sizeof result)) {
            result = MissionResult();
        }
        int status = 0;
        waitpid(pid, &status, 0);
    }
    close(fds[0]);
    return result;
}

double medianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The runs of one scenario as one: the medians of their times, the means of
// their counts, the most memory any took, the earliest loss of the ship.
MissionResult combined(const std::vector<MissionResult>& runs) {
    MissionResult r;
    std::vector<double> frames;
    std::vector<double> floors;
    std::vector<double> sims;
    std::vector<double> others;
    for (const MissionResult& run : runs) {
        if (!run.ok) {
            r.soundFailed = run.soundFailed;
            return r;
        }
        frames.push_back(run.frameMs);
        floors.push_back(run.floorMs);
        sims.push_back(run.simMs);
        others.push_back(run.otherThreads);
        r.drawsPerFrame += run.drawsPerFrame / runs.size();
        r.liveShots += run.liveShots / runs.size();
        r.peakKiB = std::max(r.peakKiB, run.peakKiB);
        if (run.playerLostAt != 0 && (r.playerLostAt == 0 || run.playerLostAt < r.playerLostAt)) {
            r.playerLostAt = run.playerLostAt;
        }
    }
    r.ok = !runs.empty();
    r.frameMs = medianOf(frames);
    r.floorMs = medianOf(floors);
    r.simMs = medianOf(sims);
    r.otherThreads = medianOf(others);
    return r;
}

const char* verdict(bool met) {
    return met ? "met" : "MISSED";
}

double ratioTarget(const std::string& name) {
    const Target* const end = std::end(kRatioTargets);
    const Target* const t = std::find_if(std::begin(kRatioTargets), end, [&](const Target& target) {
        return name == target.scenario;
    });
    return t == end ? 0 : t->maxRatio;
}

void printRow(const Scenario& s, const MissionResult& r) {
    if (!r.ok) {
        std::printf("%-10s  %7d  %s\n", s.name.c_str(), s.foeCount(),
                    r.soundFailed ? "the sound did not open whole (see above)"
                                  : "the mission could not be measured");
        return;
    }
    const double ratio = r.frameMs / r.floorMs;
    std::printf("%-10s  %7d  %10.0f  %11.0f  %8.3f  %8.3f  %8.3f  %6.2f x  %6.1f%%", s.name.c_str(),
                s.foeCount(), r.liveShots, r.drawsPerFrame, r.frameMs, r.floorMs, r.simMs, ratio,
                100 * r.otherThreads);
    const double target = ratioTarget(s.name);
    if (target > 0) {
        std::printf("  target <= %.2f: %s", target, verdict(ratio <= target));
    }
    if (r.playerLostAt != 0) {
        std::printf("  (player's ship lost in frame %u)", r.playerLostAt);
    }
    std::printf("\n");
}

// Measured before the missions, on a machine that has not just run them.
void printStartup(bool sound, Figures& figures) {
    const StartupResult s = measureStartup(kStartupRuns, sound);
    const char* const how = sound ? "with its sound" : "muted";
    if (!s.ok) {
        std::printf("start-up %s: the game or the bare window did not reach its first flip\n", how);
        return;
    }
    const double ratio = s.gameMs / s.bareMs;
    std::printf("start-up to the first hangar frame, %s: %.1f ms, bare SDL window and flip: "
                "%.1f ms\n  (medians of %u), %.2f x  target <= %.1f: %s\n",
                how, s.gameMs, s.bareMs, s.runs, ratio, kMaxStartup, verdict(ratio <= kMaxStartup));
    figures.startup(!sound, s.bareMs, s.gameMs, kMaxStartup);
}

// With sound, the muted start-up beside it tells what opening the audio and
// reading the sounds adds.
void printStartups(bool sound, Figures& figures) {
    printStartup(sound, figures);
    if (sound) {
        printStartup(false, figures);
    }
    std::printf("\n");
}

// The SDL 1.2 library the program runs on: the build's, or another put
// first on the loader's path.
void printLibrary(Figures& figures) {
    const SDL_version* v = SDL_Linked_Version();
    const std::string version =
        std::to_string(v->major) + "." + std::to_string(v->minor) + "." + std::to_string(v->patch);
    Dl_info info{};
    const bool found = dladdr(reinterpret_cast<void*>(&SDL_Linked_Version), &info) != 0 &&
                       info.dli_fname != nullptr;
    const std::string file = found ? info.dli_fname : "?";
    std::printf("SDL %s from %s\n", version.c_str(), file.c_str());
    figures.library(version, file);
}

struct Options {
    MissionPlan plan;
    bool startup = true;
    std::string figures;
    std::vector<const Scenario*> chosen;
};

// False, with a line on standard error, for an argument it does not know.
bool readOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--quick") {
            options.plan.warmUp = 100;
            options.plan.measured = 60;
        } else if (arg == "--no-startup") {
            options.startup = false;
        } else if (arg == "--no-sound") {
            options.plan.sound = false;
        } else if (arg == "--record") {
            options.plan.record = true;
        } else if (arg == "--figures" && i + 1 < argc) {
            options.figures = argv[++i];
        } else if (const Scenario* s = findScenario(arg)) {
            options.chosen.push_back(s);
        } else {
            std::fprintf(stderr, "korvath_bench: unknown scenario or option %s\n", arg.c_str());
            return false;
        }
    }
    if (options.chosen.empty()) {
        const std::vector<Scenario>& all = benchScenarios();
        options.chosen.reserve(all.size());
        std::transform(all.begin(), all.end(), std::back_inserter(options.chosen),
                       [](const Scenario& s) { return &s; });
    }
    return true;
}

void printSound(const MissionPlan& plan, Figures& figures) {
    if (!plan.sound) {
        std::printf("Sound off (--no-sound): the game starts with --mute and the missions never "
                    "open the audio;\n\"others\" = the share of a core of the threads other "
                    "than the game's.\n\n");
        figures.sound("off");
        return;
    }
    const char* driver = BenchSound::chooseDriver();
    std::printf("Sound on, SDL_AUDIODRIVER=%s: the game starts with its audio and sounds, the "
                "missions play\nthe hangar's and the planet's music and every frame's "
                "effects; \"mixer\" = the share of a core\nof the threads other than the "
                "game's (SDL's audio thread) over the measured frames:\n(process CPU time - "
                "main thread's) / wall time.\n\n",
                driver);
    figures.sound(driver);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!readOptions(argc, argv, options)) {
        return 2;
    }
    const MissionPlan& plan = options.plan;
    const std::vector<const Scenario*>& chosen = options.chosen;
    Figures figures(options.figures);
    if (!figures.ok()) {
        std::fprintf(stderr, "korvath_bench: cannot write %s\n", options.figures.c_str());
        return 2;
    }

    printLibrary(figures);
    printSound(plan, figures);
    if (plan.record) {
        std::printf("Recording on (--record): the replay recorder follows every mission.\n\n");
    }
    if (options.startup) {
        printStartups(plan.sound, figures);
    }
    std::printf("Mission frame, headless (SDL_VIDEODRIVER=dummy), Space held: %u warm-up "
                "frames, then %u timed and\nrecorded in turn, the characters of each recorded "
                "one drawn alone (the floor, mean of %u).\nMedians over the frames of a run, "
                "then over %u runs; sim = a timed frame less the floors\nbeside it.\n\n",
                plan.warmUp, plan.measured, plan.floorRepeats, kMissionRuns);
    std::printf("%-10s  %7s  %10s  %11s  %8s  %8s  %8s  %8s  %7s\n", "scenario", "enemies",
                "live shots", "draws/frame", "frame ms", "floor ms", "sim ms", "ratio",
                plan.sound ? "mixer" : "others");
    std::map<std::string, std::vector<MissionResult>> runs;
    for (unsigned round = 0; round < kMissionRuns; ++round) {
        for (const Scenario* s : chosen) {
            runs[s->name].push_back(runInChild(*s, plan));
        }
    }
    std::map<std::string, MissionResult> results;
    for (const Scenario* s : chosen) {
        const MissionResult& r = results[s->name] = combined(runs[s->name]);
        printRow(*s, r);
        figures.scenario(s->name, r.ok ? r.floorMs : 0, r.frameMs, ratioTarget(s->name),
                         r.otherThreads, plan.sound);
    }
    for (const Scenario* s : chosen) {
        std::printf("  %s: %s\n", s->name.c_str(), s->what.c_str());
    }
    std::printf("\n");

    const auto small = results.find("scale-1k");
    const auto large = results.find("scale-10k");
    if (small != results.end() && large != results.end() && small->second.ok && large->second.ok) {
        const double simSmall = small->second.simMs;
        const double simLarge = large->second.simMs;
        const double growth = simLarge / simSmall;
        std::printf("growth of the simulation (frame - floor) from scale-1k to scale-10k: "
                    "%.3f ms -> %.3f ms, %.2f x  target <= %.0f: %s\n",
                    simSmall, simLarge, growth, kMaxGrowth, verdict(growth <= kMaxGrowth));
        std::printf("  (the runs' sims: scale-1k");
        for (const MissionResult& r : runs["scale-1k"]) {
            std::printf(" %.3f", r.simMs);
        }
        std::printf(", scale-10k");
        for (const MissionResult& r : runs["scale-10k"]) {
            std::printf(" %.3f", r.simMs);
        }
        std::printf(")\n");
    }
    if (large != results.end() && large->second.ok) {
        std::printf("peak memory of scale-10k: %.1f MiB\n",
                    static_cast<double>(large->second.peakKiB) / 1024.0);
    }
    return 0;
}
