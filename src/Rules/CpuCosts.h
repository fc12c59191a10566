// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_RULES_CPUCOSTS_H
#define KORVATH_RULES_CPUCOSTS_H

// What a ship asks of its pilot's CPU capacity: one for every cell of its
// shape, standing or not, the weapon table's cost for every mount of each
// weapon identifier and so much for every shield cell. The ships count their
// need by it and korvath-check tells the need of every ship it reads, the
// same number.

#include "Rules/WeaponTable.h"

#include <array>
#include <cstdint>

constexpr std::uint32_t kShieldCellCpu = 30;

// How many mount cells a ship has of each weapon identifier.
using MountCounts = std::array<std::uint32_t, kWeaponIdCount>;

// The CPU need of a ship of so many cells, mounts and shield cells, summed in
// 32 bits as the hangar compares it.
std::uint32_t cpuNeed(std::uint32_t cells, const MountCounts& mounts, std::uint32_t shieldCells);

#endif
