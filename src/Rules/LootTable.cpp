// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rules/LootTable.h"

#include <algorithm>
#include <iterator>

const Loot* lootOf(const std::string& planet) {
    const Loot* end = std::end(kLootTable);
    const Loot* found = std::find_if(std::begin(kLootTable), end,
                                     [&planet](const Loot& row) { return planet == row.planet; });
    return found == end ? nullptr : found;
}
