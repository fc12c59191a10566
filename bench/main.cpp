// The mission frame benchmark: for each generated scenario, the cost of a
// real mission frame against the drawing floor of the same frames, the
// growth of the simulation from 1,000 to 10,000 live shots, the peak memory
// at 10,000, and the game's start-up against a bare SDL window.
//
//   korvath_bench [--quick] [--no-startup] [scenario...]
//
// Each scenario runs three times, in turn with the others, each time in a
// child process of its own, so that its peak memory is its own and no state
// carries over; its figures are the medians of the three runs, which spares
// them a run through which the machine was busy with something else.

#include "MissionBench.h"
#include "Scenario.h"
#include "Startup.h"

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
constexpr Target kRatioTargets[] = {{"stress", 1.15}, {"scale-10k", 1.3}};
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
    for (const MissionResult& run : runs) {
        if (!run.ok) {
            return MissionResult();
        }
        frames.push_back(run.frameMs);
        floors.push_back(run.floorMs);
        sims.push_back(run.simMs);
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
        std::printf("%-10s  %7d  the mission could not be measured\n", s.name.c_str(),
                    s.foeCount());
        return;
    }
    const double ratio = r.frameMs / r.floorMs;
    std::printf("%-10s  %7d  %10.0f  %11.0f  %8.3f  %8.3f  %8.3f  %6.2f x", s.name.c_str(),
                s.foeCount(), r.liveShots, r.drawsPerFrame, r.frameMs, r.floorMs, r.simMs, ratio);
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
void printStartup() {
    const StartupResult s = measureStartup(kStartupRuns);
    if (!s.ok) {
        std::printf("start-up: the game or the bare window did not reach its first flip\n\n");
        return;
    }
    const double ratio = s.gameMs / s.bareMs;
    std::printf("start-up to the first hangar frame: %.1f ms, bare SDL window and flip: %.1f ms "
                "(medians of %u),\n  %.2f x  target <= %.1f: %s\n\n",
                s.gameMs, s.bareMs, s.runs, ratio, kMaxStartup, verdict(ratio <= kMaxStartup));
}

} // namespace

int main(int argc, char** argv) {
    MissionPlan plan;
    bool startup = true;
    std::vector<const Scenario*> chosen;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) {
            plan.warmUp = 100;
            plan.measured = 60;
        } else if (std::strcmp(argv[i], "--no-startup") == 0) {
            startup = false;
        } else if (const Scenario* s = findScenario(argv[i])) {
            chosen.push_back(s);
        } else {
            std::fprintf(stderr, "korvath_bench: unknown scenario or option %s\n", argv[i]);
            return 2;
        }
    }
    if (chosen.empty()) {
        const std::vector<Scenario>& all = benchScenarios();
        chosen.reserve(all.size());
        std::transform(all.begin(), all.end(), std::back_inserter(chosen),
                       [](const Scenario& s) { return &s; });
    }

    if (startup) {
        printStartup();
    }
    std::printf("Mission frame, headless (SDL_VIDEODRIVER=dummy), Space held: %u warm-up "
                "frames, then %u timed and\nrecorded in turn, the characters of each recorded "
                "one drawn alone (the floor, mean of %u).\nMedians over the frames of a run, "
                "then over %u runs; sim = a timed frame less the floors\nbeside it.\n\n",
                plan.warmUp, plan.measured, plan.floorRepeats, kMissionRuns);
    std::printf("%-10s  %7s  %10s  %11s  %8s  %8s  %8s  %8s\n", "scenario", "enemies", "live shots",
                "draws/frame", "frame ms", "floor ms", "sim ms", "ratio");
    std::map<std::string, std::vector<MissionResult>> runs;
    for (unsigned round = 0; round < kMissionRuns; ++round) {
        for (const Scenario* s : chosen) {
            runs[s->name].push_back(runInChild(*s, plan));
        }
    }
    std::map<std::string, MissionResult> results;
    for (const Scenario* s : chosen) {
        results[s->name] = combined(runs[s->name]);
        printRow(*s, results[s->name]);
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
