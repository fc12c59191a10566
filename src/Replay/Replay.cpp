#include "Replay/Replay.h"

#include <array>

namespace {

struct OutcomeName {
    ReplayOutcome outcome;
    const char* name;
};

constexpr std::array<OutcomeName, 4> kOutcomeNames = {{
    {ReplayOutcome::Won, "won"},
    {ReplayOutcome::Escaped, "lost by escape"},
    {ReplayOutcome::Destroyed, "ship destroyed"},
    {ReplayOutcome::Left, "left"},
}};

} // namespace

const char* outcomeName(ReplayOutcome outcome) {
    for (const OutcomeName& entry : kOutcomeNames) {
        if (entry.outcome == outcome) {
            return entry.name;
        }
    }
    return "left";
}

bool outcomeByName(const std::string& name, ReplayOutcome& outcome) {
    for (const OutcomeName& entry : kOutcomeNames) {
        if (name == entry.name) {
            outcome = entry.outcome;
            return true;
        }
    }
    return false;
}

Uint64 Replay::framesInRuns() const {
    Uint64 total = 0;
    for (const FrameRun& run : runs) {
        total += run.count;
    }
    return total;
}

Uint64 Replay::clockSpan() const {
    Uint64 total = 0;
    for (const FrameRun& run : runs) {
        total += static_cast<Uint64>(run.step) * run.count;
    }
    return total;
}
