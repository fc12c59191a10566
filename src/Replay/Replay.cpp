// SPDX-License-Identifier: GPL-3.0-or-later
#include "Replay/Replay.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// Translates mission outcomes to and from the names in one shared table, and totals a replay's
// frames and clock time over its runs.
struct OutcomeName {
    ReplayOutcome outcome;
    const char* name;
};

// A new outcome needs its row here and a larger array size.
constexpr std::array<OutcomeName, 4> kOutcomeNames = {{
    {ReplayOutcome::Won, "won"},
    {ReplayOutcome::Escaped, "lost by escape"},
    {ReplayOutcome::Destroyed, "ship destroyed"},
    {ReplayOutcome::Left, "left"},
}};

} // namespace

const char* outcomeName(ReplayOutcome outcome) {
    const auto found =
        std::find_if(kOutcomeNames.begin(), kOutcomeNames.end(),
                     [outcome](const OutcomeName& entry) { return entry.outcome == outcome; });
    // An outcome without a row is named "left".
    return found != kOutcomeNames.end() ? found->name : "left";
}

bool outcomeByName(const std::string& name, ReplayOutcome& outcome) {
    const auto found =
        std::find_if(kOutcomeNames.begin(), kOutcomeNames.end(),
                     [&name](const OutcomeName& entry) { return name == entry.name; });
    if (found == kOutcomeNames.end()) {
        // The match is exact, capitals included, and outcome keeps its old value when nothing
        // fits.
        return false;
    }
    outcome = found->outcome;
    return true;
}

Uint64 Replay::framesInRuns() const {
    return std::accumulate(runs.begin(), runs.end(), Uint64{0},
                           [](Uint64 total, const FrameRun& run) { return total + run.count; });
}

Uint64 Replay::clockSpan() const {
    return std::accumulate(runs.begin(), runs.end(), Uint64{0},
                           [](Uint64 total, const FrameRun& run) {
                               // Widened before multiplying: a step of 100000 over 50000 frames
                               // makes 5000000000, too large for 32 bits.
                               return total + static_cast<Uint64>(run.step) * run.count;
                           });
}
