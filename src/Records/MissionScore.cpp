// SPDX-License-Identifier: GPL-3.0-or-later
#include "Records/MissionScore.h"

#include "Records/MissionTally.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Turns a mission's tally into points: kills count in any case, the time and armour bonuses need a
// win, and the sum is then halved once per continue.
constexpr Uint32 kMillisecondsPerSecond = 1000;
// Halving more often than the bits of the sum leaves nothing anyway.
constexpr int kMostHalvings = 32;

// Sums are made in 64 bits and held here at the 32-bit maximum instead of wrapping round.
Uint32 capped(std::uint64_t value) {
    return static_cast<Uint32>(std::min<std::uint64_t>(value, std::numeric_limits<Uint32>::max()));
}

} // namespace

MissionScore MissionScore::of(const MissionTally& tally, bool won, int continuesUsed) {
    MissionScore score;
    score.killPoints = capped(std::uint64_t{tally.cellsDestroyed()} * kPointsPerCell);
    if (won) {
        const std::uint64_t seconds = tally.time() / kMillisecondsPerSecond;
        const std::uint64_t lost = seconds * kTimePointsPerSecond;
        score.timeBonus = lost < kTimeBonus ? static_cast<Uint32>(kTimeBonus - lost) : 0;
        if (tally.armourAtStart() > 0) {
            // Kept armour above the starting amount earns no more than the full bonus; 30 of 40
            // gives 1500.
            const std::uint64_t kept = std::min(tally.armourKept(), tally.armourAtStart());
            score.armourBonus = static_cast<Uint32>(kept * kArmourBonus / tally.armourAtStart());
        }
    }
    score.continues = std::max(continuesUsed, 0);
    const std::uint64_t sum = std::uint64_t{score.killPoints} + score.timeBonus + score.armourBonus;
    // Shifting by the continues does the halving: 3970 with one continue gives 1985.
    score.total = score.continues >= kMostHalvings
                      ? 0
                      : capped(sum >> static_cast<unsigned>(score.continues));
    return score;
}
