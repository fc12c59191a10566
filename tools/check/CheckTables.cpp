// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckTables.h"

#include "Text/Tr.h"

#include <algorithm>
#include <iterator>

// Turns the game's weapon and loot tables into the names, phrases and figures that the data
// checker quotes in its findings. It holds no state.
const char* weaponName(int id) {
    return (id >= 0 && id < kWeaponCount) ? weaponFacts(id).name : "?";
}

std::string lootInWords(const Loot& loot) {
    switch (loot.kind) {
    case LootKind::Weapon:
        return weaponName(static_cast<int>(loot.value));
    case LootKind::Shield:
        return tr("the shield");
    case LootKind::Cpu:
        return trf("a CPU capacity of %1", {std::to_string(loot.value)});
    }
    return "?";
}

bool weaponCanBeEarned(int id) {
    return id == kStartingWeapon ||
           std::any_of(std::begin(kLootTable), std::end(kLootTable), [id](const Loot& row) {
               return row.kind == LootKind::Weapon && static_cast<int>(row.value) == id;
           });
}

std::uint32_t highestLootCpu() {
    // Stays 0 when no loot row is of the CPU kind.
    std::uint32_t highest = 0;
    for (const Loot& loot : kLootTable) {
        if (loot.kind == LootKind::Cpu) {
            highest = std::max(highest, loot.value);
        }
    }
    return highest;
}

std::string waveFileName(int wave) {
    // Past wave 9 the character codes simply run on: wave 10 gives '0' + 10, which is ':', and so
    // "w_:.txt".
    return std::string("w_") + static_cast<char>('0' + wave) + ".txt";
}
