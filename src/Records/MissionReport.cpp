// SPDX-License-Identifier: GPL-3.0-or-later
#include "Records/MissionReport.h"

#include "Rules/GameLimits.h"
#include "Rules/LootTable.h"
#include "Rules/WeaponTable.h"
#include "Score.h"

namespace {

const char* const kNoLoot = "aucun";
const char* const kHadIt = " (deja acquis)";

// Whether the pilot already has what the planet grants: the loot then
// changes nothing.
bool alreadyOwned(const Loot& loot, Score& pilot) {
    switch (loot.kind) {
    case LootKind::Weapon:
        return pilot.hasWeapon(static_cast<int>(loot.value));
    case LootKind::Shield:
        return pilot.hasShield();
    case LootKind::Cpu:
        return pilot.getCpuLoad() >= loot.value;
    }
    return false;
}

std::string lootName(const Loot& loot) {
    switch (loot.kind) {
    case LootKind::Weapon:
        return weaponFacts(static_cast<int>(loot.value)).name;
    case LootKind::Shield:
        return "Bouclier";
    case LootKind::Cpu:
        return "CPU disponible " + std::to_string(loot.value);
    }
    return kNoLoot;
}

} // namespace

std::string lootText(const std::string& planet, Score& pilot, bool won, bool grantsLoot) {
    if (!won) {
        return kNoLoot;
    }
    if (planet == kPracticePlanet) {
        return std::string(kNoLoot) + " (entrainement)";
    }
    if (!grantsLoot) {
        return std::string(kNoLoot) + " (invulnerable)";
    }
    const Loot* loot = lootOf(planet);
    if (loot == nullptr) {
        return kNoLoot;
    }
    return lootName(*loot) + (alreadyOwned(*loot, pilot) ? kHadIt : "");
}
