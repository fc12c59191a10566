// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rules/CpuCosts.h"

#include <cstddef>

std::uint32_t cpuNeed(std::uint32_t cells, const MountCounts& mounts, std::uint32_t shieldCells) {
    std::uint32_t c = cells;
    // Identifier 0, the debris piece, is never mounted.
    for (int weapId = 1; weapId < kWeaponIdCount; ++weapId) {
        c += mounts[static_cast<std::size_t>(weapId)] * weaponFacts(weapId).cpu;
    }
    c += shieldCells * kShieldCellCpu;
    return c;
}
