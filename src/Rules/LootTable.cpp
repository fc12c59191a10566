// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rules/LootTable.h"

#include "Rules/WeaponTable.h"

#include <algorithm>
#include <iterator>

// Finds rows of the constant loot table by planet or by item name, and hands out pointers into
// that table, or null. Lookup by item and the printed list both go through lootItemName, so they
// agree on spelling.
const Loot* lootOf(const std::string& planet) {
    const Loot* end = std::end(kLootTable);
    const Loot* found = std::find_if(std::begin(kLootTable), end,
                                     [&planet](const Loot& row) { return planet == row.planet; });
    return found == end ? nullptr : found;
}

std::string lootItemName(const Loot& loot) {
    switch (loot.kind) {
    case LootKind::Weapon:
        return weaponFacts(static_cast<int>(loot.value)).name;
    case LootKind::Shield:
        return "Shield";
    case LootKind::Cpu:
        return "CPU " + std::to_string(loot.value);
    }
    return std::string();
}

const Loot* lootItemNamed(const std::string& item) {
    const Loot* end = std::end(kLootTable);
    const Loot* found = std::find_if(std::begin(kLootTable), end, [&item](const Loot& row) {
        return lootItemName(row) == item;
    });
    return found == end ? nullptr : found;
}

std::string lootItemNames() {
    std::string names;
    for (const Loot& row : kLootTable) {
        // The separator is added only once names holds something, so the list neither starts nor
        // ends with a comma.
        names += (names.empty() ? "" : ", ") + lootItemName(row);
    }
    return names;
}
